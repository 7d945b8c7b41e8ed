// The ladder lottery of games 67 and 10067: lines A to D joined by bridges drawn at random, a
// figure that walks down from the starter picked and crosses every bridge it meets, and the goals
// hidden until it arrives. The true goal stays put only once the mark behind its line's wooden
// board has been found; until then it moves to a line that the figure did not reach.
#pragma once

#include <string>
#include <vector>

#include "engine/input/handlers.h"
#include "kit/checkers/contact_checkers.h"
#include "kit/scripts/relays.h"
#include "kit/touch/companions.h"

namespace ww {

class Animator;
class Label;
class LadderGame;

// One bridge slot: it joins line `line` and line `line + 1`, on row `order` from the top.
struct LadderGameBridgeData {
  int line = 0;
  int order = 0;

  bool operator==(const LadderGameBridgeData&) const = default;
};

// On each line: its wooden board, the mark behind it, its starter and its two ends.
class LadderGameLineSetter final : public Component, public PressHandler {
 public:
  Ref<LadderGame> body;
  Ref<Object> basewood, wood;
  Ref<Object> scratch;  // The mark of the true goal, behind the wood.
  Ref<Object> starter;
  Ref<Label> alphabat;
  Ref<Object> startPos, endPos;
  int index = 0;
  int temp = 0;
  int count = -1;
  Vec2 touchstartPos{0}, touchendPos{0};
  float slideTime = 0;  // A press and a release are ignored while it is above 0.

  static void Describe(Type<LadderGameLineSetter>& type);

  void Init(int idx, bool isOn);
  void ClickedStarter();
  Ref<Object> GetStarter() const { return starter; }
  Ref<Object> GetStartPos() const { return startPos; }
  Ref<Object> GetEndPos() const { return endPos; }

  // A sideways swipe over the line swings its wood aside.
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
};

// On each bridge; the bridge object itself stands at its left end.
class LadderGameBridgeSetter final : public Component {
 public:
  Ref<Object> image;   // Switched on while the figure crosses, so that its way stays readable.
  Ref<Object> endPos;  // The right end.
  LadderGameBridgeData data;

  static void Describe(Type<LadderGameBridgeSetter>& type);

  void Init(LadderGameBridgeData item) { data = item; }
  int GetLine() const { return data.line; }
  int GetOrder() const { return data.order; }
  Vec2 GetStartPos() const;
  Vec2 GetEndPos() const;
};

class LadderGame final : public Component {
 public:
  Ref<Object> prefLine, prefBridge;
  Ref<Animator> goPlayer;               // States "Good" and "Bad".
  std::vector<Ref<Object>> goGoals;     // 0 is the true goal, 1 to 3 the wrong ones.
  std::vector<Ref<Animator>> goalAnim;  // The same figures' "Act".
  Ref<Animator> goPanel;                // The cover over the goals; "Start" lifts it.
  int lineEA = 4;
  int bridgeMin = 0, bridgeMax = 0;
  float lineGap = 367;
  float orderHeight = 860;
  int baseLineEa = 2;
  int maxHeight = 11;
  int goalIdx = -1;
  std::vector<int> fakeGoal{0, 1, 2, 3};
  int trueIdx = -1;
  std::vector<Ref<Object>> starters, goals;
  std::vector<Ref<LadderGameBridgeSetter>> bridges;
  std::vector<Vec2> movePoints;
  std::vector<int> badGoal{0, 0, 0};
  bool isTrueMode = false;

  static void Describe(Type<LadderGame>& type);

  void SetGame();
  void GameStart(int start_index);
  Routine MovePlayer(int last_line);
  void SetGoal(int Idx);
  void CreateBridge(LadderGameBridgeData item);

  void OnStart() override;

  // The line count that the set-up lays out.
  int LineCount() const { return std::max(lineEA, baseLineEa); }
  // Where a walk from that line ends, along the bridges laid out.
  int ArrivalOf(int start_index) const;

 private:
  void Check() const;
  // Anchored x of a line, from the templates' own x, which is the board's middle.
  float LineX(const Object& original, int line) const;
  void ReportArrival(int last_line);

  std::vector<Ref<LadderGameLineSetter>> lines_;
  // For each point of the walk, the bridge that the figure crosses to reach it.
  std::vector<Ref<LadderGameBridgeSetter>> crossings_;
  bool isWalking_ = false;
};

// Game 10067, beside the ladder: the starters become catnip that is dragged to the areas under
// the lines, and the cat that comes out to it.
class CustomH67Stage final : public Component,
                             public CatnipBoard,
                             public CatnipAreas,
                             public CatHandStage {
 public:
  std::vector<Ref<Object>> catNip;
  std::vector<Ref<ContactColiderChecker>> area;
  Ref<Object> catAnim;
  bool isGame67 = false;
  bool isLast = false;
  std::vector<Vec2> animPos;
  std::vector<bool> isResult;
  int count = 0;
  int randomNum = 0;

  static void Describe(Type<CustomH67Stage>& type);

  void SetAnimPos(Object& obj, int count);
  int GetRandomNumber();
  int GetCountNumber() { return count++; }
  void IsResult(int count, bool isChk) override;
  const std::vector<bool>& GetIsResult() const { return isResult; }
  bool GetIsLast() const { return isLast; }
  Ref<Object> GetCatAnim() const { return catAnim; }
  bool CheckGameStage() { return isGame67 = true; }
  void CatAnimationPos(int number) override;
  void AppearCatAnimation();
  void SetParentsCatAnim(int number, Object* parents);

  Ref<Object> GetBoard() const override { return &object(); }
  Ref<Object> GetCatnipParent(const Object& catnip) const override;
  const Objects& GetCatNip() const override { return catNip; }
  const std::vector<Ref<ContactColiderChecker>>& GetArea() const override { return area; }
};

}  // namespace ww
