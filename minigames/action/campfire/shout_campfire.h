// The campfire shout of games 42 and 10042.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/image.h"
#include "minigames/action/blowing/blow_or_shake.h"

namespace ww {

class Label;
class PlayAction;
class Slider;

// Each shout, or shake, moves the scene one picture on, and the third wins. In the hard game the
// two children must be slid away from the fire first, and the last picture is touched to light it.
class ShoutCampfireGame final : public BlowOrShakeGame {
 public:
  static constexpr float kShoutLoudness = 10;
  static constexpr int kLastSequence = 3;

  bool isTest = false;
  std::vector<Ref<Object>> groups;  // The four pictures, one after the other.
  Ref<Label> loudnessText;
  std::vector<Ref<PlayAction>> childDowns;  // One per child, in slider order.
  Ref<Object> stopObject;                   // While it shows, shouts are no longer heard.
  Ref<Image> fire;                          // Its animator is off until the fire is lit.

  static void Describe(Type<ShoutCampfireGame>& type);

  void ShakeResult() override;
  void GameResult();
  void GameResult(int sequence);
  void OnSliderChanged(Slider* slider);
  void ChildOnFire();
  void StartGame();
  void StartShakeGame();

  void OnStart() override;

  int gameSequence() const { return gameSequence_; }
  bool IsChildAway(int child) const { return isChildAway_.at(child); }

 private:
  void Check() const;
  // The poll of the microphone stands in for the shared one: it also shows the loudness, and a
  // held shout counts again only once the cooldown has passed.
  void OnBlow() override {}
  bool WantsBlows() const override { return false; }
  Routine Poll();
  Routine Cooldown();
  // False once the shout has knocked a child over.
  bool Shout();

  static constexpr float checkTimeGap = kPollGap;
  // A 32-bit float on purpose: 0.3 less three gaps leaves a rest above 0, so a held shout counts
  // every fourth poll.
  float brakerTime_ = 0;
  int gameSequence_ = 0;
  std::array<bool, 2> isChildAway_{false, false};
  RoutineHandle poll_, cooldown_;
};

}  // namespace ww
