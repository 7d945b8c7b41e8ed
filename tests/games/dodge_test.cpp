// The dodging games, played on the pad by someone who sees the screen a quarter of a second late.
#include <gmock/gmock.h>

#include <deque>

#include "engine/core/world.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

constexpr int kDelayFrames = 15;

// What the player makes out on one frame: where the cat is and what falls.
struct Sight {
  Vec2 cat{0};
  std::vector<Vec2> falling;
};

Sight Look() {
  Sight sight;
  for (const auto& thing : CurrentGame()->gameContent->Children()) {
    if (thing->name() == "Cat") sight.cat = thing->transform().position();
    if (thing->IsActive() && thing->name().ends_with("(Clone)")) {
      sight.falling.push_back(thing->transform().position());
    }
  }
  return sight;
}

// Where the cat is hit, from its pivot: between `bottom` and `top`, within `reach` of a thing's
// centre. The things fall straight down, so one is known again by its x.
struct Build {
  float bottom, top, reach, step;
};

// The way to hold, -1, 0 or 1. It plays out what it has already done since `then`, and then a few
// plans, and takes the one that keeps the cat unhit longest; at a tie, the one that keeps to the
// middle.
int Choose(const Sight& then, const Sight& after, const std::deque<int>& done, const Build& cat) {
  struct Thing {
    Vec2 at;
    float speed;
  };
  std::vector<Thing> things;
  for (const Vec2 thing : then.falling) {
    float speed = 15;
    for (const Vec2 later : after.falling) {
      if (std::abs(later.x - thing.x) < 0.01f) speed = thing.y - later.y;
    }
    things.push_back({thing, speed});
  }
  const auto hits = [&](float x, int frame) {
    for (const Thing& thing : things) {
      const float y = thing.at.y - thing.speed * frame;
      if (std::abs(thing.at.x - x) < cat.reach && y > then.cat.y + cat.bottom - 60 &&
          y < then.cat.y + cat.top + 60) {
        return true;
      }
    }
    return false;
  };
  const auto move = [&](float x, int way) {
    return std::clamp(x + way * cat.step, 90.0f, 1350.0f);
  };
  float x = then.cat.x;
  int frame = 0;
  for (const int way : done) x = move(x, way), ++frame;
  int bestWay = 0;
  float bestScore = -1e9f;
  for (const int way : {0, -1, 1}) {
    for (const int length : {5, 10, 20, 30, 45, 70}) {
      if (way == 0 && length > 5) break;
      float planX = x;
      int lasted = 0;
      for (int t = 0; t < 90 && !hits(planX, frame + t); ++t) {
        if (t < length) planX = move(planX, way);
        lasted = t + 1;
      }
      // It keeps to the way that it holds, as a person would.
      const float score = lasted * 10 - std::abs(planX - 720) / 20 - (way != 0) +
                          (!done.empty() && way == done.back()) * 30;
      if (score > bestScore) bestScore = score, bestWay = way;
    }
  }
  return bestWay;
}

enum class Plan { Dodge, Idle, Camp };

// Whether the player cleared game 22 under that seed. It holds the arrows with the mouse, or
// does nothing, or runs to the left edge and stays there.
bool Clears(std::uint64_t seed, Plan plan) {
  playtest::Player player{{.seed = seed}, fmt::format("dodge {}", seed)};
  playtest::Perform(player, "game 22");
  const Vec2 left = player.Aim(playtest::Target::Named("PadLeft")).point;
  const Vec2 right = player.Aim(playtest::Target::Named("PadRight")).point;
  std::deque<Sight> memory;
  std::deque<int> done;
  int held = 0;
  for (int frame = 0; frame < 60 * 25 && CurrentGame()->ending() == Ending::None; ++frame) {
    memory.push_back(Look());
    if (memory.size() > kDelayFrames + 1) memory.pop_front();
    if (plan == Plan::Camp) {
      if (frame == 0) player.Press(left);
      player.Step();
      continue;
    }
    const int way = plan == Plan::Idle || memory.size() <= kDelayFrames
                        ? 0
                        : Choose(memory[0], memory[1], done, {300, 600, 200, 13});
    // Each press and release takes its frame.
    if (way == held) {
      player.Step();
    } else if (way == 0) {
      player.Release();
    } else {
      if (held != 0) player.Release();
      player.Press(way < 0 ? left : right);
    }
    held = way;
    done.push_back(held);
    if (done.size() > kDelayFrames) done.pop_front();
  }
  if (held != 0) player.Release();
  return CurrentGame()->ending() == Ending::Clear;
}

TEST(Dodging, ALatePlayerUsuallyWinsAndOneWhoDoesNothingDoesNot) {
  constexpr int kSeeds = 20;
  int wins = 0, idleWins = 0, campWins = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    wins += Clears(seed, Plan::Dodge);
    idleWins += Clears(seed, Plan::Idle);
    campWins += Clears(seed, Plan::Camp);
  }
  std::cout << "of " << kSeeds << " seeds the late player won " << wins << ", the idle one "
            << idleWins << ", the one in the corner " << campWins << "\n";
  EXPECT_GE(wins, kSeeds * 3 / 4);
  EXPECT_EQ(idleWins, 0);
  // Things also fall at the edges, so that hiding there is no way out.
  EXPECT_LE(campWins, kSeeds / 3);
}

}  // namespace
}  // namespace ww
