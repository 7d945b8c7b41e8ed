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
  float lowest;  // The pivot's lowest height.
};

// The pad's arrows, and the place the plans head for when nothing threatens.
const Vec2 kWays[] = {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}};
struct Aim {
  int ways;  // How many of kWays may be pressed.
  Vec2 goal;
};

// The index of the arrow to hold in kWays. It plays out what it has already done since `then`,
// and then a few plans, and takes the one that keeps the cat unhit longest; at a tie, the one that
// ends nearest the goal.
int Choose(const Sight& then, const Sight& after, const std::deque<int>& done, const Build& cat,
           const Aim& aim) {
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
  const auto hits = [&](Vec2 at, int frame) {
    for (const Thing& thing : things) {
      const float y = thing.at.y - thing.speed * frame;
      if (std::abs(thing.at.x - at.x) < cat.reach && y > at.y + cat.bottom - 60 &&
          y < at.y + cat.top + 60) {
        return true;
      }
    }
    return false;
  };
  const auto move = [&](Vec2 at, int way) {
    return glm::clamp(at + kWays[way] * cat.step, Vec2(90, cat.lowest), Vec2(1350, 2100));
  };
  Vec2 at = then.cat;
  int frame = 0;
  for (const int way : done) at = move(at, way), ++frame;
  int bestWay = 0;
  float bestScore = -1e9f;
  for (int way = 0; way < aim.ways; ++way) {
    for (const int length : {5, 10, 20, 30, 45, 70}) {
      if (way == 0 && length > 5) break;
      Vec2 plan = at;
      int lasted = 0;
      for (int t = 0; t < 90 && !hits(plan, frame + t); ++t) {
        if (t < length) plan = move(plan, way);
        lasted = t + 1;
      }
      // It keeps to the way that it holds, as a person would.
      const float score = std::min(lasted, 60) * 10 - glm::distance(plan, aim.goal) / 4 -
                          (way != 0) + (!done.empty() && way == done.back()) * 30;
      if (score > bestScore) bestScore = score, bestWay = way;
    }
  }
  return bestWay;
}

enum class Plan { Dodge, Idle, Camp };

struct Game {
  int id;
  Build cat;
  Aim aim;
};
// Game 22 is won by lasting, in the middle if it can; 10022 by walking up to the door.
const Game kDodge{22, {300, 600, 200, 13, 340}, {3, {720, 400}}};
const Game kHome{10022, {35, 265, 190, 11, 640}, {5, {1130, 1000}}};

// Whether the player cleared the game under that seed. It holds the arrows with the mouse, or
// does nothing, or runs to the left edge and stays there.
bool Clears(const Game& game, std::uint64_t seed, Plan plan) {
  playtest::Player player{{.seed = seed}, fmt::format("dodge {}", seed)};
  playtest::Perform(player, fmt::format("game {}", game.id));
  Vec2 arrows[std::size(kWays)];
  for (const char* name : {"PadLeft", "PadRight", "PadUp", "PadDown"}) {
    const Vec2 at = player.Aim(playtest::Target::Named(name)).point;
    const int index = name[3] == 'L' ? 1 : name[3] == 'R' ? 2 : name[3] == 'U' ? 3 : 4;
    arrows[index] = at;
  }
  std::deque<Sight> memory;
  std::deque<int> done;
  int held = 0;
  for (int frame = 0; frame < 60 * 25 && CurrentGame()->ending() == Ending::None; ++frame) {
    memory.push_back(Look());
    if (memory.size() > kDelayFrames + 1) memory.pop_front();
    if (plan == Plan::Camp) {
      if (frame == 0) player.Press(arrows[1]);
      player.Step();
      continue;
    }
    const int way = plan == Plan::Idle || memory.size() <= kDelayFrames
                        ? 0
                        : Choose(memory[0], memory[1], done, game.cat, game.aim);
    // Each press and release takes its frame.
    if (way == held) {
      player.Step();
    } else if (way == 0) {
      player.Release();
    } else {
      if (held != 0) player.Release();
      player.Press(arrows[way]);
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
  for (const Game& game : {kDodge, kHome}) {
    int wins = 0, idleWins = 0, campWins = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      wins += Clears(game, seed, Plan::Dodge);
      idleWins += Clears(game, seed, Plan::Idle);
      campWins += Clears(game, seed, Plan::Camp);
    }
    std::cout << "game " << game.id << ", of " << kSeeds << " seeds the late player won " << wins
              << ", the idle one " << idleWins << ", the one at the edge " << campWins << "\n";
    EXPECT_GE(wins, kSeeds * 3 / 4) << game.id;
    EXPECT_EQ(idleWins, 0) << game.id;
    // Things also fall at the edges, so that hiding there is no way out.
    EXPECT_LE(campWins, kSeeds / 3) << game.id;
  }
}

}  // namespace
}  // namespace ww
