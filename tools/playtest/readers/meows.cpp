// The cats on the wall: tap each one, count the Meow! bubbles that come up, and hand in the count.
#include "engine/core/world.h"
#include "tools/playtest/readers/readers.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

constexpr int kCats = 6;

bool IsShown(std::string_view name) {
  const Ref<Object> object = Find(name);
  return object && object->IsActiveInTree();
}

}  // namespace

void ReadMeows(Player& player) {
  int meows = 0;
  for (int cat = 0; cat < kCats; ++cat) {
    Perform(player, fmt::format("tap Cat{}", cat));
    Perform(player, "wait 0.2");
    if (IsShown(fmt::format("Song{}", cat))) ++meows;
  }
  Perform(player, "tap Field");
  Perform(player, fmt::format("type \"{}\"", meows));
  Perform(player, "tap Answer");
}

}  // namespace ww::playtest
