// The verbs that enter a game and tell how it went.
#include "engine/input/pick.h"
#include "engine/templates/scenes.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/player/fixture_map.h"
#include "tools/playtest/player/game_entry.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

namespace fs = std::filesystem;

// The briefing takes taps anywhere. Here their paw print stays out of the first picture.
constexpr Vec2 kCorner{1438, 2};
// For a popup to fade.
constexpr float kSecondsToClose = 0.2f;
// Longer than most gags take to end a game.
constexpr float kSecondsToGoOn = 2;

Ref<GameSceneManager> BuiltGame() {
  const Ref<GameSceneManager> game = CurrentGame();
  return game && game->IsInit() ? game : nullptr;
}

void AwaitStage(Player& player) {
  player.Await([] { return BuiltGame() ? "" : "no game is running"; });
}

void PassBriefing(Player& player) {
  AwaitStage(player);
  if (!BuiltGame()->isMissionOn) return;
  player.Await([&]() -> std::string {
    if (!BuiltGame()->isMissionOn) return "";
    const Ref<Object> front = PickFront(kCorner);
    if (front && front->IsWithin(*BuiltGame()->popupParent)) player.Tap(kCorner);
    return "the briefing does not end";
  });
  player.Wait(kSecondsToClose);
}

void Game(Player& player, Words& words) {
  GameSetUp setUp;
  setUp.catfood = words.TakeOption("catfood");
  setUp.gameId = static_cast<int>(words.TakeNumber());
  setUp.isFull = words.Take("full");
  setUp.isWon = words.Take("won");
  player.Quit();
  fs::remove_all(player.device().folders().data);
  UseBuiltStages(player.device().folders());
  player.StartEngine();
  PrepareGame(Engine::Current(), setUp);
  EnterGame();
  words.Take("briefing") ? AwaitStage(player) : PassBriefing(player);
}

// A try that has ended may still be on its way to another scene, as after giving up. A player
// enters again once it has arrived, and so does this.
void AwaitArrival(Player& player) {
  constexpr int kQuietSteps = kStepsPerSecond / 2;
  for (int quiet = 0, step = 0; quiet < kQuietSteps && step < 10 * kStepsPerSecond; ++step) {
    player.Step();
    quiet = Service<Scenes>().IsLoading() ? 0 : quiet + 1;
  }
}

void GameAgain(Player& player, Words&) {
  AwaitArrival(player);
  EnterGame();
  PassBriefing(player);
}

bool Begins(const Line& line, std::string_view phrase) { return Words(line.text).Take(phrase); }

// The first case that clears, from after any `game` line of its own.
std::vector<Line> WinningLines(int gameId) {
  const std::string name = fmt::format("{}.play", gameId);
  for (const fs::path& file : fs::recursive_directory_iterator(WW_PLAYS_DIR)) {
    if (file.filename() != name) continue;
    for (const Case& one : Play::Read(file).cases) {
      std::vector<Line> lines;
      for (const Line& line : one.lines) {
        lines.push_back(line);
        if (Begins(line, "game")) lines.clear();
        if (Begins(line, "expect clear")) return lines;
      }
    }
  }
  throw Error("no case of a {} has `expect clear`", name);
}

void Win(Player& player, Words&) {
  PassBriefing(player);
  for (const Line& line : WinningLines(BuiltGame()->gameID)) {
    try {
      Perform(player, line.text);
    } catch (const Error& error) {
      throw Error("{}: {}: {}", line.where, line.text, error.what());
    }
  }
}

// Which of the popups come after a clear depends on the game and the stage.
void Finish(Player& player, Words&) {
  constexpr std::pair<const char*, const char*> kButtons[] = {{"ClearTalkPop", "Next"},
                                                              {"RescuePop", "Done"},
                                                              {"IQBonusPop", "Done"},
                                                              {"CorrectPop", "Next"}};
  while (BuiltGame()) {
    std::string button;
    player.Await([&] {
      const Ref<Object> front = PickFront(kCorner);
      for (const auto& [popup, name] : kButtons) {
        if (front && Find(popup) && front->IsWithin(*Find(popup)))
          button = Format("{0}/{1}", popup, name);
      }
      return !button.empty() || !BuiltGame() ? "" : "no popup of a clear is open";
    });
    if (!button.empty()) Perform(player, "tap " + button);
  }
}

void ExpectEnding(Player& player, Ending ending, const std::optional<std::string>& failId = {}) {
  player.Await(
      [] { return BuiltGame() && BuiltGame()->ending() != Ending::None ? "" : Outcome(); });
  if (BuiltGame()->ending() != ending || (failId && BuiltGame()->failID() != failId)) {
    throw Error("it ended with `{}`", Outcome());
  }
}

void ExpectClear(Player& player, Words&) { ExpectEnding(player, Ending::Clear); }

void ExpectFail(Player& player, Words& words) {
  ExpectEnding(player, Ending::Fail,
               words.IsEmpty() ? std::nullopt : std::optional(words.TakeText()));
}

void ExpectPlaying(Player& player, Words& words) {
  const auto problem = []() -> std::string {
    const Ref<GameSceneManager> game = BuiltGame();
    if (!game || game->ending() != Ending::None) return Outcome();
    if (game->isMissionOn) return "the briefing is open";
    return game->IsScreenBlocked() ? "the screen is blocked" : "";
  };
  player.Await(problem);
  player.Wait(words.TakeOption("for").value_or(kSecondsToGoOn));
  player.Await(problem);
}

constexpr Verb kVerbs[] = {
    {.name = "game", .perform = Game, .needsEngine = false},
    {"game again", GameAgain},
    {"win", Win},
    {"finish", Finish},
    {"expect clear", ExpectClear},
    {"expect fail", ExpectFail},
    {"expect playing", ExpectPlaying},
};

}  // namespace

std::span<const Verb> StageVerbs() { return kVerbs; }

}  // namespace ww::playtest
