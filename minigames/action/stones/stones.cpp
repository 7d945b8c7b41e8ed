/*
 * Drifts stones between two bounds, carries a cat's jumps onto them and judges how the crossing
 * ends. FlowStone and the cat each advance in a per-frame routine whose state lives in fields, so
 * a restarted routine goes on where the old one stood. The cat calls into the stones: StopFlow on
 * all of them when a jump fails, SetSinkStone on the one that gives way. CustomDropStone stops its
 * own list of stones from the physics step, and the end checker reports the win to the current
 * game.
 */
#include "minigames/action/stones/stones.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/ui/graphic.h"
#include "kit/drops/drop_targets.h"
#include "kit/keys/keyed_actions.h"
#include "kit/polling.h"
#include "kit/touch/action_obj.h"
#include "platform/geometry.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

void Play(const Ref<Animator>& animator, std::string_view state) {
  if (animator) animator->Play(state);
}

void SwitchOn(const Object& object) {
  if (const auto touch = object.GetComponent<ActionObj>()) touch->SetEnabled(true);
  if (const auto combine = object.GetComponent<CombineAction>()) combine->SetEnabled(true);
}

void SwitchOffTouch(const Object& object) {
  const auto touch = object.GetComponent<ActionObj>();
  if (!touch) return;
  touch->SetEnabled(false);
  if (const auto combine = object.GetComponent<CombineAction>()) combine->SetEnabled(false);
}

}  // namespace

WW_COMPONENT(FlowStone);
WW_COMPONENT(FlowStone_JumpCat);
WW_COMPONENT(CustomDropStone);
WW_COMPONENT(FlowStoneEndChecker);
WW_COMPONENT(FlowStonePartnerFish);

void FlowStone::Describe(Type<FlowStone>& type) {
  using Self = FlowStone;
  type.Field("leftPos", &Self::leftPos).Required();
  type.Field("rightPos", &Self::rightPos).Required();
  type.Field("actionObjTarget", &Self::actionObjTarget).Required();
  type.Field("defualtMove", &Self::defualtMove);
  type.Field("speed", &Self::speed);
  type.Field("sinkAni", &Self::sinkAni).Required();
  type.Field("isRandomMove", &Self::isRandomMove);
  type.Field("isTransDir", &Self::isTransDir);
  type.Field("imageObj", &Self::imageObj);
  type.Field("isReverseActionObj", &Self::isReverseActionObj);
  type.Field("isPlay", &Self::isPlay);
  type.Field("move", &Self::move);
  type.Message("StopFlow", &Self::StopFlow);
  type.Message("SetSinkStone", &Self::SetSinkStone);
  type.Message("SetIsPlay", &Self::SetIsPlay);
  type.Check(&Self::Check);
}

void FlowStone::Check() const {
  if (!sinkAni->HasState("Start")) throw Error("sinkAni needs a state \"Start\"");
  if ((isRandomMove || isTransDir) && !imageObj) throw Error("a mirrored stone needs imageObj");
}

void FlowStone::OnEnable() {
  // Just the sign of defualtMove counts, and 0 becomes -1. A move already set is kept, so a stone
  // enabled again goes on in its old direction.
  defualtMove = defualtMove > 0 ? 1.0f : -1.0f;
  if (move == 0) move = defualtMove;
  if (speed == 0) speed = 1;
  // Stopping the old routine first keeps a second OnEnable from leaving two Drifts, which would
  // move the stone twice a frame.
  coMove.Stop();
  coMove = StartRoutine(Drift());
}

// Fixes the height a released stone returns to; Step later rewrites x alone, when a hold begins.
void FlowStone::OnStart() { pickedPos = transform().position(); }

void FlowStone::OnDestroy() { coMove.Stop(); }

Routine FlowStone::Drift() {
  while (true) {
    Step();
    co_await EndOfFrame();
  }
}

// The new position is built in a local and written once at the end. A held stone returns early,
// and its first free frame starts from pickedPos and, unless stopped, drifts on at once.
void FlowStone::Step() {
  // Behind the briefing the river stands, so that play starts from the picture the player read.
  if (IsStagePaused()) return;
  // A touch switched off under the finger never hears the release, so it holds nothing.
  const bool isHeld = actionObjTarget && actionObjTarget->IsEnabled() && actionObjTarget->isClicked;
  if (isHeld || isPlay) {
    if (!isMemo) {
      isMemo = true;
      pickedPos.x = transform().position().x;
    }
    return;
  }
  Vec2 at = transform().position();
  if (isMemo) {
    at = pickedPos;
    isMemo = false;
  }
  if (!isStopFlow) {
    // Without random draws, speed 2 and left at 100 take a stone from 101 to 99, which is set to
    // 100 and turned, so the next frame puts it at 102.
    at.x += move * speed;
    const float left = leftPos->transform().position().x;
    const float right = rightPos->transform().position().x;
    if (isRandomMove) {
      if (movetime < kDrawGap) movetime += Time::Delta();
      // The draw comes before the bounds test, so a stone past a bound that draws the way outward
      // is set back and turned in the same frame.
      if (movetime >= kDrawGap) {
        movetime = 0;
        move = Random::Int(0, 2) == 0 ? 1.0f : -1.0f;
      }
      if (move < 0 && at.x < left) {
        at.x = left;
        move = 1;
      } else if (move > 0 && at.x > right) {
        at.x = right;
        move = -1;
      }
      // Scale x is -1 going right and 1 going left. isTransDir alone uses the same values, but not
      // before the first turn.
      SetImageScale(-move);
    } else if (move < 0 && at.x < left) {
      at.x = left;
      move = 1;
      if (isTransDir) SetImageScale(-1);
    } else if (move > 0 && at.x > right) {
      at.x = right;
      move = -1;
      if (isTransDir) SetImageScale(1);
    }
  }
  transform().SetPosition(at);
}

void FlowStone::SetImageScale(float x) {
  if (imageObj) imageObj->transform().scale = {x, 1};
}

// Drift goes on running, so a stone whose touch is cut off under the finger is still put back by a
// later Step. If actionObjTarget is the stone's own ActionObj, the last line decides its state.
void FlowStone::StopFlow() {
  isStopFlow = true;
  if (const auto own = GetComponent<ActionObj>()) own->SetEnabled(false);
  if (actionObjTarget) actionObjTarget->SetEnabled(isReverseActionObj);
}

void FlowStone::SetSinkStone() { Play(sinkAni, "Start"); }

void FlowStone_JumpCat::Describe(Type<FlowStone_JumpCat>& type) {
  using Self = FlowStone_JumpCat;
  type.Field("stones", &Self::stones);
  type.Field("stoneWChecker", &Self::stoneWChecker).Required();
  type.Field("jumpUpBase", &Self::jumpUpBase).Required();
  type.Field("catObj", &Self::catObj).Required();
  type.Field("missCat", &Self::missCat).Required();
  type.Field("fallDownBase", &Self::fallDownBase).Required();
  type.Field("jumpCat", &Self::jumpCat).Required();
  type.Field("waterCat", &Self::waterCat).Required();
  type.Field("normalCat", &Self::normalCat).Required();
  type.Field("jumpButton", &Self::jumpButton).Required();
  type.Field("jumpedLayerDepths", &Self::jumpedLayerDepths);
  type.Field("changeDepthTarget", &Self::changeDepthTarget).Required();
  type.Field("crashCount", &Self::crashCount);
  type.Field("speed", &Self::speed);
  type.Message("Jump", &Self::Jump);
  type.Check(&Self::Check);
}

void FlowStone_JumpCat::Check() const {
  // The third jump always sinks, so no try takes more than three.
  CheckEntries("stones", stones, 3);
  CheckEntries("jumpedLayerDepths", jumpedLayerDepths, 3);
  if (!jumpButton->GetComponent<Graphic>()) throw Error("jumpButton needs a picture");
  if (!missCat->HasState("Start")) throw Error("missCat needs a state \"Start\"");
  if (speed <= 0) throw Error("speed must be above 0");
}

void FlowStone_JumpCat::OnStart() {
  isStarted_ = true;
  // The contact distance is 1.6 times the gap in x between the checker and the first stone: 50
  // units apart give 80. One value serves all stones.
  stoneContactW =
      2 * kContactShare *
      std::abs(stoneWChecker->transform().position().x - stones.front()->transform().position().x);
}

void FlowStone_JumpCat::OnEnable() {
  // OnStart must have set stoneContactW first, and -1 means no jump has been made. Otherwise the
  // jump resumes in the phase that move and isFallWater hold.
  if (!isStarted_ || myIdx == -1) return;
  coJump.Stop();
  coJump = StartRoutine(JumpRoutine());
}

void FlowStone_JumpCat::OnDestroy() { coJump.Stop(); }

void FlowStone_JumpCat::Jump() {
  // The button ignores touches during a jump, but a template call must not start a second one,
  // nor one past the last stone.
  if (isJumping || myIdx + 1 >= std::ssize(stones)) return;
  startPos = transform().position();
  upPos = jumpUpBase->transform().position();
  ++myIdx;
  if (myIdx < std::ssize(jumpedLayerDepths) && jumpedLayerDepths[myIdx]) {
    const Object& layer = *jumpedLayerDepths[myIdx];
    changeDepthTarget->SetSiblingIndex(layer.siblingIndex() + 1);
  }
  endPos = {transform().position().x, stones[myIdx]->transform().position().y};
  fallPos = fallDownBase->transform().position();
  move = 1;
  // Drawn at take-off but read only on contact: a missed stone drops the cat in the water whatever
  // was drawn.
  isSinkStone = myIdx > 1 || Random::Int(0, 100) < kSinkChance;
  // After a landing the parent is the stone the cat stands on, so this gives the stone being left
  // the touch that SwitchOffTouch took away.
  if (const auto parent = object().parent(); parent && parent->GetComponent<ActionObj>()) {
    SwitchOn(*parent);
  }
  coJump.Stop();
  isJumping = true;
  SetButtonTakesHits(false);
  coJump = StartRoutine(JumpRoutine());
}

Routine FlowStone_JumpCat::JumpRoutine() {
  while (true) {
    co_await EndOfFrame();
    if (!JumpStep()) co_return;
  }
}

// Advances one frame. The sign of move tells rising from descending, and a miss sets isFallWater,
// which adds the fall as a last phase of the same routine.
bool FlowStone_JumpCat::JumpStep() {
  if (isFallWater) {
    Vec2 at = catObj->transform().position();
    at.y = std::max(at.y - speed, fallPos.y);
    catObj->transform().SetPosition(at);
    if (at.y > fallPos.y) return true;
    waterCat->SetActive(true);
    normalCat->SetActive(false);
    jumpCat->SetActive(false);
    return false;
  }
  Vec2 at = transform().position();
  if (move > 0) {
    at.y += move * speed;
    transform().SetPosition(at);
    // The top may be overshot but the stone may not: at speed 10 from 0 with upPos.y 95, the cat
    // turns at 100; with the stone at 35, it reaches 40 and is then set to 35, not 30.
    if (at.y >= upPos.y) move = -1;
    return true;
  }
  FlowStone& stone = *stones[myIdx];
  const Vec2 stoneAt = stone.transform().position();
  at.y += move * speed;
  if (at.y > stoneAt.y) {
    transform().SetPosition(at);
    return true;
  }
  at.y = stoneAt.y;
  transform().SetPosition(at);
  move = 0;
  // Done before dx is judged, so after a miss too this object is the stone's child.
  object().SetParent(&stone.object());
  const float dx = std::abs(at.x - stoneAt.x);
  if (dx < stoneContactW && isSinkStone) {
    // isJumping stays true and the button stays off after a sinking, as after a miss, so Jump
    // starts nothing more.
    StopAll();
    stone.SetSinkStone();
    Play(missCat, "Start");
    return false;
  }
  if (dx < stoneContactW) {
    SwitchOffTouch(stone.object());
    isJumping = false;
    SetButtonTakesHits(true);
    return false;
  }
  StopAll();
  missCat->SetEnabled(false);
  isFallWater = true;
  Vec2 fall = catObj->transform().position();
  fall.y = stoneAt.y;
  catObj->transform().SetPosition(fall);
  return true;
}

void FlowStone_JumpCat::StopAll() {
  for (const Ref<FlowStone>& stone : stones) {
    if (stone) stone->StopFlow();
  }
}

void FlowStone_JumpCat::SetButtonTakesHits(bool isOn) const {
  if (const auto picture = jumpButton->GetComponent<Graphic>()) picture->takesHits = isOn;
}

void CustomDropStone::Describe(Type<CustomDropStone>& type) {
  using Self = CustomDropStone;
  type.Field("actionObj", &Self::actionObj);
  type.Field("flowStones", &Self::flowStones);
  type.Field("rayLength", &Self::rayLength);
  type.Field("stoneObject", &Self::stoneObject).Required();
  type.Check(&Self::Check);
}

void CustomDropStone::Check() const {
  CheckEntries("flowStones", flowStones);
  if (rayLength <= 0) throw Error("rayLength must be above 0");
}

// A height of 100 puts the ray's start 70 units below the stone's position.
void CustomDropStone::OnStart() { rayPos = {0, 0.7f * transform().size().y}; }

void CustomDropStone::OnFixedUpdate() {
  const Vec2 at = transform().position();
  // While held, each physics step casts anew and replaces nearest. On release hit is emptied,
  // which ends the step before nearest is rewritten, so the last cast decides.
  if (actionObj && actionObj->isClicked) {
    hit = RaycastAll(at - rayPos, {0, -1}, rayLength);
  } else if (actionObj) {
    hit.reset();
    const Object* struck = nearest.collider ? &nearest.collider->object() : nullptr;
    if (const auto target = struck ? struck->GetComponent<EventTargetAction>() : nullptr) {
      target->SetAction();
      stoneObject->SetActive(false);
      for (const Ref<FlowStone>& stone : flowStones) {
        if (stone) stone->StopFlow();
      }
    }
  }
  if (!hit) return;
  std::vector<RayHit> hits = *hit;
  // Ordered by the distance between object positions, not along the ray. With objects 0, 120 and
  // 80 units away, the one at 80 becomes nearest. A single hit is taken as it is, and no hit
  // clears the last target.
  std::ranges::stable_sort(hits, {}, [&](const RayHit& each) {
    return each.collider ? glm::distance(at, each.collider->object().transform().position()) : 0;
  });
  // The nearest is the stone's own collider, which the ray starts inside.
  nearest = hits.size() >= 2 ? hits[1] : hits.size() == 1 ? hits[0] : RayHit{};
}

void FlowStoneEndChecker::Describe(Type<FlowStoneEndChecker>& type) {
  using Self = FlowStoneEndChecker;
  type.Field("checkObjects", &Self::checkObjects);
  type.Field("onTarget", &Self::onTarget).Required();
  type.Message("Check", &Self::Check);
  type.Check(&Self::CheckFields);
}

void FlowStoneEndChecker::CheckFields() const { CheckEntries("checkObjects", checkObjects); }

void FlowStoneEndChecker::Check() {
  // A check that comes too early does nothing and can be sent again. With no current game,
  // onTarget shows but nothing is reported.
  if (!AllAre(checkObjects, true)) return;
  const auto game = CurrentGame();
  // The first outcome of a try stands: a second check, or one after a fall, reports nothing.
  if (game && game->ending() != Ending::None) return;
  onTarget->SetActive(true);
  if (game) game->CustomResult(true);
}

void FlowStonePartnerFish::Describe(Type<FlowStonePartnerFish>& type) {
  using Self = FlowStonePartnerFish;
  type.Field("target", &Self::target).Required();
  type.Message("ResetPosition", &Self::ResetPosition);
}

void FlowStonePartnerFish::OnStart() { rectTransform = &object(); }

void FlowStonePartnerFish::ResetPosition() {
  Transform& own = rectTransform ? rectTransform->transform() : transform();
  const Transform& partner = target->transform();
  const float half = kScreenSize.x / 2;
  // The distance at which the two just touch: widths of 200 and 300 give 250. At equal x there is
  // no side to choose, and the fish stays.
  checkdis = own.size().x / 2 + partner.size().x / 2;
  const float fishX = own.anchoredPosition.x;
  const float partnerX = partner.anchoredPosition.x;
  distance = std::abs(fishX - partnerX);
  if (distance > checkdis || fishX == partnerX) return;
  float x = 0;
  if (fishX > partnerX) {
    // The fish keeps its side unless its centre would reach the screen edge. With half at 720,
    // checkdis 250 and the partner at 500, 750 is too far, so it goes to 250. Both x values must
    // count from the middle of the screen.
    x = partnerX + checkdis >= half ? partnerX - checkdis : partnerX + checkdis;
  } else {
    x = partnerX - checkdis <= -half ? partnerX + checkdis : partnerX - checkdis;
  }
  own.anchoredPosition.x = x;
}

}  // namespace ww
