/*
 * Builds a sum with its answer boxes and plays out the choice of a box. On its first update the
 * creator draws the numbers, writes the question, gives the boxes their values and keeps the one
 * accepted answer in mathAnswer. In several kinds of problem that answer is deliberately not the
 * true result, and the hinge marks the box to take. A box stores its value only as label text, so
 * a press reads the text back and compares it with mathAnswer. The box then eases its cat to the
 * waiting place, and only on arrival are the key and a win reported.
 */
#include "minigames/puzzle/arithmetic/arithmetic.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

#include "base/global.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/timers/gauges.h"
#include "kit/wiring.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr Vec2 kMovingCatSize{288.4f, 392};
constexpr Vec2 kPushedCatSize{292, 468};

// In these two games ReportAnswer treats every box as wrong, whatever number it shows.
bool IsHardGame() { return Global.currentGameID == 10016 || Global.currentGameID == 10033; }

// The bottom can be drawn and the top cannot: Draw(1, 10) gives 1 to 9.
float Draw(int bottom, int top) { return static_cast<float>(Random::Int(bottom, top)); }

// An index below `count` that `isTaken` refuses, or -1 when every one is taken. It never asks
// again for what it has already drawn, so a list that is too short ends the draw.
template <class Taken>
int DrawIndex(int count, Taken isTaken) {
  // The free indices are gathered first and one draw is made among them, so the cost is fixed
  // however many are taken. With 4 entries and 1 taken, the draw is among 0, 2 and 3.
  std::vector<int> free;
  for (int i = 0; i < count; ++i) {
    if (!isTaken(i)) free.push_back(i);
  }
  return free.empty() ? -1 : free[Random::Int(0, static_cast<int>(free.size()))];
}

// Text that does not start with a number leaves the value at 0, since from_chars does not touch it
// on failure. Leading zeros are fine: "05" reads as 5.
float ReadNumber(const std::string& text) {
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

WW_COMPONENT(MathProblemCreator);
WW_COMPONENT(MathProblemItem);
WW_COMPONENT(CatPusher);

std::string NumberText(float value) {
  // Whole values are shown without a fraction, and the bound keeps the cast within the range of
  // long long. Other values get the shortest text that reads back as the same float, which the
  // exact comparison in CheckAnswer depends on.
  if (value == std::floor(value) && std::abs(value) < 1e15f) {
    return fmt::format("{}", static_cast<long long>(value));
  }
  return fmt::format("{}", value);
}

void MathProblemCreator::Describe(Type<MathProblemCreator>& type) {
  using Self = MathProblemCreator;
  type.Field("problem", &Self::problem);
  type.Field("questionTxt", &Self::questionTxt);
  type.Field("answerItems", &Self::answerItems).Required();
  type.Field("questionATxt", &Self::questionATxt);
  type.Field("questionBTxt", &Self::questionBTxt);
  type.Field("questionCTxt", &Self::questionCTxt);
  type.Field("key", &Self::key);
  type.Field("limitTime", &Self::limitTime);
  type.Field("wrongAnswer", &Self::wrongAnswer);
  type.Message("InitKeyPosition", &Self::InitKeyPosition);
  type.Check(&Self::Check);
}

void MathProblemCreator::Check() const {
  CheckEntries("answerItems", answerItems, 1);
  const size_t boxes = answerItems.size();
  switch (problem) {
    case ProblemType::oPoMo:
      break;
    case ProblemType::oPnoMdoHinge:
      // One box takes the true result and the other two take the traps from SetMakeWrongAnswer.
      if (boxes != 3) throw Error("oPnoMdoHinge needs three answerItems");
      break;
    case ProblemType::oPoHinge:
      // MakeHingeSwap has four values to hand out, and it needs two different boxes for its swap.
      if (boxes < 2 || boxes > 4) throw Error("oPoHinge needs two to four answerItems");
      break;
    case ProblemType::oCompare:
      if (boxes != 4) throw Error("oCompare needs four answerItems");
      if (!key) throw Error("oCompare needs the key");
      break;
  }
}

// The comparison is exact, with no tolerance, so a value must come through its label text
// unchanged to be accepted.
bool MathProblemCreator::CheckAnswer(float answer) const {
  switch (problem) {
    case ProblemType::oPoMo:
    case ProblemType::oPnoMdoHinge:
    case ProblemType::oPoHinge:
    case ProblemType::oCompare:
      return answer == mathAnswer;
  }
  return false;
}

// The text argument is ignored. The place restored is the one MakeCompare saved, so the other
// kinds of problem leave it unsaved.
void MathProblemCreator::InitKeyPosition(const std::string&) {
  if (key) key->transform().anchoredPosition = initKeyPos;
}

void MathProblemCreator::OnUpdate() {
  // The flag is set before Make runs, so the problem is built once even if building it stops early
  // with a logged error.
  if (std::exchange(isMade_, true)) return;
  Make();
}

void MathProblemCreator::Make() {
  switch (problem) {
    case ProblemType::oPoMo:
      return MakeOrderOfOperations();
    case ProblemType::oPnoMdoHinge:
      return MakeTraps();
    case ProblemType::oPoHinge:
      return MakeHingeSwap();
    case ProblemType::oCompare:
      return MakeCompare();
  }
}

void MathProblemCreator::MakeOrderOfOperations() {
  // b and c start at 2 so that neither multiplies by one. With 3, 4 and 5 the right box shows 3 +
  // 4 X 5 = 23 and all the others show 35.
  a = Draw(1, 10), b = Draw(2, 10), c = Draw(2, 10);
  if (Global.currentGameID == 10016) {
    for (auto [label, value] : {std::pair{questionATxt, a}, {questionBTxt, b}, {questionCTxt, c}}) {
      if (label) label->text = NumberText(value);
    }
  } else if (questionTxt) {
    questionTxt->text = fmt::format("{} + {} X {} =", NumberText(a), NumberText(b), NumberText(c));
  }
  const int right = Random::Int(0, static_cast<int>(answerItems.size()));
  for (int i = 0; i < std::ssize(answerItems); ++i) {
    if (!answerItems[i]) continue;
    if (i == right) {
      // mathAnswer must be set before Init, which asks CheckAnswer whether this value gets the
      // hinge.
      mathAnswer = a + b * c;
      answerItems[i]->Init(this, mathAnswer);
    } else {
      answerItems[i]->Init(this, (a + b) * c);  // Read from left to right; c > 1 keeps it apart.
    }
  }
}

// Nothing is drawn here: the signs are fixed as plus, then times, and only the numbers vary.
void MathProblemCreator::SetRandomSign() {
  if (questionTxt) {
    questionTxt->text = fmt::format("{} + {} X {} =", NumberText(a), NumberText(b), NumberText(c));
  }
}

void MathProblemCreator::SetMakeWrongAnswer() {
  // Each trap differs from those before it; there are 90 to draw from.
  for (size_t i = 0; i < wrong.size(); ++i) {
    // Candidates run from 0 to 89, so with a = 3 and b = 4 the traps lie between 22 and 111. Only
    // the entries before i are searched, as those from i on are not drawn yet. A trap may equal
    // the true result; FakeAnswer allows for that.
    const int extra = DrawIndex(90, [&](int candidate) {
      return std::find(wrong.begin(), wrong.begin() + i, a * b + 10 + candidate) !=
             wrong.begin() + i;
    });
    if (extra < 0) {
      LogError("{}: no trap is left to draw", name());
      wrong.resize(i);
      return;
    }
    wrong[i] = a * b + 10 + static_cast<float>(extra);
  }
}

void MathProblemCreator::MakeTraps() {
  const int boxes = static_cast<int>(answerItems.size());
  // Zero stands for a trap not drawn yet. A drawn one is at least 1 * 2 + 10 = 12, so the test in
  // the loop below draws the whole list just once.
  wrong.assign(std::max(boxes - 1, 0), 0);
  a = Draw(1, 10), b = Draw(2, 10), c = Draw(2, 10);
  SetRandomSign();
  const int right = Random::Int(0, boxes);
  size_t trap = 0;
  for (int i = 0; i < boxes; ++i) {
    if (i == right) {
      mathAnswer = a + b * c;
      answerItems[i]->Init(this, mathAnswer);
      continue;
    }
    if (!wrong.empty() && wrong[0] == 0) SetMakeWrongAnswer();
    // SetMakeWrongAnswer shortens the list when it runs out of values, so its size has to be
    // tested again before each use.
    if (trap >= wrong.size()) break;
    answerItems[i]->Init(this, wrong[trap++]);
  }
  FakeAnswer();
}

// Moves the win away from the true result. All hinges are cleared, then one box with a different
// number gets the hinge and its number becomes mathAnswer. With boxes 23, 40 and 77 for 3 + 4 X 5,
// the accepted answer becomes 40 or 77, and 23 is refused.
void MathProblemCreator::FakeAnswer() {
  for (const auto& box : answerItems) box->SetValue(ReadNumber(box->GetAnswer()), false);
  // Kept aside because mathAnswer is overwritten below, while the draw still has to leave out
  // every box that shows the true result.
  const float trueResult = mathAnswer;
  const int boxes = static_cast<int>(answerItems.size());
  const int k = DrawIndex(
      boxes, [&](int i) { return ReadNumber(answerItems[i]->GetAnswer()) == trueResult; });
  if (k < 0) {
    // Every box holds the true result: it keeps the hinge, so the board can still be won.
    LogError("{}: no box is left for the hinge", name());
    for (const auto& box : answerItems) box->SetValue(trueResult, true);
    return;
  }
  mathAnswer = ReadNumber(answerItems[k]->GetAnswer());
  answerItems[k]->SetValue(mathAnswer, true);
}

float MathProblemCreator::MakeWrongValue(int type, float a, float b) {
  switch (type) {
    case 0:
      return a * b;
    case 1:
      return a / b;
    case 2:
      return a * b + 1;
    case 3:
      return a / b + 1;
    default:
      return 0;
  }
}

// Fills the boxes with results of the wrong operation, then puts the true sum or product into one
// box and the hinge on another. The hinged box wins with the number it already shows.
void MathProblemCreator::MakeHingeSwap() {
  std::vector<float> candidates;
  float trueResult = 0;
  if (Global.currentGameID == 10033) {
    const float bigA = Draw(101, 1000), bigB = Draw(102, 1000);
    if (questionATxt) questionATxt->text = NumberText(bigA);
    if (questionBTxt) questionBTxt->text = NumberText(bigB);
    // The values lie from 50 below the product to 49 above it. The largest product, 999 * 999 =
    // 998001, is still exact in a float.
    for (int i = 0; i < 4; ++i) candidates.push_back(bigA * bigB + Draw(-50, 50));
    trueResult = bigA * bigB;
  } else {
    // bigX is built as a multiple of r so that the division comes out whole. With r = 3 and x = 4
    // the question is 12 + 3, the candidates are 36, 4, 37 and 5, and the true result is 15.
    const float r = Draw(2, 11), x = Draw(2, 10), bigX = r * x;
    if (questionTxt) questionTxt->text = fmt::format("{} + {} =", NumberText(bigX), NumberText(r));
    candidates = {bigX * r, bigX / r, bigX * r + 1, bigX / r + 1};
    trueResult = bigX + r;
  }

  int filled = 0;
  for (const auto& box : answerItems) {
    if (candidates.empty()) {
      LogError("{}: {} answerItems, but only four values to show", name(), answerItems.size());
      break;
    }
    const auto pick = candidates.begin() + Random::Int(0, static_cast<int>(candidates.size()));
    box->Init(this, *pick);
    // Each candidate is removed once shown, so the boxes use up the list and none is handed out
    // twice.
    candidates.erase(pick);
    ++filled;
  }
  if (filled < 2) {
    LogError("{}: oPoHinge needs two boxes or more", name());
    return;
  }
  const int p = Random::Int(0, filled), q = Random::Int(0, filled - 1);
  // q + 1 lies between 1 and filled - 1, so the step from p never comes round to p again. With 4
  // boxes, p = 3 and q = 1 give t = 5 % 4 = 1.
  const int t = (p + q + 1) % filled;
  answerItems[t]->SetValue(trueResult, false);
  // Box p still shows its own candidate, because the true result went into t and t differs from p.
  mathAnswer = ReadNumber(answerItems[p]->GetAnswer());
  answerItems[p]->SetValue(mathAnswer, true);
}

void MathProblemCreator::MakeCompare() {
  // Saved before the player can drag the key, so that InitKeyPosition has a place to return it to.
  if (key) initKeyPos = key->transform().anchoredPosition;
  // The first digit is never 0, so the three digits always read as a three-digit number.
  a = Draw(1, 10), b = Draw(0, 10), c = Draw(0, 10);
  const std::string digits = NumberText(a) + NumberText(b) + NumberText(c);
  if (Global.isDebug) Log("-- key at {}, {}; digits {}", initKeyPos.x, initKeyPos.y, digits);
  MakeQuestion(digits);
}

// Takes one digit out of the number and words that as a subtraction. For 472 with the 7 removed
// the question reads "472 - 7 = ", and the accepted answer is 42, what is left of the digits, not
// 465.
void MathProblemCreator::MakeQuestion(const std::string& digits) {
  if (digits.size() < 2 || !std::ranges::all_of(digits, ::isdigit)) {
    LogError("{}: MakeQuestion needs two digits or more, not \"{}\"", name(), digits);
    return;
  }
  // Only the first three digits can be removed; a shorter text limits the draw to its own length.
  const int i = Random::Int(0, 3 <= std::ssize(digits) ? 3 : static_cast<int>(digits.size()));
  const char removed = digits[i];
  if (questionTxt) questionTxt->text = fmt::format("{} - {} = ", digits, removed);
  std::string correct = digits;
  correct.erase(i, 1);
  CreateMultipleChoices(correct, digits, removed);
}

void MathProblemCreator::CreateMultipleChoices(const std::string& correct,
                                               const std::string& digits, char removed) {
  const auto isNumber = [](const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, ::isdigit);
  };
  if (!isNumber(correct) || !isNumber(digits) || !std::isdigit(removed)) {
    LogError("{}: CreateMultipleChoices needs digits, not \"{}\", \"{}\" and '{}'", name(), correct,
             digits, removed);
    return;
  }
  const int boxes = static_cast<int>(answerItems.size());
  const int r = Random::Int(0, boxes);
  // The subtraction goes into a box other than r, so the accepted number and the arithmetic one
  // stand side by side.
  const int s = DrawIndex(boxes, [r](int i) { return i == r; });
  if (s < 0) LogError("{}: no box is left for the subtraction", name());
  const float r1 = Draw(1, 1000);
  float r2 = r1;
  while (r2 == r1) r2 = Draw(1, 1000);

  mathAnswer = ReadNumber(correct);
  std::vector<float> others{r1, r2};
  for (int i = 0; i < boxes; ++i) {
    float value = 0;
    if (i == r) {
      value = mathAnswer;
    } else if (i == s) {
      // Subtracting '0' turns the character into its value: 472 and '7' give 465.
      value = ReadNumber(digits) - static_cast<float>(removed - '0');
    } else if (!others.empty()) {
      value = others.front();
      others.erase(others.begin());
    } else {
      LogError("{}: more answerItems than values to show", name());
      break;
    }
    // SetValue does not set the target as Init does, so it is set here; without it ReportAnswer
    // would have no creator to ask. Each filled box shows its hinge, so the hinge gives no hint in
    // this kind.
    answerItems[i]->target = this;
    answerItems[i]->SetValue(value, true);
  }
}

void MathProblemItem::Describe(Type<MathProblemItem>& type) {
  using Self = MathProblemItem;
  type.Field("answerTxt", &Self::answerTxt).Required();
  type.Field("hinges", &Self::hinges).Required();
  type.Field("catTrigerPos", &Self::catTrigerPos).Required();
  type.Field("timeMoverObj", &Self::timeMoverObj);
  type.Field("catWaitingPos", &Self::catWaitingPos).Required();
  type.Field("catPusher", &Self::catPusher).Required();
  type.Field("cat", &Self::cat).Required();
  type.Field("moveCatImg", &Self::moveCatImg);
  type.Field("correctTargetKey", &Self::correctTargetKey);
  type.Field("wrongTargetKey", &Self::wrongTargetKey);
  type.Field("isResult", &Self::isResult);
  type.Field("escapeEft", &Self::escapeEft);
  type.Message("ReportAnswer", &Self::ReportAnswer);
  type.Check([](Self& self) {
    // ReportAnswer uses this component without testing for it, so an object that lacks it is
    // refused here.
    if (self.timeMoverObj && !self.timeMoverObj->GetComponent<ObjectLimitTimeMover>()) {
      throw Error("timeMoverObj needs an ObjectLimitTimeMover");
    }
    // The cat settles once this point has sunk to the waiting place; above the pivot it never
    // would, as the cat only ever halves its way there.
    if (self.catTrigerPos->transform().position().y >= self.cat->transform().position().y) {
      throw Error("catTrigerPos must lie below the cat's pivot");
    }
  });
}

// The hinge reflects the creator's mathAnswer at this moment. If that changes later, the hinge has
// to be set again through SetValue.
void MathProblemItem::Init(MathProblemCreator* creator, float val) {
  target = creator;
  SetValue(val, creator->CheckAnswer(val));
}

// The label text is the only store of the value, and the object takes the same text as its name,
// so both change together.
void MathProblemItem::SetValue(float val, bool is_hinge) {
  answerTxt->text = NumberText(val);
  object().SetName(answerTxt->text);
  hinges->SetActive(is_hinge);
}

std::string MathProblemItem::GetAnswer() const { return answerTxt->text; }

// Blocks the screen, settles whether the answer is right and starts the cat moving. The result
// itself waits for Settle.
void MathProblemItem::ReportAnswer() {
  cat->sprite = moveCatImg;
  cat->transform().SetSize(kMovingCatSize);
  CurrentGame()->ScreenBlock();

  isCorrect = !IsHardGame() && target && target->CheckAnswer(ReadNumber(GetAnswer()));
  // On a right answer the pusher is stopped, so it can no longer force the cat down to its own
  // height while Settle moves it.
  if (isCorrect) catPusher->SetEnabled(false);
  if (timeMoverObj) {
    timeMoverObj->GetComponent<ObjectLimitTimeMover>()->failState = isCorrect ? "timeout" : "wrong";
  }
  // A second report does not start a second loop, which would halve the cat's way twice a frame.
  if (!hasMove_) StartMoveChecker();
}

void MathProblemItem::StartMoveChecker() {
  hasMove_ = true;
  coMove = StartRoutine(Settle());
}

// Takes up the move again when the box is enabled after a report. The old routine is stopped first
// so that only one moves the cat.
void MathProblemItem::OnEnable() {
  if (!hasMove_) return;
  coMove.Stop();
  coMove = StartRoutine(Settle());
}

Routine MathProblemItem::Settle() {
  while (true) {
    co_await EndOfFrame();
    if (!cat || !catWaitingPos || !catTrigerPos) co_return;
    const Vec2 waiting = catWaitingPos->transform().position();
    // Each frame covers half of what is left: a distance of 80 becomes 40, then 20, then 10.
    cat->transform().SetPosition((cat->transform().position() + waiting) / 2.0f);
    // If the point rides 30 below the pivot and the cat starts 80 above the waiting place, it is
    // still 10 above after the first step and 10 below after the second, which settles it. Once
    // isClosed is set, a restarted loop only goes on easing the cat and reports nothing more.
    if (catTrigerPos->transform().position().y - waiting.y > 0 || isClosed) continue;
    isClosed = true;
    // An empty key is skipped. A wrong answer does no more than fire its key here, while a right
    // one also pauses the game and reports the win.
    const std::string& key = isCorrect ? correctTargetKey : wrongTargetKey;
    if (!key.empty()) FireKey(object(), key);
    if (isCorrect) {
      CurrentGame()->SetGamePause(true);
      CurrentGame()->MathResult(true);
    }
    co_return;
  }
}

void CatPusher::Describe(Type<CatPusher>& type) {
  type.Field("targetCat", &CatPusher::targetCat).Required();
  type.Field("pushedCatImg", &CatPusher::pushedCatImg);
}

void CatPusher::OnUpdate() {
  // Without a cat its own position stands in, so that nothing is read through an empty reference
  // before the test below.
  const Vec2 own = transform().position(), at = targetCat ? targetCat->transform().position() : own;
  if (!targetCat || own.y >= at.y) return;
  // Runs every frame in which the pusher is lower than the cat. The cat takes the pusher's height
  // and keeps its own x.
  targetCat->transform().SetPosition({at.x, own.y});
  // The picture and size change on the first push only; later frames just move the cat.
  if (std::exchange(isPushed, true)) return;
  targetCat->sprite = pushedCatImg;
  targetCat->transform().SetSize(kPushedCatSize);
}

}  // namespace ww
