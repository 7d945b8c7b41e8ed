// The galleries, played by someone with a mouse who reacts a quarter of a second late: they see
// the cross-hair and the targets as the screen shows them, and steer and fire on what they saw.
#include <gmock/gmock.h>

#include <deque>

#include "engine/core/world.h"
#include "minigames/action/shooting/gallery.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

constexpr int kReactionFrames = 15;  // A quarter of a second.
constexpr float kZoom = 2.2f;        // As the scope is seen to magnify.

struct Seen {
  Vec2 cross{0};
  Rect target;
};

// The part of the target that lies above whatever covers its lower part.
using Sighting = std::function<std::optional<Rect>()>;

class LatePlayer {
 public:
  explicit LatePlayer(std::uint64_t seed) : player({.seed = seed}, "late") {}

  void Do(std::string_view line) { playtest::Perform(player, line); }

  // Presses on the target, steers the cross-hair onto it and fires; false if it went away.
  bool ShootAt(const Sighting& sight) {
    const std::optional<Rect> first = sight();
    if (!first) return false;
    player.Press(first->centre());
    std::deque<Seen> seen;
    for (int frame = 0; frame < 300; ++frame) {
      const std::optional<Rect> now = sight();
      if (!now) break;
      seen.push_back({Find("Sight")->transform().position(), *now});
      if (seen.size() <= kReactionFrames) {
        player.Step();
        continue;
      }
      const Seen then = seen.front();
      seen.pop_front();
      Rect inner = then.target;
      const Vec2 margin = inner.size() * 0.2f;
      inner.min += margin;
      inner.max -= margin;
      if (inner.Contains(then.cross)) break;
      // Steers every quarter of a second, by what was seen then.
      if (frame % kReactionFrames == 0) {
        const Vec2 gap = then.target.centre() - then.cross;
        player.Move(player.FingerPosition(1) + gap / kZoom, 0.1f);
      } else {
        player.Step();
      }
    }
    player.Release();
    player.Wait(1.2f);
    return true;
  }

  bool IsCleared() const {
    const auto game = CurrentGame();
    return game && game->ending() == Ending::Clear;
  }

  playtest::Player player;
};

Rect BoundsOf(const Object& object) { return object.transform().WorldBounds(); }

// The doll in front of the bear, while it stands.
Ref<Object> DollBeforeBear() {
  const Rect bear = BoundsOf(*Find("Bear"));
  for (const auto& target : FindComponents<DollShootingGameItem>()) {
    const Object& doll = target->object();
    if (doll.name() == "Doll" && BoundsOf(doll).Overlaps(bear)) return &target->object();
  }
  return nullptr;
}

std::optional<Rect> VisibleBear() {
  const Ref<Object> bear = Find("Bear");
  if (!bear) return std::nullopt;
  Rect seen = BoundsOf(*bear);
  if (const Ref<Object> doll = DollBeforeBear()) seen.min.y = BoundsOf(*doll).max.y;
  if (seen.size().y <= 0) return std::nullopt;
  return seen;
}

std::optional<Rect> CoveringDoll() {
  const Ref<Object> doll = DollBeforeBear();
  if (!doll) return std::nullopt;
  return BoundsOf(*doll);
}

// Knocks the doll off the bear, then shoots the bear; with five corks there is room for misses.
bool PlaysEightyOne(std::uint64_t seed) {
  LatePlayer late(seed);
  late.Do("game 81");
  for (int cork = 0; cork < 5 && !late.IsCleared(); ++cork) {
    if (CurrentGame()->ending() != Ending::None) break;
    late.ShootAt(DollBeforeBear() ? Sighting(CoveringDoll) : Sighting(VisibleBear));
  }
  late.player.Wait(1);
  return late.IsCleared();
}

std::optional<Rect> MiddleTarget() {
  const Ref<Object> target = Find("Target2");
  if (!target) return std::nullopt;
  return BoundsOf(*target);
}

int LoadedCorks() {
  int loaded = 0;
  for (int i = 0; i < 5; ++i) loaded += Find(fmt::format("Bullet{}", i)) != nullptr;
  return loaded;
}

// Shakes the jar open, keeps the gun full from the spares, and fires only at the big target
// between the heavy dolls, where a wobble cannot reach a doll.
bool PlaysTheHardGame(std::uint64_t seed) {
  LatePlayer late(seed);
  late.Do("game 10081");
  late.Do("shake");
  late.Do("wait 0.5");
  for (int turn = 0; turn < 20 && CurrentGame()->ending() == Ending::None; ++turn) {
    for (int i = 0; i < 5 && LoadedCorks() < 5; ++i) {
      const std::string cork = fmt::format("Cork{}", i);
      if (Find(cork)) late.Do(fmt::format("drag {} to Magazine", cork));
    }
    if (LoadedCorks() == 0) break;
    late.ShootAt(MiddleTarget);
  }
  late.player.Wait(1.5f);
  return late.IsCleared();
}

TEST(LateGalleryPlayer, UsuallyScoresNineHundredFromTheSpares) {
  int wins = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) wins += PlaysTheHardGame(seed);
  std::printf("The late player won game 10081 under %d seeds of 20.\n", wins);
  EXPECT_GE(wins, 16);
}

TEST(LateGalleryPlayer, UsuallyFindsAndHitsTheBear) {
  int wins = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) wins += PlaysEightyOne(seed);
  std::printf("The late player won game 81 under %d seeds of 20.\n", wins);
  EXPECT_GE(wins, 16);
}

TEST(LateGalleryPlayer, OneWhoDoesNothingWinsNothing) {
  for (const char* game : {"game 81", "game 10081"}) {
    LatePlayer idle(1);
    idle.Do(game);
    idle.player.Wait(30);
    EXPECT_EQ(CurrentGame()->ending(), Ending::None) << game;
    idle.Do("expect shown Cage");
  }
}

}  // namespace
}  // namespace ww
