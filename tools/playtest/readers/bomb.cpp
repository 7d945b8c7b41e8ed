// The bomb of the magic show: the kitten's drawing on her cage has the colour of the wire to snip.
#include <utility>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "tools/playtest/readers/readers.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

// What each drawing shows, and so the wire of its colour.
constexpr std::pair<const char*, const char*> kDrawings[] = {
    {"b", "WireBlue"},   // a blue fish
    {"g", "WireGreen"},  // a green leaf
    {"p", "WireBack"},   // a black bat
    {"r", "WireRed"},    // a red apple
};

std::string ShownDrawing() {
  std::string shown;
  for (const Ref<Image>& image : FindComponents<Image>()) {
    const Object* peg = image->object().parent();
    if (image->name() != "Hint" || !peg || peg->name() != "Peg") continue;
    if (!image->object().IsActiveInTree()) continue;
    if (!shown.empty()) throw Error("two drawings are shown");
    shown = image->sprite.name();
  }
  if (shown.empty()) throw Error("the cage shows no drawing");
  return shown;
}

}  // namespace

void ReadHintedWire(Player& player) {
  Perform(player, "wait 1");
  const std::string drawing = ShownDrawing();
  const char* wire = nullptr;
  for (const auto& [picture, name] : kDrawings) {
    if (drawing == picture) wire = name;
  }
  if (!wire) throw Error("no wire has the colour of the drawing {}", drawing);
  // Where the clock can be stopped, the bomb is only safe to cut once it has been.
  if (const Ref<Object> stop = Find("StopButton"); stop && stop->IsActiveInTree()) {
    Perform(player, "tap StopButton");
  }
  Perform(player, fmt::format("drag Scissors to {}", wire));
}

}  // namespace ww::playtest
