// The armchair of three cats: shoo whoever sits there until the grey one does, then roll the chair
// over to Grandma.
#include "engine/core/world.h"
#include "tools/playtest/readers/readers.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

// More shoos than the touches allow: the game ends before this runs out.
constexpr int kMostShoos = 20;

bool IsShown(std::string_view name) {
  const Ref<Object> object = Find(name);
  return object && object->IsActiveInTree();
}

}  // namespace

void ReadChairCats(Player& player) {
  for (int shoo = 0; shoo < kMostShoos && !IsShown("Socks"); ++shoo) {
    for (const char* rascal : {"Rascal1", "Rascal2"}) {
      if (!IsShown(rascal)) continue;
      Perform(player, fmt::format("tap {}", rascal));
      Perform(player, "wait 0.3");
      break;
    }
  }
  Perform(player, "drag Chair by -420,0");
}

}  // namespace ww::playtest
