/*
 * Runs two weightlifting games that share WeightliftingGame, which plays an animator state and
 * reports the result. In the first, WeightliftingGameObj turns drags into a gradual stretch of
 * skin pieces and calls PlayClear when the first piece is nearly at its maximum. In the second,
 * CustomH72Stage moves a pair of plates under one or two fingers and records which sides are held.
 * A plate's CustomH72Babel reads those flags when it touches the catch zone: with both held the
 * pair is taken and the next one rises, with one held that side fails. The last pair starts the
 * clear sequence.
 */
#include "minigames/action/weights/weightlifting.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "kit/drops/obj_pick_controller.h"
#include "kit/polling.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr float kStepShare = 0.1f;    // Of the way to the target scale, at each drag step.
constexpr float kFollowShare = 0.2f;  // Of the way from the reference point to the finger.
constexpr float kFullSize = 0.02f;    // Distance of the scale from the maximum that counts as full.
constexpr int kLastPicture = 2;
constexpr float kNextPairDelay = 0.6f;  // While the taken pair shows on the bar.
constexpr float kRiseSeconds = 0.4f;    // Of the next pair, from its pegs to the front.

// Plates know the zone by its object name alone, so the scene's object has to carry exactly this
// name.
constexpr std::string_view kCatchZone = "Check";

// Outside the game scene, where the stage is only looked at, nothing is blocked and nobody hears.
bool IsBlocked() {
  const auto game = CurrentGame();
  return game && game->IsScreenBlocked();
}

void TellGame(bool isCorrect) {
  if (const auto game = CurrentGame()) game->CustomResult(isCorrect);
}

// The red, yellow and green handlers all end here, so the game gets the same result name for each
// colour.
void ReportBabel() {
  if (const auto game = CurrentGame()) game->CustomResult_GameOver("RedBabel");
}

void SetScale(const Ref<Object>& piece, Vec3 scale) {
  if (piece) piece->transform().scale = Vec2(scale);
}

Vec3 ScaleOf(const Ref<Object>& piece) {
  // The stored scale has no z, so 1 is filled in. That z counts in the distance test of Stretch,
  // so upSkinMax needs a z close to 1 for the clear to be reached.
  return piece ? Vec3(piece->transform().scale, 1) : Vec3(1);
}

void StepScale(const Ref<Object>& piece, Vec3 target) {
  // Each step covers a tenth of what is left: from 1 towards 2 it goes 1.1, 1.19, 1.271. The
  // target is approached but not met, which is why fullness is tested with kFullSize.
  if (piece) SetScale(piece, ScaleOf(piece) + (target - ScaleOf(piece)) * kStepShare);
}

// An index past the end gives an empty reference, which SetScale and StepScale skip. The static
// object lets the function return a reference in that case too.
const Ref<Object>& Entry(const Objects& objects, size_t i) {
  static const Ref<Object> none;
  return i < objects.size() ? objects[i] : none;
}

}  // namespace

WW_COMPONENT(WeightliftingGame);
WW_COMPONENT(WeightliftingGameObj);
WW_COMPONENT(CustomH72Stage);
WW_COMPONENT(CustomH72Babel);

void WeightliftingGame::Describe(Type<WeightliftingGame>& type) {
  using Self = WeightliftingGame;
  type.Field("gameAnimator", &Self::gameAnimator).Required();
  type.Field("isGetState", &Self::isGetState);
  type.Message("PlayLeftOut", &Self::PlayLeftOut);
  type.Message("PlayRightOut", &Self::PlayRightOut);
  type.Message("PlayClear", &Self::PlayClear);
  type.Message("HardLeftOut", &Self::HardLeftOut);
  type.Message("HardRightOut", &Self::HardRightOut);
  type.Message("LeftRedBabel", &Self::LeftRedBabel);
  type.Message("RightRedBabel", &Self::RightRedBabel);
  type.Message("LeftYellowBabel", &Self::LeftYellowBabel);
  type.Message("RightYellowBabel", &Self::RightYellowBabel);
  type.Message("LeftGreenBabel", &Self::LeftGreenBabel);
  type.Message("RightGreenBabel", &Self::RightGreenBabel);
  type.Message("EnableAnimator", &Self::EnableAnimator);
  // Only Clear has to exist from the start; Play tests the other states when they are asked for.
  type.Check([](Self& self) { CheckStates(self.gameAnimator->object(), {"Clear"}); });
}

// A missing state is logged and the pose stays. The callers report their result after this either
// way, so the game still hears of it.
void WeightliftingGame::Play(std::string_view state) {
  if (!gameAnimator) return;
  if (!gameAnimator->HasState(state)) {
    LogError("the weightlifter's animator has no state {} at {}", state, Where());
    return;
  }
  gameAnimator->Play(state, 0.0f);
}

void WeightliftingGame::PlayLeftOut() {
  Play("LeftOut");
  TellGame(false);
}
void WeightliftingGame::PlayRightOut() {
  Play("RightOut");
  TellGame(false);
}
void WeightliftingGame::PlayClear() {
  Play("Clear");
  TellGame(true);
}
void WeightliftingGame::HardLeftOut() {
  Play("HardLeftOut");
  TellGame(false);
}
void WeightliftingGame::HardRightOut() {
  Play("HardRightOut");
  TellGame(false);
}
void WeightliftingGame::LeftRedBabel() {
  Play("LeftRedBabel");
  ReportBabel();
}
void WeightliftingGame::RightRedBabel() {
  Play("RightRedBabel");
  ReportBabel();
}
void WeightliftingGame::LeftYellowBabel() {
  Play("LeftYellowBabel");
  ReportBabel();
}
void WeightliftingGame::RightYellowBabel() {
  Play("RightYellowBabel");
  ReportBabel();
}
void WeightliftingGame::LeftGreenBabel() {
  Play("LeftGreenBabel");
  ReportBabel();
}
void WeightliftingGame::RightGreenBabel() {
  Play("RightGreenBabel");
  ReportBabel();
}

// isGetState follows the animator's switch, so change the animator through here to keep the two in
// step.
void WeightliftingGame::EnableAnimator(bool chk) {
  if (gameAnimator) gameAnimator->SetEnabled(chk);
  isGetState = chk;
}

void WeightliftingGameObj::Describe(Type<WeightliftingGameObj>& type) {
  using Self = WeightliftingGameObj;
  type.Field("body", &Self::body).Required();
  type.Field("upSkinObjs", &Self::upSkinObjs);
  type.Field("upLineObjs", &Self::upLineObjs);
  type.Field("upSkinMin", &Self::upSkinMin);
  type.Field("upSkinMax", &Self::upSkinMax);
  type.Field("upLineOffset", &Self::upLineOffset);
  type.Field("downSkinObjs", &Self::downSkinObjs);
  type.Field("downLineObjs", &Self::downLineObjs);
  type.Field("downSkinMin", &Self::downSkinMin);
  type.Field("downSkinMax", &Self::downSkinMax);
  type.Field("downLineOffset", &Self::downLineOffset);
  type.Field("decoLineObjs", &Self::decoLineObjs);
  type.Field("isLeftOn", &Self::isLeftOn);
  type.Field("startPos", &Self::startPos);
  type.Check(&Self::Check);
}

void WeightliftingGameObj::Check() const {
  // At least one upper piece is needed, because Stretch measures progress on the front one.
  CheckEntries("upSkinObjs", upSkinObjs, 1);
  for (const Objects* list : {&upLineObjs, &downSkinObjs, &downLineObjs}) {
    if (list->size() != upSkinObjs.size()) {
      throw Error("the outlines and lower pieces need one entry for each upper piece");
    }
  }
  // The difference is the divisor of the line opacity in Stretch.
  if (upSkinMax.x == upSkinMin.x) throw Error("upSkinMax.x must differ from upSkinMin.x");
  for (const Ref<Object>& line : decoLineObjs) {
    if (!line || !line->First<Graphic>()) throw Error("each decoration line needs a picture");
  }
}

void WeightliftingGameObj::OnStart() {
  // All pieces start at their minimum and the lines invisible, which is what the opacity formula
  // in Stretch gives for that size.
  for (size_t i = 0; i < upSkinObjs.size(); ++i) {
    SetScale(upSkinObjs[i], upSkinMin);
    SetScale(Entry(downSkinObjs, i), downSkinMin);
    SetScale(Entry(upLineObjs, i), upSkinMin + upLineOffset);
    SetScale(Entry(downLineObjs, i), downSkinMin + downLineOffset);
  }
  SetDecoOpacity(0);
}

void WeightliftingGameObj::OnBeginDrag(const PointerEvent&) {
  // The reference point starts at the object's own position, not at the finger, so the first
  // direction is measured from the object.
  startPos = Vec3(transform().position(), 0);
  if (!IsBlocked()) PlayTouchSound();
}

void WeightliftingGameObj::OnDrag(const PointerEvent& event) { Stretch(event.position); }

void WeightliftingGameObj::OnEndDrag(const PointerEvent&) {
  if (!IsBlocked()) PlayTouchSound();
}

void WeightliftingGameObj::Stretch(Vec2 pointer) {
  if (IsBlocked()) return;
  const float dx = pointer.x - startPos.x;
  const float dy = pointer.y - startPos.y;
  // The screen's y grows upward, so down is dy <= 0.
  const bool isGrow = isLeftOn ? dx < 0 && dy <= 0 : dx > 0 && dy <= 0;
  const bool isShrink = isLeftOn ? dx > 0 && dy >= 0 : dx <= 0 && dy >= 0;
  if (isGrow) {
    StepTowards(upSkinMax, downSkinMax);
  } else if (isShrink) {
    StepTowards(upSkinMin, downSkinMin);
  }
  // The reference point trails the finger: from 100 with the finger at 200 it moves to 120, then
  // to 136. A finger that turns back is therefore read as reversing once it passes this point, not
  // at once.
  startPos += (Vec3(pointer, 0) - startPos) * kFollowShare;

  const Vec3 first = ScaleOf(upSkinObjs.front());
  // Progress of the first piece stands for all of them: with a minimum of 0.5 and a maximum of 1,
  // a scale of 0.6 gives an opacity of 0.2.
  SetDecoOpacity((first.x - upSkinMin.x) / (upSkinMax.x - upSkinMin.x));
  if (glm::distance(first, upSkinMax) < kFullSize && body) body->PlayClear();
}

void WeightliftingGameObj::StepTowards(Vec3 up, Vec3 down) {
  for (size_t i = 0; i < upSkinObjs.size(); ++i) {
    StepScale(upSkinObjs[i], up);
    StepScale(Entry(downSkinObjs, i), down);
    // Outlines aim at the same target plus their fixed offset, so the gap to the skin stays the
    // same while both move by equal shares.
    StepScale(Entry(upLineObjs, i), up + upLineOffset);
    StepScale(Entry(downLineObjs, i), down + downLineOffset);
  }
}

void WeightliftingGameObj::SetDecoOpacity(float alpha) {
  for (const Ref<Object>& line : decoLineObjs) {
    if (!line) continue;
    if (Graphic* picture = line->First<Graphic>()) picture->color.a = alpha;
  }
}

void TwoFingerRaycast::SetUp() {
  if (const Ref<Canvas> found = FindComponent<Canvas>()) canvas = &found->object();
}

Objects TwoFingerRaycast::Under(Vec2 point) { return ObjPickController::ShotRaycast_All(point); }

void CustomH72Stage::Describe(Type<CustomH72Stage>& type) {
  using Self = CustomH72Stage;
  type.Field("game", &Self::game).Required();
  type.Field("leftOutOn", &Self::leftOutOn).Required();
  type.Field("rightOutOn", &Self::rightOutOn).Required();
  type.Field("manBodyBad", &Self::manBodyBad).Required();
  type.Field("manBodyGood", &Self::manBodyGood).Required();
  type.Field("leftBabel", &Self::leftBabel);
  type.Field("rightBabel", &Self::rightBabel);
  type.Field("babelLeft", &Self::babelLeft);
  type.Field("babelRight", &Self::babelRight);
  type.Field("babelCount", &Self::babelCount);
  type.Field("babelAnimation", &Self::babelAnimation);
  type.Message("CheckBabelObject", &Self::CheckBabelObject);
  type.Message("PlayBabelAnimation", &Self::PlayBabelAnimation);
  type.Message("LeftHandFailed", &Self::LeftHandFailed);
  type.Message("RightHandFailed", &Self::RightHandFailed);
  type.Message("SetIsLeft", &Self::SetIsLeft);
  type.Message("SetIsRight", &Self::SetIsRight);
  type.Check(&Self::Check);
}

void CustomH72Stage::Check() const {
  CheckEntries("leftBabel", leftBabel, 1);
  CheckEntries("rightBabel", rightBabel, 1);
  // One index serves both lists and CheckBabelObject shortens them together, so they have to start
  // out equally long.
  if (leftBabel.size() != rightBabel.size()) throw Error("the plates must come in pairs");
  if (babelCount < 0 || static_cast<size_t>(babelCount) >= leftBabel.size()) {
    throw Error("babelCount must index a pair");
  }
  // ShowBabelAnimation uses indexes up to kLastPicture, so the list needs one entry more than that
  // number.
  CheckEntries("babelAnimation", babelAnimation, kLastPicture + 1);
}

Object* CustomH72Stage::Current(const Objects& plates) const {
  if (!IsValidIndex(*this, babelCount, plates.size())) return nullptr;
  // Taken pairs are erased from the front of the lists, so an unchanged index already names the
  // next pair.
  return plates[babelCount].get();
}

void CustomH72Stage::OnStart() {
  raycast.SetUp();
  // The left plate's height is kept as the front height for both sides; BringNextPair lifts later
  // pairs to it.
  if (Object* front = Current(leftBabel)) frontHeight_ = front->transform().position().y;
}

void CustomH72Stage::OnUpdate() {
  // Once the last pair is taken no plate is left for the fingers that are still down.
  if (leftBabel.empty() || rightBabel.empty()) return;
  // A press on the hint panel or a popup is not a finger on a plate.
  if (IsBlocked() || IsStagePaused()) return;
  const size_t touches = Input::Touches().size();
  // While the next pair is on its way, fingers left over from the last one must not grab or drag
  // it.
  if (isWaitingForLift) return;
  if (touches == 1) {
    OneFinger();
  } else if (touches >= 2) {
    TwoFingers();
  }
  // Comes after the touch handling, so the cues show the flags as this frame left them.
  ShowHold();
}

void CustomH72Stage::ShowHold() const {
  for (const auto& [plates, isHeld] :
       {std::pair(&leftBabel, isLeft), std::pair(&rightBabel, isRight)}) {
    Object* plate = Current(*plates);
    const Ref<CustomH72Babel> babel = plate ? plate->GetComponent<CustomH72Babel>() : nullptr;
    if (babel && babel->heldCue) babel->heldCue->SetActive(isHeld);
  }
}

void CustomH72Stage::Move(Object& plate, float x) {
  // Only x follows the finger; the height stays, so a plate slides level.
  plate.transform().SetPosition({x, plate.transform().position().y});
}

void CustomH72Stage::OneFinger() {
  const Touch& touch = Input::Touches().front();
  const Objects hits = TwoFingerRaycast::Under(touch.position);
  Object* left = Current(leftBabel);
  Object* right = Current(rightBabel);
  // With one finger only the topmost hit counts, so anything lying over a plate keeps it from
  // being grabbed.
  if (hits.empty() || !hits.front() || !left || !right) return;
  const std::string& name = hits.front()->name();
  const auto hold = [&](Object& plate, bool& isHeld) {
    // A lone finger has to begin on the plate to take hold. One that slides onto it from elsewhere
    // moves nothing unless that side is already held.
    if (touch.phase == Touch::Phase::Began) {
      isHeld = true;
      Move(plate, touch.position.x);
    } else if (touch.phase == Touch::Phase::Ended) {
      isHeld = false;
    } else if (isHeld) {
      Move(plate, touch.position.x);
    }
  };
  // Hits are matched by object name, so the two plates of a pair need different names.
  if (name == left->name()) {
    hold(*left, isLeft);
  } else if (name == right->name()) {
    hold(*right, isRight);
  }
}

void CustomH72Stage::TwoFingers() {
  const Touch& first = Input::Touches()[0];
  const Touch& second = Input::Touches()[1];
  const Objects underFirst = TwoFingerRaycast::Under(first.position);
  // The second finger only has to be over something. Which plate it drives follows from the first
  // finger: it gets the other one.
  if (underFirst.empty() || TwoFingerRaycast::Under(second.position).empty()) return;
  const auto drive = [](const Touch& touch, Object& plate, bool& isHeld) {
    // With two fingers a movement is enough to take hold, so a hand that joins later needs no
    // press of its own on the plate.
    if (touch.phase == Touch::Phase::Moved) {
      Move(plate, touch.position.x);
      isHeld = true;
    } else if (touch.phase == Touch::Phase::Ended) {
      isHeld = false;
    }
  };
  Object* left = Current(leftBabel);
  Object* right = Current(rightBabel);
  if (!left || !right) return;
  // Unlike OneFinger this looks through all hits under the first finger, so a plate beneath
  // something else is found too.
  for (const Ref<Object>& hit : underFirst) {
    if (!hit) continue;
    if (hit->name() == left->name()) {
      drive(first, *left, isLeft);
      drive(second, *right, isRight);
    } else if (hit->name() == right->name()) {
      drive(first, *right, isRight);
      drive(second, *left, isLeft);
    }
  }
}

void CustomH72Stage::CheckBabelObject() {
  if (leftBabel.empty() || rightBabel.empty()) return;
  // The plates are hidden before the erase, while the lists still refer to them.
  if (leftBabel.front()) leftBabel.front()->SetActive(false);
  if (rightBabel.front()) rightBabel.front()->SetActive(false);
  leftBabel.erase(leftBabel.begin());
  rightBabel.erase(rightBabel.begin());
  // Clearing both flags also guards against the pair's second plate: its own contact with the zone
  // then finds no side held and neither takes another pair nor fails.
  isRight = isLeft = false;
  if (leftBabel.empty() && rightBabel.empty()) {
    StartRoutine(ClearSequence());
  } else {
    // Set before the routine starts, so the next OnUpdate already ignores the fingers.
    isWaitingForLift = true;
    StartRoutine(BringNextPair());
  }
}

Routine CustomH72Stage::BringNextPair() {
  // The delay runs first and then the wait for all fingers to lift, so the next pair rises after
  // the later of the two.
  co_await Seconds(kNextPairDelay);
  while (!Input::Touches().empty()) co_await NextFrame();
  Object* left = Current(leftBabel);
  Object* right = Current(rightBabel);
  if (left && right) {
    const float leftFrom = left->transform().position().y;
    const float rightFrom = right->transform().position().y;
    for (float done = 0; done < kRiseSeconds; done += Time::Delta()) {
      // The rise is fast at first and slows towards the end: halfway through the time, 1 - 0.5
      // cubed puts the plate at 0.875 of the way.
      const float share = 1 - std::pow(1 - done / kRiseSeconds, 3.0f);
      for (auto [plate, from] : {std::pair(left, leftFrom), std::pair(right, rightFrom)}) {
        // x is read afresh on each frame, so only the height is driven here.
        const Vec2 at = plate->transform().position();
        plate->transform().SetPosition({at.x, from + (frontHeight_ - from) * share});
      }
      co_await NextFrame();
    }
    // The loop ends before the share has reached exactly 1, so the final height is set outright.
    for (Object* plate : {left, right}) {
      plate->transform().SetPosition({plate->transform().position().x, frontHeight_});
    }
  }
  // Reached even when no pair was found; otherwise OnUpdate would go on ignoring touches.
  isWaitingForLift = false;
}

void CustomH72Stage::PlayBabelAnimation(int count) {
  animCount += count;
  StartRoutine(ShowBabelAnimation());
}

Routine CustomH72Stage::ShowBabelAnimation() {
  co_await Seconds(0.01f);
  // Counts past the last picture stay on it, so further pairs show the same picture again.
  // Pictures shown earlier are not switched off here.
  animCount = std::min(animCount, kLastPicture);
  if (IsValidIndex(*this, animCount, babelAnimation.size()) && babelAnimation[animCount]) {
    babelAnimation[animCount]->SetActive(true);
  }
}

Routine CustomH72Stage::ClearSequence() {
  co_await Seconds(0.2f);
  manBodyGood->SetActive(true);
  co_await Seconds(0.2f);
  game->PlayClear();
  co_await Seconds(1);
  // The animator is switched off a second after PlayClear; doing it sooner would cut into the
  // Clear state's playing time.
  game->EnableAnimator(false);
}

void CustomH72Stage::LeftHandFailed() {
  // The animator is switched on before the failure objects, so it is already running when they
  // appear.
  game->EnableAnimator(true);
  manBodyBad->SetActive(true);
  leftOutOn->SetActive(true);
}

void CustomH72Stage::RightHandFailed() {
  game->EnableAnimator(true);
  manBodyBad->SetActive(true);
  rightOutOn->SetActive(true);
}

void CustomH72Babel::Describe(Type<CustomH72Babel>& type) {
  type.Field("game", &CustomH72Babel::game).Required();
  type.Field("isCheckRight", &CustomH72Babel::isCheckRight);
  type.Field("onBar", &CustomH72Babel::onBar);
  type.Field("heldCue", &CustomH72Babel::heldCue);
}

void CustomH72Babel::OnContactEnter(const Contact& contact) {
  if (!game || contact.other.object().name() != kCatchZone) return;
  // Both flags are copied first, because CheckBabelObject clears them.
  const bool isLeft = game->GetIsLeft(), isRight = game->GetIsRight();
  // Both sides held takes the pair, one side held fails that side, and with neither held the
  // contact is ignored.
  if (isLeft && isRight) {
    game->CheckBabelObject();
    game->PlayBabelAnimation(1);
  } else if (isLeft || isRight) {
    // It lands on its end of the bar rather than vanishing from under the finger.
    if (onBar) onBar->SetActive(true);
    object().SetActive(false);
    isLeft ? game->LeftHandFailed() : game->RightHandFailed();
  }
}

}  // namespace ww
