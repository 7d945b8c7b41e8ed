// The vine and the crocodiles, played with a mouse by someone who sees the screen a quarter of a
// second late: they tap a far coconut, and only once they see it roll do they move to the swing
// arrow and click it; they wait to see the throw land before they start on the other side.
#include <gmock/gmock.h>

#include <deque>
#include <random>

#include "stage/game_scene_manager.h"
#include "tools/playtest/player/play.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

constexpr int kLateFrames = 15;  // A quarter of a second.

struct Seen {
  bool isRolling = false;  // The coconut has left its place on the branch.
  bool isArrowShown = false;
  bool isFainted = false;  // The crocodile below it.
};

class LateVinePlayer {
 public:
  explicit LateVinePlayer(std::uint64_t seed) : player({.seed = seed}, "late"), dice_(seed) {}

  void Do(std::string_view line) { playtest::Perform(player, line); }

  bool IsDecided() const { return CurrentGame()->ending() != Ending::None; }

  // Clicks the far coconut, then the arrow once the roll is seen; false if the try was decided
  // first.
  bool Catch(std::string_view fruit, std::string_view arrow, std::string_view faint) {
    if (!AwaitSeen(
            arrow, [](const Seen& seen) { return seen.isArrowShown; }, fruit, faint)) {
      return false;
    }
    // Where the arrow is, seen while it waits; the hand goes there once the roll is seen.
    const Vec2 arrowAt = player.Aim(playtest::Target::Named(std::string(arrow))).point;
    const Vec2 rest = Find(fruit)->transform().position();
    player.Tap(player.Aim(playtest::Target::Named(std::string(fruit))).point);
    const auto rolled = [&] { return Find(fruit)->transform().position() != rest; };
    if (!AwaitSeen(
            arrow, [](const Seen& seen) { return seen.isRolling; }, fruit, faint, rolled)) {
      return false;
    }
    // The hand moves from the branch to the arrow, with a moment's doubt first.
    player.Wait(std::uniform_real_distribution(0.0f, 0.3f)(dice_) +
                std::uniform_real_distribution(0.25f, 0.6f)(dice_));
    if (IsDecided()) return false;
    player.Tap(arrowAt);
    return AwaitSeen(
        arrow, [](const Seen& seen) { return seen.isFainted; }, fruit, faint);
  }

  playtest::Player player;

 private:
  // Steps until what was seen a quarter of a second ago passes `wanted`.
  bool AwaitSeen(std::string_view arrow, bool (*wanted)(const Seen&), std::string_view fruit,
                 std::string_view faint, const std::function<bool()>& rolling = {}) {
    std::deque<Seen> memory;
    for (int frame = 0; frame < 600; ++frame) {
      if (IsDecided()) return false;
      const Ref<Object> shownArrow = Find(arrow);
      const Ref<Object> fainted = Find(faint);
      memory.push_back({.isRolling = rolling && Find(fruit) && rolling(),
                        .isArrowShown = shownArrow && shownArrow->IsActiveInTree(),
                        .isFainted = fainted && fainted->IsActiveInTree()});
      if (memory.size() > kLateFrames) {
        if (wanted(memory.front())) return true;
        memory.pop_front();
      }
      player.Step();
    }
    return false;
  }

  std::mt19937_64 dice_;
};

bool PlaysTheVine(std::uint64_t seed) {
  LateVinePlayer late(seed);
  late.Do("game 10093");
  const bool isCaught = late.Catch("FruitR", "GoRight", "CrocodileFaint2") &&
                        late.Catch("FruitL", "GoLeft", "CrocodileFaint1");
  late.player.Wait(3);
  return isCaught && CurrentGame()->ending() == Ending::Clear;
}

TEST(LateVinePlayer, UsuallyCatchesBothCoconutsInTime) {
  int wins = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) wins += PlaysTheVine(seed);
  std::printf("The late player won game 10093 under %d seeds of 20.\n", wins);
  EXPECT_GE(wins, 16);
}

}  // namespace
}  // namespace ww
