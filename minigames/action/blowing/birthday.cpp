/*
 * Runs a birthday cake whose candles are blown out, or shaken out where the microphone is not
 * permitted. Each accepted blow or shake reaches `GameResult`, which puts the candles out and
 * changes the friends' faces. In the usual game `ReturnOnFire` lights a candle again and raises
 * `returnCount_`, which selects what the next blow does; the hard game is done after one. The
 * player then types a number, which `ClickInputButton` judges.
 */
#include "minigames/action/blowing/birthday.h"

#include "app/app_manager.h"
#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "kit/gestures/paging.h"
#include "services/sensors.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kBlownCandles = 5;
constexpr int kRelights = 2;
constexpr int kCandlesOnCake = 7;

bool IsHardGame() { return Global.currentGameID == 10051; }

}  // namespace

WW_COMPONENT(BirthdayGameCandleSetter);
WW_COMPONENT(BirthdayGame);

void BirthdayGameCandleSetter::Describe(Type<BirthdayGameCandleSetter>& type) {
  using Self = BirthdayGameCandleSetter;
  type.Field("candle", &Self::candle).Required();
  type.Field("candleOn", &Self::candleOn);
  type.Field("candleOff", &Self::candleOff);
  type.Field("ResetCandle", &Self::ResetCandle).Required();
  type.Field("smoke1", &Self::smoke1).Required();
  type.Field("smoke2", &Self::smoke2).Required();
  type.TakesHits();
}

void BirthdayGameCandleSetter::Init(int idx, bool isOverUnit, bool first) {
  candleIdx_ = idx;
  isOverUnit_ = isOverUnit;
  if (first) {
    // At the start the lit picture is shown at once. A candle lit again keeps its unlit picture,
    // and `ResetCandle` fades in instead.
    candle->sprite = candleOn;
  } else {
    // An earlier fade is stopped first, or two routines would write the same colour.
    fade_.Stop();
    fade_ = StartRoutine(ReturnFire());
  }
  SwitchAll({smoke1, smoke2}, false);
}

void BirthdayGameCandleSetter::TurnOff() {
  // A fade still running would bring the flame back after it is made transparent below.
  fade_.Stop();
  candle->sprite = candleOff;
  ResetCandle->color = {1, 1, 1, 0};
  if (candleIdx_ < 1 || candleIdx_ >= kBlownCandles) return;

  // Two pictures and their mirror images give each candle a smoke of its own.
  smoke1->SetActive(candleIdx_ >= 3);
  smoke2->SetActive(candleIdx_ < 3);
  // Candle 1 gets `smoke2` as it is and 2 gets it mirrored; 3 gets `smoke1` as it is and 4 gets it
  // mirrored.
  if (candleIdx_ % 2 == 0) (IsOn(smoke1) ? smoke1 : smoke2)->transform().scale = {-1, 1};
}

Routine BirthdayGameCandleSetter::ReturnFire() {
  for (float fadeTime = 0; fadeTime < 1;) {
    fadeTime += Time::Delta();
    // The last step may pass 1, as 0.98 plus 0.03 does, and the clamp makes it end at exactly full
    // strength.
    ResetCandle->color = {1, 1, 1, Clamp01(fadeTime)};
    co_await EndOfFrame();
  }
}

bool BirthdayGameCandleSetter::CanBeMoved() const {
  // The picture doubles as the candle's state, so no separate flag has to be kept.
  return !CurrentGame()->IsScreenBlocked() && candle->sprite != candleOff;
}

void BirthdayGameCandleSetter::OnPress(const PointerEvent& event) {
  clickedPos_ = transform().position();
  if (!CanBeMoved()) return;
  // Keeping the distance to the pointer stops the candle from jumping to it. Pressed at (10, 10),
  // a candle at (12, 9) keeps an offset of (2, -1).
  offsetPos_ = transform().position() - event.position;
  object().SetAsLastSibling();
  PlayTouchSound();
}

void BirthdayGameCandleSetter::OnDrag(const PointerEvent& event) {
  if (!CanBeMoved()) return;
  transform().SetPosition(event.position + offsetPos_);
  // A move of up to 1 from where it was pressed does not count as moving it away.
  if (glm::distance(transform().position(), clickedPos_) > 1) isOverUnit_ = false;
}

void BirthdayGame::Describe(Type<BirthdayGame>& type) {
  using Self = BirthdayGame;
  type.Base<BlowOrShakeGame>();
  type.Field("Candlessetter", &Self::Candlessetter);
  type.Field("leftFriend", &Self::leftFriend).Required();
  type.Field("leftNormal", &Self::leftNormal);
  type.Field("leftBad", &Self::leftBad);
  type.Field("rightFriend", &Self::rightFriend).Required();
  type.Field("rightNormal", &Self::rightNormal);
  type.Field("rightBad", &Self::rightBad);
  type.Field("centerNormal", &Self::centerNormal).Required();
  type.Field("centerBad", &Self::centerBad);
  type.Field("CenterHappy", &Self::CenterHappy);
  type.Field("candleLock", &Self::candleLock).Required();
  type.Field("returnFire", &Self::returnFire);
  type.Field("inputer", &Self::inputer).Required();
  type.Field("microphone", &Self::microphone).Required();
  type.Field("gyroSensor", &Self::gyroSensor).Required();
  type.Field("candleParent", &Self::candleParent);
  type.Field("centerBlow1", &Self::centerBlow1);
  type.Field("centerBlow2", &Self::centerBlow2);
  type.Field("loudnessText", &Self::loudnessText);
  type.Field("pageSetter", &Self::pageSetter);
  type.Field("fadePop", &Self::fadePop);
  type.Field("correct", &Self::correct);
  type.Message("ClickInputButton", &Self::ClickInputButton);
  type.Check(&Self::Check);
}

void BirthdayGame::Check() const {
  CheckEntries("Candlessetter", Candlessetter);
  // The loops over the candles run to this number without looking at the list's size.
  if (std::ssize(Candlessetter) < kBlownCandles) {
    throw Error("Candlessetter needs at least {} candles", kBlownCandles);
  }
  // The usual game switches `CenterHappy` on without a check after the last blow.
  if (returnFire && !(centerBad && CenterHappy)) {
    throw Error("returnFire needs centerBad and CenterHappy");
  }
}

void BirthdayGame::OnStart() {
  candleEA = IsHardGame() ? kBlownCandles : kCandlesOnCake;
  for (int i = 0; i < kBlownCandles; ++i) Candlessetter[i]->Init(i, false, true);
  if (AppManager::Instance().IsUserPermission(AppManager::kRecordAudio)) {
    microphone->Init();
    ListenForBlows(microphone);
  } else {
    ListenForShakes(*gyroSensor);
  }
}

void BirthdayGame::OnBlow() {
  // This has to run first: on the last blow it raises `returnCount_` from 2 to 3, which makes the
  // test below true.
  GameResult();
  isUnlock_ = IsHardGame() || returnCount_ > kRelights;
}

void BirthdayGame::ShakeResult() {
  // The exchange lets one shake through and turns the rest away until `ResetCoroutine` clears the
  // flag.
  if (!std::exchange(isUnlock_, true)) GameResult();
}

void BirthdayGame::GameResult() {
  SetOffCandles();
  candleLock->SetActive(false);
  ShowFriends(!IsHardGame());
  if (IsHardGame()) {
    centerNormal->SetActive(false);
  } else if (returnCount_ == 0) {
    rightFriend->object().SetActive(false);
    // Only the first blow, with a count of 0, brings `returnFire` in. At a count of 1 the candles
    // go out and nothing more changes here.
    returnFire->object().SetActive(true);
  } else if (returnCount_ == kRelights) {
    ++returnCount_;
    returnFire->object().SetActive(false);
    CenterHappy->SetActive(true);
  }
}

void BirthdayGame::SetOffCandles() {
  for (int i = 0; i < kBlownCandles; ++i) Candlessetter[i]->TurnOff();
}

void BirthdayGame::ShowFriends(bool areHappy) {
  leftFriend->sprite = areHappy ? leftNormal : leftBad;
  rightFriend->sprite = areHappy ? rightNormal : rightBad;
}

void BirthdayGame::ReturnOnFire(int count) {
  isUnlock_ = true;
  // The first relight takes candle 4, any later one candle 2.
  const int index = count == 0 ? 4 : 2;
  Candlessetter[index]->Init(index, false, false);
  if (centerBad) centerBad->SetActive(false);
  ShowFriends(true);
  ++returnCount_;
}

void BirthdayGame::ResetCoroutine() {
  // Clearing the flag lets the next shake count again.
  isUnlock_ = false;
  ListenForBlows(microphone);
}

void BirthdayGame::ClickInputButton() {
  // The hard game wants `candleEA`, which `OnStart` set to 5, and the usual one the `correct` set
  // in the scene. The two are compared as text, so "05" is wrong.
  const bool isCorrect = inputer->text() == ToText(IsHardGame() ? candleEA : correct);
  if (!isCorrect) CurrentGame()->SetGameFailMemo(inputer->text());
  CurrentGame()->CustomResult(isCorrect);
}

}  // namespace ww
