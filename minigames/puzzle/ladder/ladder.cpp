/*
 * Builds a ladder with random bridges, walks a figure down it from the line the player picks and
 * decides whether it meets the true goal. SetGame lays everything out at the start; a starter
 * calls GameStart, which turns the bridges into a list of points, MovePlayer follows them, and
 * ReportArrival places the goal figures and gives the result. Swiping the wood off a scratched
 * line sets isTrueMode; without it the goal is moved to a line the figure did not reach. In the
 * hard game a CustomH67Stage beside the ladder collects starters and cat positions and changes
 * where scratches show.
 */
#include "minigames/puzzle/ladder/ladder.h"

#include <algorithm>
#include <cmath>

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "base/debug_log.h"
#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "kit/touch/action_obj.h"
#include "kit/wiring.h"
#include "minigames/puzzle/placing.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kHardGame = 10067;
constexpr const char* kHardBoard = "Game10067";
constexpr float kSwipeDistance = 10;
constexpr float kCatY = -806;  // Under the goals, from the board's middle.
// In the order of goGoals from its second entry on; the first entry is the true goal and has no
// fail text.
constexpr const char* kFailTexts[] = {"SelectDemonKing", "SelectMonster", "SelectGrandfa"};

bool IsHardGame() { return Global.currentGameID == kHardGame; }

void Play(const Ref<Animator>& animator, std::string_view state) {
  if (animator) animator->Play(state);
}

}  // namespace

WW_COMPONENT(LadderGameLineSetter);
WW_COMPONENT(LadderGameBridgeSetter);
WW_COMPONENT(LadderGame);
WW_COMPONENT(CustomH67Stage);

void LadderGameLineSetter::Describe(Type<LadderGameLineSetter>& type) {
  using Self = LadderGameLineSetter;
  type.Field("body", &Self::body).Required();
  type.Field("basewood", &Self::basewood).Required();
  type.Field("wood", &Self::wood).Required();
  type.Field("scratch", &Self::scratch).Required();
  type.Field("starter", &Self::starter).Required();
  type.Field("alphabat", &Self::alphabat);
  type.Field("startPos", &Self::startPos).Required();
  type.Field("endPos", &Self::endPos).Required();
  type.Field("slideTime", &Self::slideTime);
  type.Message("ClickedStarter", &Self::ClickedStarter);
  type.Check([](Self& self) {
    if (self.starter->name() != "Starter") throw Error("starter must be the child \"Starter\"");
    const auto animator = self.GetComponent<Animator>();
    if (!animator || !animator->HasState("FlipWood")) throw Error("the line needs a clip FlipWood");
  });
}

void LadderGameLineSetter::Init(int idx, bool isOn) {
  index = idx;
  constexpr const char* kLetters[] = {"A", "B", "C", "D"};
  if (alphabat && idx >= 0 && idx < std::ssize(kLetters)) alphabat->text = kLetters[idx];
  // The wood hangs to one side or the other, so the side it swings to tells nothing.
  const float side = Random::Int(0, 100) < 30 ? 1.0f : -1.0f;
  for (Object* board : {wood.get(), basewood.get()}) {
    // The absolute value keeps the board's size and lets the draw alone decide the side, whatever
    // sign the prefab had.
    if (board) board->transform().scale.x = side * std::abs(board->transform().scale.x);
  }
  if (scratch) scratch->SetActive(isOn);
  if (!body || body->object().name() != kHardBoard) return;
  const auto stage = body->GetComponent<CustomH67Stage>();
  if (!stage) return;
  // While the stage's count is not above 0 this draws a new number for each line, so the goal line
  // is compared with a draw of its own.
  temp = stage->GetRandomNumber();
  count = stage->GetCountNumber();
  if (scratch) scratch->SetActive(!(count != 0 || (isOn && idx == temp)));
}

void LadderGameLineSetter::OnPress(const PointerEvent& event) {
  if (slideTime > 0) return;
  touchstartPos = event.position;
}

void LadderGameLineSetter::OnRelease(const PointerEvent& event) {
  if (slideTime > 0) return;
  touchendPos = event.position;
  // Only the sideways distance counts: from x 100 to 107 is 7, below kSwipeDistance, and so no
  // swipe, however far the finger went up or down.
  if (std::abs(touchendPos.x - touchstartPos.x) < kSwipeDistance) return;
  if (const auto animator = GetComponent<Animator>()) animator->Play("FlipWood");
  // An uncovered scratch is what makes ReportArrival leave the goal in its true place. A later
  // swipe on a line without one does not clear the flag.
  if (scratch && scratch->IsActive() && body) body->isTrueMode = true;
  DebugLog("-- the wood of line {} swung aside", index);
}

void LadderGameLineSetter::ClickedStarter() {
  if (body) body->GameStart(index);
  PlaySfx(SoundCode::SFX_2);
}

void LadderGameBridgeSetter::Describe(Type<LadderGameBridgeSetter>& type) {
  using Self = LadderGameBridgeSetter;
  type.Field("image", &Self::image);
  type.Field("endPos", &Self::endPos).Required();
}

Vec2 LadderGameBridgeSetter::GetStartPos() const { return transform().position(); }

Vec2 LadderGameBridgeSetter::GetEndPos() const {
  return endPos ? endPos->transform().position() : GetStartPos();
}

void LadderGame::Describe(Type<LadderGame>& type) {
  using Self = LadderGame;
  type.Field("prefLine", &Self::prefLine).Required();
  type.Field("prefBridge", &Self::prefBridge).Required();
  type.Field("goPlayer", &Self::goPlayer).Required();
  type.Field("goGoals", &Self::goGoals).Required();
  type.Field("goalAnim", &Self::goalAnim).Required();
  type.Field("goPanel", &Self::goPanel).Required();
  type.Field("lineEA", &Self::lineEA);
  type.Field("bridgeMin", &Self::bridgeMin);
  type.Field("bridgeMax", &Self::bridgeMax);
  type.Field("lineGap", &Self::lineGap);
  type.Field("orderHeight", &Self::orderHeight);
  type.Field("baseLineEa", &Self::baseLineEa);
  type.Field("maxHeight", &Self::maxHeight);
  type.Field("fakeGoal", &Self::fakeGoal);
  type.Message("GameStart", &Self::GameStart);
  type.Check(&Self::Check);
}

void LadderGame::Check() const {
  const int n = LineCount();
  if (n < 2 || n > 4) throw Error("lineEA gives {} lines; the ladder has two to four", n);
  // A single row would make CreateBridge divide by zero. Two rows are also just enough for the
  // opening bridges in SetGame, which with four lines reach slot 5, the last of 2 * 3.
  if (maxHeight < 2) throw Error("maxHeight needs two rows or more");
  if (bridgeMin > bridgeMax)
    throw Error("bridgeMin {} is above bridgeMax {}", bridgeMin, bridgeMax);
  // With two lines there is one gap, and so maxHeight slots in all; a larger bridgeMax could ask
  // for more bridges than fit.
  if (bridgeMax > maxHeight) throw Error("bridgeMax {} leaves too few free slots", bridgeMax);
  // Index 0 is the true goal in both lists and the wrong figures follow, so the two must keep the
  // same order.
  if (std::ssize(goGoals) != n || std::ssize(goalAnim) != n) {
    throw Error("goGoals and goalAnim need one figure for each of the {} lines", n);
  }
  CheckEntries("goGoals", goGoals);
  CheckEntries("goalAnim", goalAnim);
  if (!prefLine->GetComponent<LadderGameLineSetter>()) throw Error("prefLine needs its setter");
  if (!prefBridge->GetComponent<LadderGameBridgeSetter>())
    throw Error("prefBridge needs its setter");
  if (!goPlayer->HasState("Good") || !goPlayer->HasState("Bad")) {
    throw Error("goPlayer needs the states Good and Bad");
  }
  if (!goPanel->HasState("Start")) throw Error("goPanel needs the state Start");
  for (const auto& goal : goalAnim) {
    if (!goal->HasState("Act")) throw Error("{} needs the state Act", goal->object().name());
  }
}

void LadderGame::OnStart() { SetGame(); }

// Centres the lines on the prefab's own x. Four lines with a gap of 200 stand at -300, -100, 100
// and 300 from it.
float LadderGame::LineX(const Object& original, int line) const {
  return original.transform().anchoredPosition.x + lineGap * (line - (LineCount() - 1) * 0.5f);
}

void LadderGame::SetGame() {
  const int n = LineCount();
  const int gaps = n - 1;
  goalIdx = Random::Int(0, n);
  const auto stage = IsHardGame() ? GetComponent<CustomH67Stage>() : nullptr;
  for (int a = 0; a < n; ++a) {
    const Ref<Object> line =
        PlaceCopy(*prefLine, {LineX(*prefLine, a), prefLine->transform().anchoredPosition.y});
    line->SetName(fmt::format("Line{}", a));
    BringToFront(*line);
    const auto setter = line->GetComponent<LadderGameLineSetter>();
    // Set before Init, which asks body whether this is the hard board and skips that board's rules
    // without it.
    setter->body = this;
    if (stage && setter->starter) {
      if (const auto touch = setter->starter->GetComponent<ActionObj>())
        touch->isStaticLayer = true;
      // Added in line order, as area is in SetAnimPos, because GetCatnipParent pairs the two lists
      // by index.
      stage->catNip.push_back(setter->starter);
      setter->starter->SetName(std::to_string(a));
    }
    setter->Init(a, a == goalIdx);
    if (stage) stage->SetAnimPos(*line, a);
    starters.push_back(setter->startPos);
    goals.push_back(setter->endPos);
    lines_.push_back(setter);
  }

  // Slots run row by row, and by gap within a row. The picks and the neighbour test below count on
  // this order.
  std::vector<LadderGameBridgeData> slots;
  for (int order = 0; order < maxHeight; ++order) {
    for (int gap = 0; gap < gaps; ++gap) slots.push_back({gap, order});
  }
  // Random::Int leaves out its upper bound, hence the + 1. A total below the number of opening
  // bridges takes none of them away; it just adds no extras.
  const int total = std::max(Random::Int(bridgeMin, bridgeMax + 1), baseLineEa - 1);

  // Every gap gets one bridge, each a row below the last, starting on the first or second slot,
  // so that no walk goes straight down.
  const int first = Random::Int(0, 100) >= 50 ? 1 : 0;
  LadderGameBridgeData last{};
  for (int k = 0; k < gaps; ++k) {
    last = slots[first + 2 * k];
    CreateBridge(last);
  }
  // Extras may not land beside or above the last opening bridge. With four lines and a start on
  // slot 0, that bridge is in gap 1 of row 1, so rows 0 and 1 are dropped and extras begin in row
  // 2.
  std::erase_if(slots, [&](const LadderGameBridgeData& slot) {
    return slot.order < last.order || (slot.order == last.order && slot.line <= last.line + 1);
  });

  for (int extra = total - gaps; extra > 0; --extra) {
    if (slots.empty()) {
      LogError("{}: no free slot is left for {} more bridges", Where(), extra);
      break;
    }
    const int i = Random::Int(0, static_cast<int>(slots.size()));
    // Taken as a copy, because the erasing below would change what a reference into slots shows.
    const LadderGameBridgeData made = slots[i];
    CreateBridge(made);
    // Its neighbours on the same row would share a line with it.
    const auto touches = [&](int j) {
      return j >= 0 && j < std::ssize(slots) && slots[j].order == made.order &&
             std::abs(slots[j].line - made.line) == 1;
    };
    // Erased from the higher index down, so that i and i - 1 still name the right slots. A bridge
    // in the middle gap of three takes both side slots of its row with it, where they are still
    // free.
    if (touches(i + 1)) slots.erase(slots.begin() + i + 1);
    slots.erase(slots.begin() + i);
    if (touches(i - 1)) slots.erase(slots.begin() + i - 1);
  }
  // Kept apart from goalIdx, which SetGoal overwrites with the place where the goal ends up.
  trueIdx = goalIdx;
  DebugLog("-- ladder of {} lines, {} bridges, true goal {}", n, bridges.size(), trueIdx);
}

void LadderGame::CreateBridge(LadderGameBridgeData item) {
  const Transform& original = prefBridge->transform();
  // Row 0 sits at the prefab's height and the last row orderHeight below it: with five rows and a
  // height of 400, row 2 is 200 lower.
  const float y = original.anchoredPosition.y - orderHeight * item.order / (maxHeight - 1);
  const Ref<Object> bridge = PlaceCopy(*prefBridge, {LineX(*prefBridge, item.line), y});
  bridge->SetName(fmt::format("Bridge{}_{}", item.order, item.line));
  BringToFront(*bridge);
  const auto setter = bridge->GetComponent<LadderGameBridgeSetter>();
  setter->Init(item);
  bridges.push_back(setter);
}

int LadderGame::ArrivalOf(int start_index) const {
  int last = start_index;
  for (int order = 0; order < maxHeight; ++order) {
    for (const auto& bridge : bridges) {
      if (!bridge || bridge->GetOrder() != order) continue;
      if (bridge->GetLine() == last) {
        ++last;
        // One crossing per row: without the break, the new line could match another bridge of the
        // same row.
        break;
      }
      if (bridge->GetLine() + 1 == last) {
        --last;
        break;
      }
    }
  }
  return last;
}

void LadderGame::GameStart(int start_index) {
  // One walk: the screen stays blocked after it, and a second starter pressed in the same frame
  // must not start a rival walk.
  if (isWalking_) return;
  // Tested before isWalking_ is set, so a bad index does not use up the one walk.
  if (!IsValidIndex(*this, start_index, starters.size())) return;
  isWalking_ = true;
  CurrentGame()->ScreenBlock();
  Object& player = goPlayer->object();
  BringToFront(player);
  player.SetActive(true);

  // Keeps movePoints and crossings_ equally long. A bridge is stored with its far end, so
  // MovePlayer shows its image as the figure starts to cross.
  const auto add = [&](Vec2 point, const Ref<LadderGameBridgeSetter>& crossing) {
    movePoints.push_back(point);
    crossings_.push_back(crossing);
  };
  add(starters[start_index]->transform().position(), nullptr);
  int last = start_index;
  for (int order = 0; order < maxHeight; ++order) {
    for (const auto& bridge : bridges) {
      if (!bridge || bridge->GetOrder() != order) continue;
      if (bridge->GetLine() == last) {
        add(bridge->GetStartPos(), nullptr);
        add(bridge->GetEndPos(), bridge);
        ++last;
        break;
      }
      if (bridge->GetLine() + 1 == last) {
        // Entered from the higher line, the bridge is walked backwards, from its end to its start.
        add(bridge->GetEndPos(), nullptr);
        add(bridge->GetStartPos(), bridge);
        --last;
        break;
      }
    }
  }
  add(goals[last]->transform().position(), nullptr);
  player.transform().SetPosition(movePoints.front());
  StartRoutine(MovePlayer(last));
}

Routine LadderGame::MovePlayer(int last_line) {
  co_await Seconds(1);
  Transform& player = goPlayer->transform();
  for (size_t i = 0; i < movePoints.size(); ++i) {
    const Vec2 point = movePoints[i];
    if (i < crossings_.size() && crossings_[i] && crossings_[i]->image) {
      crossings_[i]->image->SetActive(true);
    }
    while (true) {
      const Vec2 at = player.position();
      if (glm::distance(point, at) < 1) break;
      // Covers 15 percent of the remaining way per frame: 100 units become 85, then 72.25, and
      // fall below 1 after 29 frames. The distance test has to end the loop, as the shrinking
      // steps do not land on the point.
      player.SetPosition(at + (point - at) * 0.15f);
      co_await EndOfFrame();
    }
    // Removes the remainder of under one unit, so the next stretch starts exactly on the point.
    player.SetPosition(point);
  }
  ReportArrival(last_line);
}

void LadderGame::ReportArrival(int last_line) {
  int goal = trueIdx;
  if (!isTrueMode) {
    // The line of arrival is struck out and the goal goes to one of the others: with 0 to 3 in the
    // list and an arrival on 2, it moves to 0, 1 or 3. If none is left, it stays at trueIdx.
    std::erase(fakeGoal, last_line);
    if (fakeGoal.empty()) {
      LogError("{}: no line is left for the goal to move to", Where());
    } else {
      goal = fakeGoal[Random::Int(0, static_cast<int>(fakeGoal.size()))];
    }
  }
  // Must come before the lookup in badGoal, which it fills with the lines of the wrong figures.
  SetGoal(goal);
  GameSceneManager& game = *CurrentGame();
  const bool isHome = goal == last_line;
  goPlayer->Play(isHome && !IsHardGame() ? "Good" : "Bad");
  const auto it = std::ranges::find(badGoal, last_line);
  const int figure = isHome ? -1 : static_cast<int>(it - badGoal.begin());
  // The + 1 skips the true goal at index 0. With four lines, the goal on 1 and an arrival on 2,
  // badGoal is 0, 2, 3, so figure is 1, goalAnim[2] acts and the fail text is "SelectMonster".
  if (figure >= 0 && figure + 1 < std::ssize(goalAnim)) Play(goalAnim[figure + 1], "Act");
  if (IsHardGame()) {
    // The hard stage listens to no other report, and would stay blocked for good.
    game.CustomResult(false);
  } else if (isHome) {
    game.CustomResult(true);
    Play(goalAnim[0], "Act");
  } else if (figure >= 0 && figure < std::ssize(kFailTexts)) {
    game.CustomResult_GameOver(kFailTexts[figure]);
  } else {
    game.CustomResult(false);
  }
  Play(goPanel, "Start");
}

void LadderGame::SetGoal(int Idx) {
  goalIdx = Idx;
  const int n = LineCount();
  int figure = 1;
  for (int j = 0; j < n; ++j) {
    // The same spacing as in LineX, but centred on 0 and not on a prefab's x. A figure keeps its
    // own height, as y is not written.
    const float x = (j - (n - 1) * 0.5f) * lineGap;
    Object* goal = nullptr;
    if (j == Idx) {
      goal = goGoals[0].get();
    } else if (figure < std::ssize(goGoals)) {
      goal = goGoals[figure].get();
      if (figure - 1 < std::ssize(badGoal)) badGoal[figure - 1] = j;
      ++figure;
    }
    if (goal) goal->transform().anchoredPosition.x = x;
  }
}

void CustomH67Stage::Describe(Type<CustomH67Stage>& type) {
  using Self = CustomH67Stage;
  type.Field("catAnim", &Self::catAnim).Required();
  type.Field("isLast", &Self::isLast);
  type.Field("animPos", &Self::animPos);
  type.Field("isResult", &Self::isResult);
  type.Message("CatAnimationPos", &Self::CatAnimationPos);
  type.Message("AppearCatAnimation", &Self::AppearCatAnimation);
  type.Check([](Self& self) {
    if (!self.GetComponent<LadderGame>()) throw Error("it goes beside the LadderGame");
    // LadderGameLineSetter::Init knows the hard board by this name and would pass over the stage
    // under another.
    if (self.object().name() != kHardBoard) throw Error("the board must be named {}", kHardBoard);
    const int n = self.GetComponent<LadderGame>()->LineCount();
    // Sized beforehand, because SetAnimPos and IsResult write by index and do not grow the lists.
    if (std::ssize(self.animPos) != n || std::ssize(self.isResult) != n) {
      throw Error("animPos and isResult need one entry for each of the {} lines", n);
    }
  });
}

// Searches the direct children of a line. The cat's x is read from the line itself, so the line
// must already stand in its place.
void CustomH67Stage::SetAnimPos(Object& obj, int count) {
  for (const Ref<Object>& child : obj.Children()) {
    if (child->name() != "CatNipArea") continue;
    const auto checker = child->GetComponent<ContactColiderChecker>();
    if (!checker) continue;
    area.push_back(checker);
    if (IsValidIndex(*this, count, animPos.size())) {
      animPos[count] = {obj.transform().anchoredPosition.x, kCatY};
    }
  }
}

int CustomH67Stage::GetRandomNumber() {
  // Once count is above 0 the last draw is returned again. The range is 0 to 3 whatever the number
  // of lines.
  if (count <= 0) randomNum = Random::Int(0, 4);
  return randomNum;
}

// The parameter count is an index here and hides the member that GetRandomNumber tests.
void CustomH67Stage::IsResult(int count, bool isChk) {
  if (IsValidIndex(*this, count, isResult.size())) isResult[count] = isChk;
}

// An index out of range changes nothing: the cat is not shown and the screen is not blocked.
void CustomH67Stage::CatAnimationPos(int number) {
  if (!catAnim || !IsValidIndex(*this, number, animPos.size())) return;
  catAnim->transform().anchoredPosition = animPos[number];
  AppearCatAnimation();
}

// Can also arrive as a message of its own, and the cat then appears wherever it last stood.
void CustomH67Stage::AppearCatAnimation() {
  if (!catAnim) return;
  catAnim->SetActive(true);
  BringToFront(*catAnim);
  CurrentGame()->ScreenBlock();
}

void CustomH67Stage::SetParentsCatAnim(int, Object* parents) {
  if (catAnim && parents) catAnim->SetParent(parents);
}

// Matches the object itself, not its name. The same index must mean the same line in both lists,
// so each line needs exactly one CatNipArea with a checker.
Ref<Object> CustomH67Stage::GetCatnipParent(const Object& catnip) const {
  for (size_t i = 0; i < catNip.size() && i < area.size(); ++i) {
    if (catNip[i].get() == &catnip && area[i]) return area[i]->object().parent();
  }
  return nullptr;
}

}  // namespace ww
