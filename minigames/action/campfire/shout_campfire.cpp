/*
 * Counts shouts or shakes through a row of pictures. Poll reads the microphone and passes loud
 * readings to Shout, while a sensor calls ShakeResult; both set brakerTime_, which Poll or
 * Cooldown must count down before the next input is taken. Either way ends in GameResult, which
 * moves gameSequence_ and the pictures together. OnSliderChanged fills isChildAway_, which Shout
 * reads in the hard game.
 */
#include "minigames/action/campfire/shout_campfire.h"

#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "kit/animation/play_action.h"
#include "services/sensors.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kChildren = 2;
constexpr int kPictures = 4;
constexpr float kCooldown = 0.3f;
// A child is safe at the far end of its bench: child 0 slides up the scale, child 1 down it.
constexpr float kAwayAbove = 0.9f;
constexpr float kAwayBelow = 0.1f;

constexpr std::string_view kSliderName = "Slider";

bool IsHardGame() { return Global.currentGameID == 10042; }

// Outside the game scene, where the stage is only looked at, nobody hears it.
void TellGame(bool isCorrect) {
  if (const auto game = CurrentGame()) game->CustomResult(isCorrect);
}

}  // namespace

WW_COMPONENT(ShoutCampfireGame);

void ShoutCampfireGame::Describe(Type<ShoutCampfireGame>& type) {
  using Self = ShoutCampfireGame;
  type.Base<BlowOrShakeGame>();
  type.Field("isTest", &Self::isTest);
  type.Field("groups", &Self::groups);
  type.Field("loudnessText", &Self::loudnessText).Required();
  type.Field("childDowns", &Self::childDowns);
  type.Field("stopObject", &Self::stopObject).Required();
  type.Field("fire", &Self::fire).Required();
  type.Message(
      "GameResult", +[](Self& self) { self.GameResult(); });
  type.Message(
      "GameResult", +[](Self& self, int sequence) { self.GameResult(sequence); });
  type.Message("OnSliderChanged", &Self::OnSliderChanged);
  type.Message("ChildOnFire", &Self::ChildOnFire);
  type.Check(&Self::Check);
}

void ShoutCampfireGame::Check() const {
  if (groups.size() != kPictures) throw Error("groups needs {} pictures", kPictures);
  CheckEntries("groups", groups);
  if (!groups.back()->First<Graphic>()) throw Error("the last of groups needs a picture to touch");
  CheckEntries("childDowns", childDowns);
  if (!childDowns.empty() && childDowns.size() != kChildren) {
    throw Error("childDowns needs one animation for each of the {} children", kChildren);
  }
  if (!fire->GetComponent<Animator>()) throw Error("fire needs an animator");
}

void ShoutCampfireGame::OnStart() {
  // The shared rule, with the shout's own poll in place of the plain one.
  if (Global.isUsableMicrophone) return StartGame();
  // Shakes need their own countdown, because no poll runs here to lower brakerTime_.
  if (ListenByPermission(kShoutLoudness) == Listening::kAddedShakes) StartShakeGame();
}

void ShoutCampfireGame::StartGame() {
  if (!GetComponent<MicrophoneListener>()) {
    throw Error("{} listens for shouts but has no MicrophoneListener", object().name());
  }
  poll_.Stop();
  poll_ = StartRoutine(Poll());
}

void ShoutCampfireGame::StartShakeGame() {
  cooldown_.Stop();
  cooldown_ = StartRoutine(Cooldown());
}

Routine ShoutCampfireGame::Poll() {
  const auto microphone = GetComponent<MicrophoneListener>();
  while (true) {
    if (!IsStagePaused() && microphone) {
      const float loudness = microphone->loudness;
      loudnessText->text = "Vol : " + ToText(loudness);
      // brakerTime_ is tested before Shout is called, so a held shout has no effect during the
      // cooldown. The poll ends for good when Shout returns false or the last sequence is reached.
      if (loudness > kShoutLoudness && brakerTime_ <= 0 &&
          (!Shout() || gameSequence_ == kLastSequence)) {
        co_return;
      }
    }
    co_await Seconds(checkTimeGap);
    brakerTime_ -= checkTimeGap;
    if (IsOn(stopObject)) co_return;
  }
}

Routine ShoutCampfireGame::Cooldown() {
  // When a shake brings the last picture, this stops with part of the cooldown left in
  // brakerTime_, so ShakeResult turns down the shakes that follow.
  while (gameSequence_ != kLastSequence) {
    co_await Seconds(checkTimeGap);
    brakerTime_ -= checkTimeGap;
  }
}

bool ShoutCampfireGame::Shout() {
  brakerTime_ = kCooldown;
  if (IsHardGame() && !(isChildAway_[0] && isChildAway_[1])) {
    // Only a child that is not yet away falls. With childDowns empty the failure is told without
    // an animation.
    for (int child = 0; child < std::ssize(childDowns); ++child) {
      if (!isChildAway_.at(child)) childDowns[child]->Play();
    }
    TellGame(false);
    return false;
  }
  GameResult();
  return true;
}

void ShoutCampfireGame::ShakeResult() {
  if (brakerTime_ > 0) return;
  brakerTime_ = kCooldown;
  GameResult();
}

void ShoutCampfireGame::GameResult() {
  // From the start at 0, three calls show groups[1], groups[2] and groups[3] and leave
  // gameSequence_ at 1, 2 and 3. A value outside -1 to 1 gives the last picture.
  const int shown =
      gameSequence_ >= -1 && gameSequence_ < kPictures - 2 ? gameSequence_ + 1 : kPictures - 1;
  for (int i = 0; i < kPictures; ++i) groups[i]->SetActive(i == shown);
  if (++gameSequence_ != kLastSequence) return;
  // The hard game is not won here: the last picture only becomes touchable, and ChildOnFire
  // reports the win.
  if (IsHardGame()) {
    groups.back()->First<Graphic>()->takesHits = true;
  } else {
    TellGame(true);
  }
}

void ShoutCampfireGame::GameResult(int sequence) {
  brakerTime_ = kCooldown;
  // One less, because GameResult moves on by one: a sequence of 2 stores 1, shows groups[2] and
  // leaves gameSequence_ at 2.
  gameSequence_ = sequence - 1;
  GameResult();
}

void ShoutCampfireGame::OnSliderChanged(Slider* slider) {
  if (!slider) return;
  std::string_view name = slider->object().name();
  // An object named Slider1 gives index 1. A name without a usable index is ignored.
  if (name.starts_with(kSliderName)) name.remove_prefix(kSliderName.size());
  const auto index = ParseInt(name);
  if (!index || !IsValidIndex(*this, *index, isChildAway_.size())) return;
  // Set afresh at each change, so sliding a child back undoes it.
  isChildAway_[*index] = *index == 0 ? slider->value() > kAwayAbove : slider->value() < kAwayBelow;
}

void ShoutCampfireGame::ChildOnFire() {
  fire->color = {1, 1, 1, 1};
  fire->GetComponent<Animator>()->SetEnabled(true);
  TellGame(true);
}

}  // namespace ww
