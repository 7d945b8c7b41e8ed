/*
 * Lets a bookcase be dragged sideways once the needed objects are used up. OnUpdate polls for that
 * and switches `bookWheelClosed` on, which makes IsPushable true and ends the polling. OnBeginDrag
 * settles for the whole drag whether the wheels are on; with them OnDrag clamps the travel,
 * without them it hands the position to ShakeOff, which switches effects on one by one and fires
 * the end keys.
 */
#include "minigames/action/push/bookcase.h"

#include <algorithm>
#include <cmath>

#include "kit/touch/action_obj.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr const char* kCatOnKey = "CatOn";
constexpr const char* kEffectLeftKey = "EffectLeft";
constexpr const char* kEffectRightKey = "EffectRight";

bool IsScreenBlocked() {
  const auto game = CurrentGame();
  return game && game->IsScreenBlocked();
}

// An empty reference counts as used up, so it does not block the bookcase.
bool IsStillUsable(const Ref<Object>& need) {
  if (!need) return false;
  const auto touch = need->GetComponent<ActionObj>();
  return touch && touch->IsUsable();
}

// Switches on the next effect of the list once x has gone past its share of the limit.
bool SwitchNext(const Objects& effects, int& index, float reached, float limit) {
  const auto count = static_cast<int>(effects.size());
  // With a limit of 300 and three effects the marks are 100, 200 and 300, and `reached` must be
  // past them. The count is tested first, which keeps an empty list from dividing by 0.
  if (index >= count ||
      reached <= limit / static_cast<float>(count) * static_cast<float>(index + 1)) {
    return false;
  }
  if (const auto& effect = effects[static_cast<size_t>(index)]) effect->SetActive(true);
  // The index only rises, so each effect is switched on once and dragging back undoes nothing.
  ++index;
  return true;
}

}  // namespace

WW_COMPONENT(BookcaseGame);

void BookcaseGame::Describe(Type<BookcaseGame>& type) {
  using Self = BookcaseGame;
  type.TakesHits();
  type.Field("needObjects", &Self::needObjects);
  type.Field("nonWheelSpeed", &Self::nonWheelSpeed);
  type.Field("wheelSpeed", &Self::wheelSpeed);
  type.Field("nonWheelLimit", &Self::nonWheelLimit);
  type.Field("wheelLimit", &Self::wheelLimit);
  type.Field("bookWheelClosed", &Self::bookWheelClosed).Required();
  type.Field("bookWheelOpened", &Self::bookWheelOpened);
  type.Field("wheels", &Self::wheels);
  type.Field("leftEffects", &Self::leftEffects);
  type.Field("rightEffects", &Self::rightEffects);
  type.Check([](Self& self) {
    CheckEntries("needObjects", self.needObjects);
    CheckEntries("wheels", self.wheels);
    CheckEntries("leftEffects", self.leftEffects);
    CheckEntries("rightEffects", self.rightEffects);
    for (const auto& need : self.needObjects) {
      if (!need->GetComponent<ActionObj>()) {
        throw Error("need object {} needs an ActionObj to be used up", need->name());
      }
    }
    if (self.nonWheelLimit <= 0 || self.wheelLimit <= 0) throw Error("the limits must be above 0");
  });
}

void BookcaseGame::OnStart() { rectTransform = &transform(); }

void BookcaseGame::OnUpdate() {
  if (IsPushable()) return;
  isBlocked = std::ranges::any_of(needObjects, IsStillUsable);
  if (!isBlocked && bookWheelClosed) bookWheelClosed->SetActive(true);
}

bool BookcaseGame::IsPushable() const {
  return IsOn(bookWheelClosed.get()) || IsOn(bookWheelOpened.get());
}

void BookcaseGame::OnBeginDrag(const PointerEvent&) {
  isWheelActive = AllAre(wheels, true);
  if (isWheelActive) FireKey(object(), kCatOnKey);
}

void BookcaseGame::OnDrag(const PointerEvent& event) {
  if (IsScreenBlocked() || !IsPushable()) return;
  Transform& rect = rectTransform ? *rectTransform : transform();
  float& x = rect.anchoredPosition.x;
  x += event.movement.x * (isWheelActive ? wheelSpeed : nonWheelSpeed);
  if (isWheelActive) {
    x = std::clamp(x, -wheelLimit, wheelLimit);
    return;
  }
  ShakeOff(x);
}

void BookcaseGame::ShakeOff(float x) {
  // One effect at most per drag event: a jump past two marks leaves the second for a later event.
  // Moving left, with x below 0, serves the right-hand list.
  if (!SwitchNext(rightEffects, rightEffectIndex, -x, nonWheelLimit)) {
    SwitchNext(leftEffects, leftEffectIndex, x, nonWheelLimit);
  }
  // Nothing clamps x without wheels, so the key is fired again at each drag event past the limit.
  if (x < -nonWheelLimit) {
    FireKey(object(), kEffectRightKey);
  } else if (x > nonWheelLimit) {
    FireKey(object(), kEffectLeftKey);
  }
}

}  // namespace ww
