/*
 * Dries wet spots by rubbing them with a towel. While the towel touches something, pointer travel
 * adds up in moveDistance; passing needDistance makes a stroke, which shrinks the touched spot
 * through CountUp and switches it off after its last. When no listed spot is left on, the towel
 * calls Next on body, which fires the keyed action of endEventObj.
 */
#include "minigames/action/towel/towel.h"

#include <algorithm>

#include "engine/input/input.h"
#include "kit/checkers/contact_checkers.h"
#include "kit/keys/keyed_actions.h"
#include "kit/wiring.h"
#include "platform/geometry.h"

namespace ww {
namespace {

constexpr const char* kTowelKey = "Towel";
constexpr float kShrinkByDrying = 0.4f;  // Of a spot's size, gone by its last stroke but one.
constexpr int kCueFrames = 4;            // Frames without contact that the rub cue outlasts.

}  // namespace

WW_COMPONENT(TowelGirlGame);
WW_COMPONENT(TowelGirlGameWater);
WW_COMPONENT(TowelGirlGameTowel);

void TowelGirlGame::Describe(Type<TowelGirlGame>& type) {
  type.Field("endEventObj", &TowelGirlGame::endEventObj).Required();
  type.Field("fan", &TowelGirlGame::fan).Required();
  type.Message("Next", &TowelGirlGame::Next);
  type.Message("SetFan", &TowelGirlGame::SetFan);
  type.Check([](TowelGirlGame& self) {
    if (!self.endEventObj->GetComponent<EventTargetAction>())
      throw Error("endEventObj needs a keyed action (EventTargetAction)");
  });
}

// SetFan puts the fan back here, so this has to be read before anything moves it.
void TowelGirlGame::OnStart() { startPos = fan->transform().anchoredPosition; }

void TowelGirlGame::Next() {
  if (const auto action = endEventObj->GetComponent<EventTargetAction>())
    action->SetAction(kTowelKey);
}

void TowelGirlGame::SetFan() { fan->transform().anchoredPosition = startPos; }

void TowelGirlGameWater::Describe(Type<TowelGirlGameWater>& type) {
  type.Field("targetCount", &TowelGirlGameWater::targetCount);
  type.Check([](TowelGirlGameWater& self) { CheckBeside<Collider2D>(self, "a collider"); });
}

void TowelGirlGameWater::OnStart() { fullScale = transform().scale; }

// Scales from the full size each time, so strokes don't compound: with targetCount 4 the spot goes
// to 0.9, 0.8 and 0.7, and the fourth stroke returns true. A targetCount of 0 or less is done at
// the first stroke, without shrinking.
bool TowelGirlGameWater::CountUp() {
  ++eventCount;
  if (targetCount > 0) {
    const float share = std::min(1.0f, static_cast<float>(eventCount) / targetCount);
    transform().scale = fullScale * (1 - kShrinkByDrying * share);
  }
  return eventCount >= targetCount;
}

void TowelGirlGameTowel::Describe(Type<TowelGirlGameTowel>& type) {
  using Self = TowelGirlGameTowel;
  type.Field("checkTarget", &Self::checkTarget).Required();
  type.Field("needDistance", &Self::needDistance).Required();
  type.Field("body", &Self::body).Required();
  type.Field("rubCue", &Self::rubCue);
  type.Check([](Self& self) {
    CheckBeside<Collider2D>(self, "a collider");
    CheckEntries("checkTarget", self.checkTarget);
    for (const auto& spot : self.checkTarget) {
      if (!spot->GetComponent<TowelGirlGameWater>())
        throw Error("checkTarget {} needs a TowelGirlGameWater", spot->name());
    }
    if (self.needDistance <= 0) throw Error("needDistance must be above 0");
  });
}

void TowelGirlGameTowel::OnStart() {
  framesOffWet_ = kCueFrames + 1;
  if (rubCue) rubCue->SetActive(false);
}

void TowelGirlGameTowel::OnLateUpdate() {
  KeepOnScreen();
  // Rub resets the count to 0, so it reads 1 after a wet contact, still shows the cue at 4 and
  // hides it at 5.
  ++framesOffWet_;
  if (rubCue) rubCue->SetActive(framesOffWet_ <= kCueFrames);
}

void TowelGirlGameTowel::KeepOnScreen() {
  const Rect box = transform().WorldBounds();
  // An edge 30 units past the left gives a shift of 30. The towel has to fit the screen, or both
  // corrections apply at once.
  const Vec2 low = glm::max(Vec2(0) - box.min, Vec2(0));
  const Vec2 high = glm::min(kScreenSize - box.max, Vec2(0));
  if (const Vec2 shift = low + high; shift != Vec2(0)) {
    transform().SetPosition(transform().position() + shift);
  }
}

bool TowelGirlGameTowel::IsWetSpot(const Object& touched) const {
  return std::any_of(checkTarget.begin(), checkTarget.end(), [&](const Ref<Object>& spot) {
    return spot.get() == &touched && spot->IsActive();
  });
}

// Travel is measured from here, so the way covered before the contact counts for nothing.
void TowelGirlGameTowel::OnContactEnter(const Contact&) { memoPos = Input::PointerPosition(); }

void TowelGirlGameTowel::OnContactStay(const Contact& contact) {
  Rub(Input::PointerPosition(), contact.other.object());
}

void TowelGirlGameTowel::Rub(Vec2 pointer, const Object& touched) {
  if (IsWetSpot(touched)) framesOffWet_ = 0;
  const float step = glm::distance(std::exchange(memoPos, pointer), pointer);
  // The total is shared by all contacts: the stroke goes to whatever is touched when it passes
  // needDistance.
  moveDistance += step;
  nextSound += step;
  // With needDistance 200 a sound falls due every 50 units: a step of 70 plays one and carries 20
  // over. A stroke's surplus is dropped instead.
  if (const float soundGap = needDistance / 4; nextSound > soundGap) {
    nextSound -= soundGap;
    PlayTouchSound();
  }
  if (moveDistance <= needDistance) return;
  moveDistance = 0;
  bool dried = false;
  for (const auto& spot : checkTarget) {
    if (spot.get() != &touched) continue;
    if (spot->GetComponent<TowelGirlGameWater>()->CountUp()) {
      spot->SetActive(false);
      dried = true;
    }
  }
  const auto wet = [](const Ref<Object>& spot) { return spot->IsActive(); };
  // dried ties the call to the stroke that switched a spot off, so rubbing on afterward doesn't
  // repeat it.
  if (dried && std::none_of(checkTarget.begin(), checkTarget.end(), wet) && body) body->Next();
}

}  // namespace ww
