/*
 * Runs two puzzles, a bomb clock with coloured wires and a turning dial. At the start, one random
 * hint picture settles the wire colour and every wire gets the explosion as its last object to
 * show; SetCutAni later swaps that last entry on the wires of the right colour, so it relies on
 * OnStart having run. The needle is redrawn from the stage's countdown until SetBoomClock freezes
 * it. On the dial, pointer events only set a target angle, while one routine turns the picture,
 * counts positions and keeps the lamps, until the last lamp starts the handle's animation.
 */
#include "minigames/puzzle/bomb/bomb.h"

#include <algorithm>
#include <cmath>

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "kit/keys/keyed_actions.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// The needle rests straight up for the countdown's last half second.
constexpr float kNeedleRest = 0.5f;

Image* HintImage(const Ref<Object>& holder) {
  if (!holder) return nullptr;
  const Ref<Object> frame = holder->Child(0);
  const Ref<Object> picture = frame ? frame->Child(0) : nullptr;
  return picture ? picture->GetComponent<Image>().get() : nullptr;
}

}  // namespace

WW_COMPONENT(BoomClockGame);
WW_COMPONENT(BoomClockSetter);
WW_COMPONENT(BoomNeedleSetter);
WW_COMPONENT(DialogGame);

// The search is case-sensitive and looks anywhere in the name, so the order of the tests decides:
// "green" holds both g and r, and gives Green because g is tried first.
std::string_view CutColorOf(std::string_view hintName) {
  if (hintName.find('b') != std::string_view::npos) return "Blue";
  if (hintName.find('g') != std::string_view::npos) return "Green";
  if (hintName.find('p') != std::string_view::npos) return "Back";
  if (hintName.find('r') != std::string_view::npos) return "Red";
  return {};
}

void BoomClockGame::Describe(Type<BoomClockGame>& type) {
  using Self = BoomClockGame;
  type.Field("hints", &Self::hints).Required();
  type.Field("cutAniEvents", &Self::cutAniEvents).Required();
  type.Field("prison", &Self::prison).Required();
  type.Field("prisonHide", &Self::prisonHide).Required();
  type.Field("boom", &Self::boom).Required();
  type.Field("clockBg", &Self::clockBg);
  type.Field("cutColor", &Self::cutColor);
  type.Message("SetCutAni", &Self::SetCutAni);
  type.Check([](Self& self) {
    if (self.hints.empty()) throw Error("hints is empty");
    for (const Ref<Object>& holder : {self.prison, self.prisonHide}) {
      if (!HintImage(holder))
        throw Error("{} shows no hint image at its child 0/0", holder->name());
    }
  });
}

void BoomClockGame::OnStart() {
  if (hints.empty()) return;
  const Sprite& hint = hints[Random::Int(0, static_cast<int>(hints.size()))];
  // Both holders get the same picture, so the hint does not change when one takes the other's
  // place.
  for (const Ref<Object>& holder : {prison, prisonHide}) {
    if (Image* image = HintImage(holder)) image->sprite = hint;
  }
  cutColor = std::string(CutColorOf(hint.name()));
  if (cutColor.empty()) return;
  for (const Ref<EventTargetAction>& wire : cutAniEvents) {
    if (!wire || !boom) continue;
    Objects on = wire->GetOnObjects();
    // The explosion must be the last entry, since SetCutAni replaces whatever stands at the back
    // of this list.
    on.push_back(boom);
    wire->SetOnObjects(std::move(on));
  }
}

void BoomClockGame::SetCutAni() {
  // Without a colour every name would match, and every wire would open the prison.
  if (cutColor.empty()) return;
  for (const Ref<EventTargetAction>& wire : cutAniEvents) {
    if (!wire || wire->object().name().find(cutColor) == std::string::npos) continue;
    Objects on = wire->GetOnObjects();
    if (on.empty()) continue;
    on.back() = prisonHide;
    wire->SetOnObjects(std::move(on));
    // The first holder is hidden as the second is shown. The search keeps it from being listed
    // twice if this runs again.
    Objects off = wire->GetOffObjects();
    if (std::ranges::find(off, prison) == off.end()) off.push_back(prison);
    wire->SetOffObjects(std::move(off));
    wire->SetIsActionEnd(true);
  }
}

void BoomClockSetter::Describe(Type<BoomClockSetter>& type) {
  using Self = BoomClockSetter;
  type.Field("ClockBg", &Self::ClockBg).Required();
  type.Field("target", &Self::target);
  type.Field("methodName", &Self::methodName);
  type.Field("methodValue", &Self::methodValue);
  type.Message("SetBoomClock", &Self::SetBoomClock);
  type.Check([](Self& self) {
    const Ref<Object> needle = self.ClockBg->Child(1);
    if (!needle || !needle->GetComponent<BoomNeedleSetter>()) {
      throw Error("{}'s child 1 carries no BoomNeedleSetter", self.ClockBg->name());
    }
    const Ref<Object> frozen = self.object().Child(0);
    if (!frozen || !frozen->Child(1))
      throw Error("the frozen clock at child 0 needs a needle at 1");
  });
}

void BoomClockSetter::SetBoomClock() {
  if (!ClockBg) return;
  float turn = 0;
  if (const Ref<Object> needle = ClockBg->Child(1)) {
    // The needle's own update would keep writing the turn from the countdown, so it is switched
    // off before the angle is read.
    if (const auto setter = needle->GetComponent<BoomNeedleSetter>()) setter->SetEnabled(false);
    turn = needle->transform().turn();
  }
  ClockBg->SetActive(false);
  if (const Ref<Object> frozen = object().Child(0)) {
    frozen->SetActive(true);
    if (const Ref<Object> needle = frozen->Child(1)) needle->transform().SetTurn(turn);
  }
  if (GameSceneManager* game = CurrentGame().get()) game->SetGamePause(true);
  if (target && !methodName.empty()) SendValue(target.get(), methodName, methodValue);
}

void BoomNeedleSetter::Describe(Type<BoomNeedleSetter>&) {}

float BoomNeedleSetter::NeedleTurn(float limitTime, float maxTime) {
  if (maxTime <= 0) return 0;
  // With 30.5 seconds left of 60, this gives 30 / 60 * 360 = 180 degrees. From half a second down
  // the clamp holds it at 0, where the difference would turn negative.
  return std::max((limitTime - kNeedleRest) / maxTime, 0.0f) * 360;
}

void BoomNeedleSetter::OnUpdate() {
  const GameSceneManager* game = CurrentGame().get();
  if (!game) return;
  transform().SetTurn(NeedleTurn(game->GetLimitTime(), game->GetMaxLimitTime()));
}

void DialogGame::Describe(Type<DialogGame>& type) {
  using Self = DialogGame;
  type.Field("dialog", &Self::dialog).Required();
  type.Field("dialogImg", &Self::dialogImg).Required();
  type.Field("clearOnObj", &Self::clearOnObj).Required();
  type.Field("handleAni", &Self::handleAni).Required();
  type.Field("lightOff", &Self::lightOff).Required();
  type.Field("lightOn", &Self::lightOn).Required();
  type.Field("correctAngleIdx", &Self::correctAngleIdx).Required();
  type.Field("correctDir", &Self::correctDir).Required();
  type.Field("indexGap", &Self::indexGap);
  type.Message("EndHandleAni", &Self::EndHandleAni);
  type.Check([](Self& self) {
    // The four lists run in parallel: the routine reads them all with the same lightIndex, so a
    // shorter one would be read past its end.
    const size_t count = self.correctAngleIdx.size();
    if (count == 0) throw Error("correctAngleIdx is empty");
    if (self.correctDir.size() != count) throw Error("correctDir needs one entry per position");
    if (self.lightOn.size() != count || self.lightOff.size() != count) {
      throw Error("lightOn and lightOff need one lamp per required position");
    }
    if (self.indexGap <= 0) throw Error("indexGap must be above 0");
    // The gap is known to be above 0 by now, so the division is valid. A gap of 18 gives 359 / 18
    // = 19, hence positions 0 to 19; 360 would give 20, which is position 0 again.
    const int highest = 359 / self.indexGap;
    for (int position : self.correctAngleIdx) {
      if (position < 0 || position > highest) {
        throw Error("position {} is off the dial, 0 to {}", position, highest);
      }
    }
  });
}

float DialogGame::GetAngle(Vec2 start, Vec2 end) {
  return std::atan2(end.y - start.y, end.x - start.x) * kDegreesPerRadian;
}

float DialogGame::DialAngle() const { return dialogImg ? dialogImg->transform().turn() : 0; }

int DialogGame::Position() const {
  // The cast drops the fraction, so a position spans the whole gap above its mark: at a gap of 18,
  // 37 degrees is position 2, and so is 53.
  return static_cast<int>(WrapDegrees(DialAngle()) / static_cast<float>(indexGap));
}

bool DialogGame::IsBlocked() const {
  const GameSceneManager* game = CurrentGame().get();
  return game && game->IsScreenBlocked();
}

void DialogGame::OnStart() {
  if (!dialogImg) return;
  dialogImg->transform().SetTurn(0);
  imgAngle = targetAngle = DialAngle();
  isStarted_ = true;
  if (!coRotate.IsRunning()) coRotate = StartRoutine(RotateDialog());
}

// Enabling before OnStart starts nothing, because the dial's angles are not set yet. Later, the
// old routine is stopped first so that two loops never count the same turn.
void DialogGame::OnEnable() {
  // A solved dial stays solved: its routine has ended, and a new one would read past the list.
  if (!isStarted_ || IsSolved()) return;
  coRotate.Stop();
  coRotate = StartRoutine(RotateDialog());
}

void DialogGame::OnPress(const PointerEvent& event) {
  if (IsBlocked() || !dialog) return;
  // Drags are measured from this pointer angle and from the picture's angle at the press, so the
  // dial does not jump to the finger.
  startAngle = GetAngle(dialog->transform().position(), event.position);
  imgAngle = DialAngle();
}

void DialogGame::OnDrag(const PointerEvent& event) {
  if (IsBlocked() || !dialog) return;
  rotate = GetAngle(dialog->transform().position(), event.position) - startAngle;
  // Pointer angles jump from 180 to -180 degrees. A drag from 170 to -170 gives -340, and adding
  // 360 makes it the 20 degrees really turned.
  if (rotate < 0) rotate += 360;
  targetAngle = imgAngle + rotate;
}

void DialogGame::OnRelease(const PointerEvent&) {
  if (IsBlocked()) return;
  // The routine writes the target every frame, so the target is set to the angle now shown and the
  // dial rests there.
  targetAngle = DialAngle();
}

void DialogGame::LightsOut() {
  SwitchAll(lightOn, false);
  SwitchAll(lightOff, true);
  lightIndex = 0;
}

// Works once per frame on the position the dial then shows. Positions skipped by a fast drag
// within one frame are neither clicked nor tested.
Routine DialogGame::RotateDialog() {
  int last = 0, previous = 0;
  const int highest = 359 / indexGap;
  while (!IsSolved()) {
    co_await EndOfFrame();
    if (!dialogImg) co_return;
    dialogImg->transform().SetTurn(targetAngle);
    const int cur = Position();
    if (cur != memoAngleIdx) {
      const int m = memoAngleIdx;
      previous = m;
      // A jump across the zero mark would look like a long turn the other way, so the old position
      // is replaced by the one at the far end. With 19 as the highest, going from 0 to 18 compares
      // 19 with 18 and counts as falling; from 19 to 1 it compares 0 with 1 and counts as rising.
      if (m == highest && cur < m / 2) previous = 0;
      if (m == 0 && cur > highest / 2) previous = highest;
      memoAngleIdx = cur;
    }
    if (cur == last) continue;
    PlaySfx(SoundCode::SFX_23_7);
    const int d = previous - cur;
    bool isMatchTested = false;
    if (d > 0) {
      if (!correctDir[lightIndex]) {
        // One step the wrong way loses all progress, and that step is not itself tested against
        // the first entry. Turning on past a position just matched does the same when the next
        // entry wants the other direction.
        LightsOut();
      } else {
        isMatchTested = true;
      }
    } else if (d < 0) {
      if (correctDir[lightIndex]) {
        LightsOut();
      } else {
        isMatchTested = true;
      }
    }
    if (isMatchTested && cur == correctAngleIdx[lightIndex]) {
      PlaySfx(SoundCode::SFX_33);
      if (lightOn[lightIndex]) lightOn[lightIndex]->SetActive(true);
      if (lightOff[lightIndex]) lightOff[lightIndex]->SetActive(false);
      // After the last entry the index equals the list's size. The loop condition then ends the
      // routine before the lists are read again.
      ++lightIndex;
    }
    last = cur;
  }
  if (handleAni) handleAni->Play("Start");
}

// Reached through the message name registered in Describe, not from the routine, which only starts
// the handle's animation.
void DialogGame::EndHandleAni() {
  if (clearOnObj) clearOnObj->SetActive(true);
}

}  // namespace ww
