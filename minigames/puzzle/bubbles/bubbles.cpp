/*
 * Runs two small games out of engine components. In the first, NumberCountGame spawns numbered
 * bubbles on its first update; each finds a free spot, takes a tap and hands its number back, to
 * be compared with `sequence`, the number expected next. A bubble removed at the end of its clip
 * can bring up the next number. In the second, Bastketball3ButtonGame draws an answer, shows it on
 * the wheels and takes one shot a round, while clip messages relayed by
 * Bastketball3ButtonGameGaolSetter carry it to the next round. Both report their result to the
 * current GameSceneManager.
 */
#include "minigames/puzzle/bubbles/bubbles.h"

#include <algorithm>
#include <charconv>

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/polling.h"
#include "minigames/puzzle/placing.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kShots = 5;

// A state asked for while the animator's object is inactive in the tree is dropped, not kept for
// later.
void Play(const Ref<Animator>& animator, std::string_view state) {
  if (animator && animator->object().IsActiveInTree()) animator->Play(state);
}

void Show(const Ref<Object>& object, bool isOn) {
  if (object) object->SetActive(isOn);
}

bool IsBlocked() {
  const Ref<GameSceneManager> game = CurrentGame();
  return game && game->IsScreenBlocked();
}

}  // namespace

WW_COMPONENT(NumberCountGameItemSetter);
WW_COMPONENT(NumberCountGame);
WW_COMPONENT(Bastketball3ButtonGameGaolSetter);
WW_COMPONENT(Bastketball3ButtonGame);

void NumberCountGameItemSetter::Describe(Type<NumberCountGameItemSetter>& type) {
  using Self = NumberCountGameItemSetter;
  type.Field("body", &Self::body);
  type.Field("numberTxt", &Self::numberTxt).Required();
  type.Message("ClickedNumber", &Self::ClickedNumber);
  type.Message("FinishedAni", &Self::FinishedAni);
}

void NumberCountGameItemSetter::Hittable(bool isOn) {
  if (const Ref<Image> image = GetComponent<Image>()) image->takesHits = isOn;
}

// The bubble takes no hits until FindPosition has settled it, so it cannot be tapped while it
// still jumps about. `body` must be set before this call, since the position and the overlap test
// both come from it.
void NumberCountGameItemSetter::Init(int number) {
  if (numberTxt) numberTxt->text = ToText(number);
  Hittable(false);
  object().SetActive(true);
  if (body) transform().SetPosition(body->GenRandomPosition());
  StartRoutine(FindPosition());
}

Routine NumberCountGameItemSetter::FindPosition() {
  // One new random spot is tried a frame, with no limit on the tries, so the area between the
  // corners must have room for all bubbles on screen.
  while (body && body->IsOverlapPosition(object())) {
    co_await EndOfFrame();
    // Other code has run during the wait, so `body` is tested again before use.
    if (!body) co_return;
    transform().SetPosition(body->GenRandomPosition());
  }
  Play(GetComponent<Animator>(), "Start");
  Hittable(true);
}

int NumberCountGameItemSetter::GetNumber() const {
  if (!numberTxt || numberTxt->text.empty()) return 0;
  const std::string& text = numberTxt->text;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number that fits an int: "12" gives 12, "12a" or an overflow gives 0.
  // As `sequence` counts up from 1, a 0 is judged a wrong tap.
  return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

void NumberCountGameItemSetter::ClickedNumber() {
  if (isTapped_ || IsBlocked()) return;
  // Keeps a second tap during the "End" clip from sending the number twice.
  isTapped_ = true;
  Hittable(false);
  Play(GetComponent<Animator>(), "End");
  PlaySfx(SoundCode::SFX_2);
  if (body) body->Tapped(GetNumber());
}

void NumberCountGameItemSetter::FinishedAni() {
  if (body) body->RemoveItem(object());
}

void NumberCountGame::Describe(Type<NumberCountGame>& type) {
  using Self = NumberCountGame;
  type.Field("targetCount", &Self::targetCount);
  type.Field("isOverCreate", &Self::isOverCreate);
  type.Field("topLeft", &Self::topLeft).Required();
  type.Field("botRight", &Self::botRight).Required();
  type.Field("prefItems", &Self::prefItems).Required();
  type.Field("defaultCount", &Self::defaultCount);
  type.Check([](Self& self) {
    if (self.prefItems.size() != 3) throw Error("prefItems needs the three bubble looks");
    for (const Ref<Object>& item : self.prefItems) {
      if (!item->GetComponent<NumberCountGameItemSetter>()) {
        throw Error("the bubble {} has no NumberCountGameItemSetter", item->name());
      }
      CheckStates(*item, {"Start", "End"});
    }
    if (self.defaultCount < 1 || self.targetCount < self.defaultCount) {
      throw Error("it needs 1 <= defaultCount <= targetCount");
    }
  });
}

void NumberCountGame::OnUpdate() {
  if (std::exchange(isSetUp_, true)) return;
  itemCount = 0;
  for (int number = 1; number <= defaultCount; ++number) CreateItem(number);
  // CreateItem counts only the bubbles it really made, so the total is set outright. RemoveItem
  // takes itemCount + 1 as the next number, which is 11 after a start with 10.
  itemCount = defaultCount;
  sequence = 1;
}

void NumberCountGame::CreateItem(int number) {
  const int r = Random::Int(0, 100);
  // The upper bound of Random::Int is exclusive, so r runs from 0 to 99 and the three looks get
  // 60, 30 and 10 chances in 100.
  const Ref<Object>& look = prefItems[r < 60 ? 0 : r < 90 ? 1 : 2];
  if (!look) return;
  const Ref<Object> copy = PlaceCopy(*look, Vec2(0));
  copy->SetName(fmt::format("Bubble{}", number));
  // Bubbles never lie on each other, so their drawing order shows nothing; shuffled, it does not
  // hand the count to a player who taps everything in that order.
  const int slot = Random::Int(0, static_cast<int>(items.size()) + 1);
  // A slot equal to the list's size leaves the copy where it was placed. The parents must match
  // because a sibling index has meaning only among the children of one parent.
  if (slot < static_cast<int>(items.size()) && items[slot] &&
      items[slot]->parent() == copy->parent()) {
    copy->SetSiblingIndex(items[slot]->siblingIndex());
  }
  const Ref<NumberCountGameItemSetter> bubble = copy->GetComponent<NumberCountGameItemSetter>();
  // Init asks `body` for a position, so it is set first. The copy may already be in `items`, since
  // IsOverlapPosition skips the bubble it is asked about.
  bubble->body = this;
  items.push_back(copy);
  bubble->Init(number);
  ++itemCount;
}

Vec2 NumberCountGame::GenRandomPosition() const {
  const Vec2 a = topLeft->transform().position(), b = botRight->transform().position();
  return {Random::Float(a.x, b.x), Random::Float(a.y, b.y)};
}

bool NumberCountGame::IsOverlapPosition(const Object& target) const {
  const Vec2 at = target.transform().position();
  const float width = target.transform().size().x;
  return std::ranges::any_of(items, [&](const Ref<Object>& other) {
    if (!other || other.get() == &target) return false;
    // Bubbles are measured as circles: widths of 100 and 60 give a reach of 80, so centres 79
    // apart overlap and centres 80 apart do not.
    const float reach = (width + other->transform().size().x) / 2;
    return glm::distance(other->transform().position(), at) < reach;
  });
}

void NumberCountGame::Tapped(int number) {
  if (isAnswered_) return;
  if (!IsCorrect(number)) {
    isAnswered_ = true;
    if (const Ref<GameSceneManager> game = CurrentGame()) game->CustomResult(false);
    return;
  }
  // Must come before the increment, as it compares the number just tapped. With a target of 20,
  // moving it after would make the tap on 19 win.
  ClearCheck();
  ++sequence;
}

void NumberCountGame::ClearCheck() {
  if (isAnswered_ || sequence != targetCount) return;
  isAnswered_ = true;
  if (const Ref<GameSceneManager> game = CurrentGame()) game->CustomResult(true);
}

void NumberCountGame::RemoveItem(const Object& target) {
  const auto found =
      std::ranges::find_if(items, [&](const Ref<Object>& item) { return item.get() == &target; });
  if (found == items.end()) return;
  // The old bubble leaves the list before a new one is made, so its place on screen is free for
  // the newcomer.
  items.erase(found);
  ++removed_;
  const_cast<Object&>(target).Destroy();
  // removed_ already includes this bubble. With targetCount 20 and defaultCount 10, removals 1 to
  // 10 raise the numbers 11 to 20 and the eleventh raises none, unless isOverCreate lifts the
  // limit.
  if (isOverCreate || targetCount - defaultCount >= removed_) CreateItem(itemCount + 1);
}

void Bastketball3ButtonGameGaolSetter::Describe(Type<Bastketball3ButtonGameGaolSetter>& type) {
  using Self = Bastketball3ButtonGameGaolSetter;
  type.Field("body", &Self::body).Required();
  type.Message("RandomGoal", &Self::RandomGoal);
  type.Message("MoveEnd", &Self::MoveEnd);
  type.Message("SetComplete", &Self::SetComplete);
}

void Bastketball3ButtonGameGaolSetter::RandomGoal() {
  if (body) body->RandomGoal();
}

void Bastketball3ButtonGameGaolSetter::MoveEnd() {
  if (body) body->SetGame();
}

void Bastketball3ButtonGameGaolSetter::SetComplete() {
  // Shoot clears this flag and takes no further shot until it is set again.
  if (body) body->setComplete = true;
}

void Bastketball3ButtonGame::Describe(Type<Bastketball3ButtonGame>& type) {
  using Self = Bastketball3ButtonGame;
  type.Field("btnLeft", &Self::btnLeft).Required();
  type.Field("btnCenter", &Self::btnCenter).Required();
  type.Field("btnRight", &Self::btnRight).Required();
  type.Field("leftWheel", &Self::leftWheel).Required();
  type.Field("rightWheel", &Self::rightWheel).Required();
  type.Field("imgLeft", &Self::imgLeft);
  type.Field("imgRight", &Self::imgRight);
  type.Field("imgStop", &Self::imgStop);
  type.Field("imgBrake", &Self::imgBrake);
  type.Field("goalMove", &Self::goalMove).Required();
  type.Field("goalOut", &Self::goalOut).Required();
  type.Field("ballCounts", &Self::ballCounts);
  type.Field("offCountColor", &Self::offCountColor);
  type.Message("ClickedBtnLeft", &Self::ClickedBtnLeft);
  type.Message("ClickedBtnCenter", &Self::ClickedBtnCenter);
  type.Message("ClickedBtnRight", &Self::ClickedBtnRight);
  type.Message("RandomGoal", &Self::RandomGoal);
  type.Message("SetGame", &Self::SetGame);
  type.Check([](Self& self) {
    CheckStates(self.goalMove->object(),
                {"Set", "Left", "Center", "Right", "LeftGoal", "CenterGoal", "RightGoal"});
    CheckStates(self.goalOut->object(), {"Left", "Center", "Right", "Hide"});
    if (self.ballCounts.size() != kShots) throw Error("ballCounts needs one counter a shot");
  });
}

void Bastketball3ButtonGame::OnUpdate() {
  if (std::exchange(isSetUp_, true)) return;
  // The first round needs no clip: an answer is drawn, SetGame raises gameSequence from 0 to 1,
  // and shooting is open at once.
  RandomGoal();
  SetGame();
  setComplete = true;
}

void Bastketball3ButtonGame::RandomGoal() {
  const auto wheels = [&](const Sprite& left, const Sprite& right) {
    if (leftWheel) leftWheel->sprite = left;
    if (rightWheel) rightWheel->sprite = right;
  };
  if (gameSequence >= kShots) {
    correctBtn = 1;
    return wheels(imgBrake, imgBrake);
  }
  // Adding 1 or 2 modulo 3 cannot land on the same side, so this draw never repeats the previous
  // answer: from 1 it goes to 2 or 0.
  correctBtn = (correctBtn + Random::Int(1, 3)) % 3;
  if (correctBtn == 0) return wheels(imgLeft, imgLeft);
  if (correctBtn == 2) return wheels(imgRight, imgRight);
  // Equal left or right pictures mean that side. For the centre, each of the five pairs is mixed,
  // so one wheel turned left or right does not settle the answer.
  switch (Random::Int(0, 5)) {
    case 0:
      return wheels(imgLeft, imgRight);
    case 1:
      return wheels(imgLeft, imgStop);
    case 2:
      return wheels(imgRight, imgLeft);
    case 3:
      return wheels(imgRight, imgStop);
    default:
      return wheels(imgStop, imgLeft);
  }
}

void Bastketball3ButtonGame::SetGame() {
  if (isReported_) return;
  ++gameSequence;
  // A miss is reported here and not in Shoot, so that its clips can play first. gameSequence has
  // already moved on: a miss on the fourth shot arrives as 5 and gives "BrakeOut", as does any
  // miss with the centre as the answer.
  if (isGameOver) {
    isReported_ = true;
    const bool isBrake = gameSequence > 4 || correctBtn == 1;
    if (const Ref<GameSceneManager> game = CurrentGame())
      game->CustomResult_GameOver(isBrake ? "BrakeOut" : "WhereToGo");
    return;
  }
  SetGameInit();
  // Reaching 6 means five hits in a row. SetGameInit has left the buttons hidden, and the loop
  // below still lights the last counter.
  if (gameSequence > kShots) {
    isReported_ = true;
    if (const Ref<GameSceneManager> game = CurrentGame()) game->CustomResult(true);
  }
  // Counters turn white for finished shots: none at gameSequence 1, the first two at 3, all five
  // at 6.
  for (int i = 0; i < static_cast<int>(ballCounts.size()); ++i) {
    if (ballCounts[i])
      ballCounts[i]->color = i < gameSequence - 1 ? Color{1, 1, 1, 1} : offCountColor;
  }
}

void Bastketball3ButtonGame::SetGameInit() {
  if (gameSequence > kShots) return;
  ShowButtons(true);
  if (gameSequence > 1) Play(goalMove, "Set");
}

void Bastketball3ButtonGame::ShowButtons(bool isOn) {
  for (const Ref<Object>& button : {btnLeft, btnCenter, btnRight}) Show(button, isOn);
}

void Bastketball3ButtonGame::Shoot(int side) {
  if (!setComplete || isReported_ || IsBlocked()) return;
  setComplete = false;
  static constexpr std::array<const char*, 3> kSides{"Left", "Center", "Right"};
  const bool isRight = side == correctBtn;
  // The goal moves to the answer's side either way. With answer 2 and press 0, goalMove plays
  // "Right" while the ball plays "Left"; with press 2, goalMove plays "RightGoal" and the ball is
  // hidden.
  if (isRight) {
    Play(goalMove, fmt::format("{}Goal", kSides[side]));
    Play(goalOut, "Hide");
  } else {
    Play(goalMove, kSides[correctBtn]);
    Play(goalOut, kSides[side]);
  }
  isGameOver = !isRight;
  ShowButtons(false);
  PlaySfx(SoundCode::SFX_2);
}

}  // namespace ww
