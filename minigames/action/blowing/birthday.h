// The birthday cake of games 51 and 10051.
#pragma once

#include <vector>

#include "engine/input/handlers.h"
#include "engine/ui/image.h"
#include "kit/scripts/crying_baby.h"
#include "minigames/action/blowing/blow_or_shake.h"

namespace ww {

class Animator;
class InputField;
class Label;
class PageSetter;

// A candle that can be blown out and relit, and dragged until it is first blown out.
class BirthdayGameCandleSetter final : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Image> candle;
  Sprite candleOn, candleOff;
  Ref<Image> ResetCandle;  // Fades in over the blown-out picture when it is relit.
  Ref<Object> smoke1, smoke2;

  static void Describe(Type<BirthdayGameCandleSetter>& type);

  // Lights it: at once the first time, slowly after that.
  void Init(int idx, bool isOverUnit, bool first);
  void TurnOff();
  // Whether it has stayed where it was first put.
  bool IsOverUnit() const { return isOverUnit_; }

  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  bool CanBeMoved() const;
  Routine ReturnFire();

  int candleIdx_ = -1;
  bool isOverUnit_ = true;
  Vec2 clickedPos_{0}, offsetPos_{0};
  RoutineHandle fade_;
};

// Asks for the age that the candles tell. Blowing them out is never needed: in the normal game a
// friend relights two of them, and in the hard one it only spoils the party.
class BirthdayGame final : public BlowOrShakeGame, public BirthdayCandles {
 public:
  std::vector<Ref<BirthdayGameCandleSetter>> Candlessetter;  // Only the first five ever go out.
  Ref<Image> leftFriend, rightFriend;
  Sprite leftNormal, leftBad, rightNormal, rightBad;
  Ref<Object> centerNormal, centerBad, CenterHappy;
  Ref<Object> candleLock;  // On until the first blow.
  Ref<Animator> returnFire;
  Ref<InputField> inputer;
  Ref<MicrophoneListener> microphone;
  Ref<GyroSensor> gyroSensor;
  // Parts of the picture that the game itself never touches.
  Ref<Object> candleParent, centerBlow1, centerBlow2, fadePop;
  Ref<Label> loudnessText;
  Ref<PageSetter> pageSetter;
  int candleEA = 7;  // Set at the start; the hard game's answer.
  int correct = 7;   // The normal game's answer.

  static void Describe(Type<BirthdayGame>& type);

  void ClickInputButton();
  void ShakeResult() override;
  // Relights the fifth candle for 0, else the third. No blow counts until ResetCoroutine.
  void ReturnOnFire(int count) override;
  void ResetCoroutine() override;

  void OnStart() override;

 private:
  void Check() const;
  void OnBlow() override;
  bool WantsBlows() const override { return !isUnlock_; }
  void GameResult();
  void SetOffCandles();
  void ShowFriends(bool areHappy);

  bool isUnlock_ = false;  // A blow has been taken, and the game waits.
  int returnCount_ = 0;    // The relights so far, and one more once the story is over.
};

}  // namespace ww
