// The bath's numbered bubbles, tapped in order as they show, and the hoop's wheels, read before
// each throw.
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "tools/playtest/readers/readers.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

constexpr int kBubbles = 20;
constexpr int kShots = 5;
constexpr float kStep = 0.1f;
constexpr int kPatience = 100;  // Steps, ten seconds.

// The bubble that shows that number and can be pressed, once it has popped in.
Ref<Object> BubbleShowing(int number) {
  for (const Ref<Label>& label : ShownLabels("Number", std::to_string(number))) {
    const Ref<Object> bubble = label->object().parent();
    const Ref<Image> image = bubble ? bubble->GetComponent<Image>() : nullptr;
    if (image && image->takesHits) return bubble;
  }
  return nullptr;
}

std::string WheelOf(std::string_view name) {
  for (const Ref<Image>& image : FindComponents<Image>()) {
    if (image->name() == name && image->object().IsActiveInTree()) return image->sprite.name();
  }
  throw Error("no {} is shown", name);
}

bool IsShown(std::string_view name) {
  const Ref<Object> object = Find(name);
  return object && object->IsActiveInTree();
}

}  // namespace

void ReadNumberBubbles(Player& player) {
  Perform(player, "wait 0.5");
  // A swipe lays the hourglass of the hard bath down before the count.
  if (IsShown("Hourglass")) Perform(player, "drag Hourglass by 300,0");
  for (int number = 1; number <= kBubbles; ++number) {
    Ref<Object> bubble;
    for (int step = 0; !(bubble = BubbleShowing(number)); ++step) {
      if (step == kPatience) throw Error("no bubble shows {}", number);
      Perform(player, fmt::format("wait {}", kStep));
    }
    Perform(player, fmt::format("tap {}", PointOf(*bubble)));
  }
}

void ReadHoopWheels(Player& player) {
  for (int shot = 0; shot < kShots; ++shot) {
    for (int step = 0; !IsShown("BtnCenter"); ++step) {
      if (step == kPatience) throw Error("the buttons of shot {} never came", shot + 1);
      Perform(player, fmt::format("wait {}", kStep));
    }
    // The hoop rolls back to the middle before it takes a throw.
    Perform(player, "wait 1");
    const std::string left = WheelOf("LeftWheel"), right = WheelOf("RightWheel");
    const char* side = left == right && left == "WheelLeft"    ? "BtnLeft"
                       : left == right && left == "WheelRight" ? "BtnRight"
                                                               : "BtnCenter";
    Perform(player, fmt::format("tap {}", side));
  }
}

}  // namespace ww::playtest
