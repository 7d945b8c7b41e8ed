/*
 * Drops items from a line between two corners and moves each one towards an end position. The
 * spawner's routine waits, creates an item and hands it a random speed; from then on the item runs
 * its own routine until it arrives. Both routines can stop when a timed stage is finished. A
 * separate component keeps its object on one side of a height limit after the frame's other
 * movement.
 */
#include "minigames/action/falling/avoid_falling.h"

#include "base/global.h"
#include "engine/animation/animator.h"
#include "minigames/action/falling/spawn_rule.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

// Seconds between drops once forcedGameOverTime has passed; it ignores dropGapMin.
constexpr float kRushGap = 0.05f;

}  // namespace

WW_COMPONENT(AvoidFallingItem);
WW_COMPONENT(AvoidFallingGame);
WW_COMPONENT(AvoidCatPusher);

void AvoidFallingItem::Describe(Type<AvoidFallingItem>& type) {
  using Self = AvoidFallingItem;
  type.Field("moveTo", &Self::moveTo);
  type.Field("aniControl", &Self::aniControl);
  type.Field("startAni", &Self::startAni);
  type.Field("endAni", &Self::endAni);
  type.Check([](Self& self) {
    for (const std::string* state : {&self.startAni, &self.endAni}) {
      if (state->empty()) continue;
      // Without an animator the named state could not be played, and Move would destroy the item
      // instead.
      if (!self.aniControl) throw Error("{} needs an aniControl", *state);
      CheckStates(self.aniControl->object(), {*state});
    }
  });
}

void AvoidFallingItem::Init(float speed_, Object* endPos_, bool isTimeGame_) {
  speed = speed_;
  endPos = endPos_;
  isTimeGame = isTimeGame_;
  MoveItem();
  if (aniControl && !startAni.empty()) aniControl->Play(startAni, 0, 0);
}

void AvoidFallingItem::MoveItem() {
  isMoving_ = true;
  coMove_.Start(*this, Move());
}

// Does nothing for a new item, since isMoving_ is set only through Init. An item switched on again
// in mid-course continues from where it stands.
void AvoidFallingItem::OnEnable() {
  if (isMoving_) MoveItem();
}

Routine AvoidFallingItem::Move() {
  for (bool isFirst = true;; isFirst = false) {
    co_await EndOfFrame();
    if (!isFirst && isTimeGame && IsStageFinished()) co_return;
    if (!endPos) co_return;
    const Vec2 end = endPos->transform().position();
    Vec2 next = transform().position();
    bool isEnd = false;
    switch (moveTo) {
      case Direction::Left:
        // Speed is a distance per frame. With the end at 100 and a speed of 8, an item at 106
        // would reach 98, so it is put at 100 and ends. One that lands exactly on 100 ends a frame
        // later, because the comparison is strict.
        next.x -= speed;
        isEnd = next.x < end.x;
        if (isEnd) next.x = end.x;
        break;
      case Direction::Right:
        next.x += speed;
        isEnd = next.x > end.x;
        if (isEnd) next.x = end.x;
        break;
      case Direction::Up:
        next.y += speed;
        isEnd = next.y > end.y;
        if (isEnd) next.y = end.y;
        break;
      case Direction::Down:
        next.y -= speed;
        isEnd = next.y < end.y;
        if (isEnd) next.y = end.y;
        break;
      default:
        // Another direction leaves the item in place; the wait at the top of the loop still gives
        // up the frame.
        continue;
    }
    if (!isEnd) {
      // Short of the end, a pause throws the computed step away, so the item resumes from the same
      // place.
      if (!IsStagePaused()) transform().SetPosition(next);
      continue;
    }
    transform().SetPosition(next);
    // Cleared before the end clip, so that enabling the item later does not start the move again.
    isMoving_ = false;
    if (aniControl && !endAni.empty()) {
      aniControl->Play(endAni, 0, 0);
    } else {
      object().Destroy();
    }
    co_return;
  }
}

void AvoidFallingGame::Describe(Type<AvoidFallingGame>& type) {
  using Self = AvoidFallingGame;
  type.Field("posTL", &Self::posTL).Required();
  type.Field("posBR", &Self::posBR).Required();
  type.Field("fallings", &Self::fallings);
  type.Field("endPos", &Self::endPos).Required();
  type.Field("dropGapMin", &Self::dropGapMin);
  type.Field("dropGapMax", &Self::dropGapMax);
  type.Field("speedMin", &Self::speedMin);
  type.Field("speedMax", &Self::speedMax);
  type.Field("isTimeGame", &Self::isTimeGame);
  type.Field("isGenAccelation", &Self::isGenAccelation);
  type.Field("forcedGameOverTime", &Self::forcedGameOverTime);
  type.Field("padSpeed", &Self::padSpeed);
  type.Field("gameOverCat", &Self::gameOverCat);
  type.Message("PlayGameOverAni", &Self::PlayGameOverAni);
  type.Message("CreateItem", &Self::CreateItem);
  type.Message("StartDropItems", &Self::StartDropItems);
  type.Check([](Self& self) {
    CheckEntries("fallings", self.fallings);
    for (const Ref<Object>& falling : self.fallings) {
      if (!falling->First<AvoidFallingItem>()) {
        throw Error("{} in fallings has no AvoidFallingItem", falling->name());
      }
    }
    for (const Ref<Object>& corner : {self.posTL, self.posBR}) {
      // CreateItem uses the corners' local positions for an item made under the spawner, so all
      // must share the same parent.
      if (corner->parent() != &self.object()) {
        throw Error("{} must be a child of the spawner", corner->name());
      }
    }
    if (self.gameOverCat) CheckStates(self.gameOverCat->object(), {"Start"});
  });
}

void AvoidFallingGame::PlayGameOverAni() {
  if (gameOverCat) gameOverCat->Play("Start", 0, 0);
}

void AvoidFallingGame::OnEnable() {
  MendSpawnRange(dropGapMin, dropGapMax);
  MendSpawnRange(speedMin, speedMax);
  StartDropItems();
}

void AvoidFallingGame::OnStart() {
  if (const auto game = CurrentGame()) game->SetPadSpeed(padSpeed);
}

void AvoidFallingGame::StartDropItems() { coDrop_.Start(*this, DropItems()); }

Routine AvoidFallingGame::DropItems() {
  if (fallings.empty()) co_return;
  while (true) {
    float wait = Random::Float(dropGapMin, dropGapMax);
    if (isGenAccelation) {
      // Grows by one frame's time for each drop, not for each frame.
      accelTime += Time::Delta();
      if (forcedGameOverTime > 0 && playTime > forcedGameOverTime) {
        wait = kRushGap;
      } else {
        // With a draw of 1.2 and a minimum of 0.4, an accelTime of 0.5 gives a wait of 0.7, and an
        // accelTime of 1 gives 0.4.
        wait = std::max(wait - accelTime, dropGapMin);
      }
    }
    co_await Seconds(wait);
    if (SpawnAfterWait(wait, playTime)) CreateItem();
    if (isTimeGame && IsStageFinished()) co_return;
  }
}

void AvoidFallingGame::CreateItem() {
  if (fallings.empty()) return;
  const Ref<Object>& falling = fallings[Random::Int(0, static_cast<int>(fallings.size()))];
  if (!falling) return;
  const Ref<Object> item = Instantiate(*falling, &object());
  const Vec2 left = posTL->transform().localPosition();
  // Only the x of posBR matters; the height comes from posTL.
  const float x = Random::Float(left.x, posBR->transform().localPosition().x);
  item->transform().SetLocalPosition({x, left.y});
  // The item is placed and switched on before Init starts its routine and clip.
  item->SetActive(true);
  if (const auto mover = item->GetComponent<AvoidFallingItem>()) {
    mover->Init(Random::Float(speedMin, speedMax), endPos.get(), isTimeGame);
  }
}

void AvoidCatPusher::Describe(Type<AvoidCatPusher>& type) {
  type.Field("limitPos", &AvoidCatPusher::limitPos).Required();
}

void AvoidCatPusher::OnLateUpdate() {
  Vec2 at = transform().position();
  const float limit = limitPos->transform().position().y;
  // In game 22 the limit is a ceiling, elsewhere a floor. With a limit of 100, a height of 120
  // becomes 100 in game 22 and stays elsewhere, while 80 stays in game 22 and becomes 100
  // elsewhere.
  if (Global.currentGameID == 22 ? at.y <= limit : at.y >= limit) return;
  at.y = limit;
  transform().SetPosition(at);
}

}  // namespace ww
