// The lost kitten's tag, turned over, names its house; the houses wear their names on plates.
#include <fmt/format.h>

#include "engine/core/world.h"
#include "tools/playtest/readers/readers.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {

int TaggedHouse() {
  const std::string tag = ShownText("TagText");
  // Only the tag's first line is the name: "Milo\nGrey" gives "Milo". With no line break, find
  // returns npos and substr keeps the whole text.
  const std::string name = tag.substr(0, tag.find('\n'));
  for (int house = 1; house <= 4; ++house) {
    const Ref<Object> cottage = Find(fmt::format("House{}", house));
    const Ref<Object> plate = cottage ? cottage->Child("Name") : nullptr;
    const Ref<Label> label = plate ? plate->GetComponent<Label>() : nullptr;
    // The plate must match the name exactly; the lowest house number wins.
    if (label && label->object().IsActiveInTree() && label->text == name) return house;
  }
  throw Error("no house has the plate \"{}\" that the tag names", name);
}

void ReadNameTag(Player& player) {
  Perform(player, "wait 0.5");
  Perform(player, "tap Tag");
  Perform(player, "wait 0.5");
  // TaggedHouse runs here, after the tap and the wait, because ShownText throws while the tag's
  // text is hidden.
  Perform(player, fmt::format("drag Child to House{}", TaggedHouse()));
}

}  // namespace ww::playtest
