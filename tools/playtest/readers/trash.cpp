// The trash toss, played by someone who sees the screen a quarter of a second late: they put the
// pavement's rubbish into the bins whose signs show it, then watch the paw ring swing and press
// Jump! when, by what they saw, it will be over the middle of the bin with the fish sign.
#include <deque>

#include "engine/core/world.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/readers/readers.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

constexpr int kLateFrames = 15;
constexpr int kTapFrames = 2;  // From the press to the button's answer.

bool IsOnScreen(std::string_view name) {
  const Ref<Object> object = Find(name);
  return object && object->IsActiveInTree();
}

// The x where the ring will be `ahead` frames after the second of two sightings a frame apart.
float Foresee(float before, float last, int ahead) {
  return last + (last - before) * static_cast<float>(ahead);
}

// Presses Jump! when the paw ring will be over the food bin, by what was seen a quarter of a second
// before; false if it never came there.
bool JumpOverFoodBin(Player& player) {
  const Ref<Object> pointer = Find("Pointer");
  const Ref<Object> fish = Find("Fish");
  const Ref<Object> ring = pointer ? pointer->Child("Aim") : nullptr;
  const Ref<Object> bin = fish ? fish->Child("Body") : nullptr;
  if (!ring || !bin) throw Error("no paw ring or food bin is shown");
  std::deque<float> seen;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    seen.push_back(ring->transform().position().x);
    player.Step();
    if (seen.size() <= kLateFrames + 1) continue;
    // What they saw a quarter of a second ago, and where it will be when the press lands.
    if (seen.size() > kLateFrames + 2) seen.pop_front();
    // A press on a busy screen would be lost; they wait for the sorting to settle first.
    if (CurrentGame()->IsScreenBlocked()) continue;
    const float x = Foresee(seen[0], seen[1], kLateFrames + kTapFrames);
    const Rect body = bin->transform().WorldBounds();
    const float margin = body.size().x * 0.3f;
    if (x > body.min.x + margin && x < body.max.x - margin) {
      Perform(player, "tap Jump within 0");
      return true;
    }
  }
  return false;
}

}  // namespace

void ReadTrashToss(Player& player) {
  if (IsOnScreen("Newspaper")) Perform(player, "drag Newspaper to PaperBin/Body");
  if (IsOnScreen("Can")) Perform(player, "drag Can to CanBin/Body");
  if (!JumpOverFoodBin(player)) throw Error("the paw ring never came over the food bin");
  Perform(player, "wait 3");
}

// Brings the food bin under the swing, sorts, and shuts its lid once the core is in.
void ReadShutTheLid(Player& player) {
  Perform(player, "drag Fish to Crate");
  if (IsOnScreen("Newspaper")) Perform(player, "drag Newspaper to PaperBin/Body");
  if (!JumpOverFoodBin(player)) throw Error("the paw ring never came over the food bin");
  Perform(player, "wait 2.5");
  Perform(player, "tap Fish/CapArea");
  Perform(player, "wait 1");
}

}  // namespace ww::playtest
