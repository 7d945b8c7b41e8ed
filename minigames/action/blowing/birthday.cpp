#include "minigames/action/blowing/birthday.h"

#include "app/app_manager.h"
#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/ui/input_field.h"
#include "services/sensors.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kBlownCandles = 5;
constexpr int kRelights = 2;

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

void BirthdayGameCandleSetter::Init(int idx, bool first) {
  candleIdx_ = idx;
  if (first) {
    candle->sprite = candleOn;
  } else {
    fade_.Stop();
    fade_ = StartRoutine(ReturnFire());
  }
  SwitchAll({smoke1, smoke2}, false);
}

void BirthdayGameCandleSetter::TurnOff() {
  fade_.Stop();
  candle->sprite = candleOff;
  ResetCandle->color = {1, 1, 1, 0};
  if (candleIdx_ < 1 || candleIdx_ >= kBlownCandles) return;

  // Two pictures and their mirror images give each candle a smoke of its own.
  smoke1->SetActive(candleIdx_ >= 3);
  smoke2->SetActive(candleIdx_ < 3);
  if (candleIdx_ % 2 == 0) (IsOn(smoke1) ? smoke1 : smoke2)->transform().scale = {-1, 1};
}

Routine BirthdayGameCandleSetter::ReturnFire() {
  for (float fadeTime = 0; fadeTime < 1;) {
    fadeTime += Time::Delta();
    ResetCandle->color = {1, 1, 1, Clamp01(fadeTime)};
    co_await EndOfFrame();
  }
}

bool BirthdayGameCandleSetter::CanBeMoved() const {
  return !CurrentGame()->IsScreenBlocked() && candle->sprite != candleOff;
}

void BirthdayGameCandleSetter::OnPress(const PointerEvent& event) {
  if (!CanBeMoved()) return;
  offsetPos_ = transform().position() - event.position;
  object().SetAsLastSibling();
  PlayTouchSound();
}

void BirthdayGameCandleSetter::OnDrag(const PointerEvent& event) {
  if (CanBeMoved()) transform().SetPosition(event.position + offsetPos_);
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
  type.Message("ClickInputButton", &Self::ClickInputButton);
  type.Check(&Self::Check);
}

void BirthdayGame::Check() const {
  CheckEntries("Candlessetter", Candlessetter);
  if (std::ssize(Candlessetter) < kBlownCandles) {
    throw Error("Candlessetter needs at least {} candles", kBlownCandles);
  }
  if (returnFire && !(centerBad && CenterHappy)) {
    throw Error("returnFire needs centerBad and CenterHappy");
  }
}

void BirthdayGame::OnStart() {
  for (int i = 0; i < kBlownCandles; ++i) Candlessetter[i]->Init(i, true);
  if (AppManager::Instance().IsUserPermission(AppManager::kRecordAudio)) {
    microphone->Init();
    ListenForBlows(microphone);
  } else {
    ListenForShakes(*gyroSensor);
  }
}

void BirthdayGame::OnBlow() {
  GameResult();
  isUnlock_ = IsHardGame() || returnCount_ > kRelights;
}

void BirthdayGame::ShakeResult() {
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
  const int index = count == 0 ? 4 : 2;
  Candlessetter[index]->Init(index, false);
  if (centerBad) centerBad->SetActive(false);
  ShowFriends(true);
  ++returnCount_;
}

void BirthdayGame::ResetCoroutine() {
  isUnlock_ = false;
  ListenForBlows(microphone);
}

void BirthdayGame::ClickInputButton() {
  const bool isCorrect = inputer->text() == (IsHardGame() ? "5" : "7");
  if (!isCorrect) CurrentGame()->SetGameFailMemo(inputer->text());
  CurrentGame()->CustomResult(isCorrect);
}

}  // namespace ww
