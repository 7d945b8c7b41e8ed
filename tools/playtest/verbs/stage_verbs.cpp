// The verbs that enter a game, play it and tell how it went.
#include <deque>

#include "engine/input/pick.h"
#include "engine/templates/scenes.h"
#include "kit/pad/joypad.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/player/fixture_map.h"
#include "tools/playtest/player/game_entry.h"
#include "tools/playtest/readers/readers.h"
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
  const int gameId = BuiltGame()->gameID;
  if (const Reader read = ReaderOf(gameId)) {
    try {
      read(player);
    } catch (const Error& error) {
      throw Error("the reader of game {}: {}", gameId, error.what());
    }
  } else {
    for (const Line& line : WinningLines(gameId)) {
      try {
        Perform(player, line.text);
      } catch (const Error& error) {
        throw Error("{}: {}: {}", line.where, line.text, error.what());
      }
    }
  }
  // A win may end with a finger still holding something; the player lets go before going on.
  player.ReleaseAll();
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

// Someone who sees the screen a quarter of a second late steers a figure with the pad's arrows,
// clear of the copies that the game makes and drops on it. It reads only places and boxes: the
// figure's body is the box of its pictures as it stands, the pad's step is how far one frame moves
// it, and it never goes below where it stood at first.
constexpr int kLateFrames = 15;
constexpr int kMostFrames = 90 * kStepsPerSecond;
// A quick tap on the pad moves its figure for that many frames.
constexpr int kShortestHold =
    static_cast<int>(JoypadController::kStepSeconds * kStepsPerSecond + 0.5f);
// The arrows that steer it, in the order of kWays; the first is none.
constexpr std::string_view kArrows[] = {"", "PadLeft", "PadRight", "PadUp", "PadDown"};
constexpr Vec2 kWays[] = {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}};
// Things fall straight down, so one is known again by its x.
constexpr float kSameX = 0.5f;

// Only the middle of a picture counts: its box takes in ears, tails and the space around them.
constexpr Vec2 kShareThatHits{0.7f, 0.65f};

Rect Core(const Rect& box) {
  const Vec2 half = box.size() * kShareThatHits / 2.0f;
  return {box.centre() - half, box.centre() + half};
}

// What the player makes out on one frame.
struct Sight {
  Vec2 figure{0};
  std::vector<Rect> falling;
};

struct Dodger {
  Rect body;       // Around its place.
  float step = 0;  // Nothing until it has been seen to move.
  Rect room;       // Where its place may go, as far as is known.
  Vec2 goal{0};
  int ways = 0;  // How many of kWays it uses.
};

Sight Look(const Target& figure) {
  Sight sight{.figure = FindPlace(figure).point};
  for (const auto& thing : BuiltGame()->gameContent->Children()) {
    if (!thing->IsActive() || !thing->name().ends_with("(Clone)")) continue;
    if (const std::optional<Rect> box = SeenBoxOf(*thing)) sight.falling.push_back(*box);
  }
  return sight;
}

// The index of the arrow to hold in kWays. It plays out what it has done since it saw `then`, and
// then a few plans, and takes the one that keeps the figure unhit longest; at a tie, the one that
// ends nearest the goal.
int Choose(const Sight& then, const Sight& after, const std::deque<int>& done, const Dodger& dodger,
           int forced) {
  struct Thing {
    Rect box;
    float speed;
  };
  std::vector<Thing> things;
  for (const Rect& box : then.falling) {
    for (const Rect& later : after.falling) {
      if (std::abs(later.centre().x - box.centre().x) > kSameX) continue;
      things.push_back({Core(box), box.centre().y - later.centre().y});
      break;
    }
  }
  const auto hits = [&](Vec2 at, int frame) {
    const Rect body{dodger.body.min + at, dodger.body.max + at};
    return std::ranges::any_of(things, [&](const Thing& thing) {
      const Vec2 fall{0, thing.speed * frame};
      return glm::all(glm::lessThan(thing.box.min - fall, body.max)) &&
             glm::all(glm::lessThan(body.min, thing.box.max - fall));
    });
  };
  const auto move = [&](Vec2 at, int way) {
    return glm::clamp(at + kWays[way] * dodger.step, dodger.room.min, dodger.room.max);
  };
  Vec2 at = then.figure;
  const int frame = static_cast<int>(done.size());
  for (const int way : done) at = move(at, way);
  int bestWay = 0;
  float bestScore = -1e9f;
  for (int way = 0; way < dodger.ways; ++way) {
    for (const int length : {kShortestHold, 10, 20, 30, 45, 70}) {
      if (way == 0 && length > kShortestHold) break;
      Vec2 plan = at;
      int lasted = 0;
      for (int t = 0; t < 90 && !hits(plan, frame + t); ++t) {
        // Letting go within a step goes on to the step's end; another arrow ends it at once.
        if (t < length) plan = move(plan, way == 0 && t < forced ? done.back() : way);
        lasted = t + 1;
      }
      // It keeps to the way that it holds, as a person would.
      const float score = std::min(lasted, 60) * 10 - glm::distance(plan, dodger.goal) / 4 -
                          (way != 0) + (!done.empty() && way == done.back()) * 30;
      if (score > bestScore) bestScore = score, bestWay = way;
    }
  }
  return bestWay;
}

// "dodge FIGURE [to X,Y]": without a goal it only steps aside, and heads back to where it stood.
void Dodge(Player& player, Words& words) {
  const Target figure = words.TakeTarget();
  const bool hasGoal = words.Take("to");
  const Vec2 goal = hasGoal ? words.TakePoint() : Vec2(0);
  AwaitStage(player);
  const Spot start = player.Locate(figure);
  const std::optional<Rect> body = start.object ? SeenBoxOf(*start.object) : std::nullopt;
  if (!body) throw Error("{} shows nothing", figure.ToString());
  const Rect core = Core(*body);
  // The game keeps all of what it shows on the screen, not only the part that can be hit.
  const Vec2 half = body->size() / 2.0f;
  Dodger dodger{.body = {core.min - start.point, core.max - start.point},
                .room = {Vec2(half.x, start.point.y), kScreenSize - half},
                .goal = hasGoal ? goal : start.point,
                .ways = hasGoal ? 5 : 3};
  Vec2 arrows[std::size(kWays)];
  for (int way = 1; way < dodger.ways; ++way) {
    arrows[way] = player.Aim(Target::Named(std::string(kArrows[way]))).point;
  }
  // Until it has seen a step, it heads for the goal's side.
  const int firstWay = dodger.goal.x < start.point.x ? 1 : 2;
  std::deque<Sight> memory;
  std::deque<int> done;
  int held = 0, heldFor = 0;
  for (int frame = 0; BuiltGame()->ending() == Ending::None; ++frame) {
    if (frame == kMostFrames)
      throw Error("the try is still open after {} s", frame / kStepsPerSecond);
    memory.push_back(Look(figure));
    if (memory.size() > kLateFrames + 1) memory.pop_front();
    if (memory.size() > 1) {
      const Vec2 seen = memory[0].figure, moved = glm::abs(memory[1].figure - seen);
      if (dodger.step == 0) dodger.step = std::max(moved.x, moved.y);
      dodger.room = {glm::min(dodger.room.min, seen), glm::max(dodger.room.max, seen)};
    }
    const int forced = held != 0 ? std::max(kShortestHold - heldFor, 0) : 0;
    int way = dodger.step == 0 ? firstWay : Choose(memory[0], memory[1], done, dodger, forced);
    // The pad takes a tap for a step of a few frames, so it stops no sooner; another way it takes
    // at once.
    if (way == 0 && held != 0 && heldFor < kShortestHold) way = held;
    heldFor = way == held ? heldFor + 1 : 1;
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
    if (done.size() > kLateFrames) done.pop_front();
  }
  if (held != 0) player.Release();
}

constexpr Verb kVerbs[] = {
    {.name = "game", .perform = Game, .needsEngine = false},
    {"game again", GameAgain},
    {"win", Win},
    {"finish", Finish},
    {"expect clear", ExpectClear},
    {"expect fail", ExpectFail},
    {"expect playing", ExpectPlaying},
    {"dodge", Dodge},
};

}  // namespace

std::span<const Verb> StageVerbs() { return kVerbs; }

}  // namespace ww::playtest
