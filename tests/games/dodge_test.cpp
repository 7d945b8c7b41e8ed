// The dodging games, played on the pad by someone who sees the screen a quarter of a second late,
// by someone who does nothing, and by someone who hides at an edge.
#include <gmock/gmock.h>

#include "stage/game_scene_manager.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

enum class Plan { Dodge, Idle, Camp };

struct Game {
  int id;
  std::string_view dodge;  // The line that plays it late.
};
// Game 22 is won by lasting; 10022 by walking up to the door.
constexpr Game kGames[] = {{22, "dodge Cat"}, {10022, "dodge Cat to 1130,1000"}};

// Whether the player cleared the game under that seed.
bool Clears(const Game& game, std::uint64_t seed, Plan plan) {
  playtest::Player player{{.seed = seed}, fmt::format("dodge {}", seed)};
  playtest::Perform(player, fmt::format("game {}", game.id));
  if (plan == Plan::Dodge) {
    playtest::Perform(player, game.dodge);
  } else {
    if (plan == Plan::Camp) playtest::Perform(player, "press PadLeft");
    for (int frame = 0; frame < 60 * 25 && CurrentGame()->ending() == Ending::None; ++frame) {
      player.Step();
    }
  }
  return CurrentGame()->ending() == Ending::Clear;
}

TEST(Dodging, ALatePlayerUsuallyWinsAndOneWhoDoesNothingDoesNot) {
  constexpr int kSeeds = 20;
  for (const Game& game : kGames) {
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
