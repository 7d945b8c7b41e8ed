// Further takers of clips' calls, and small drivers of animators.
#pragma once

#include <string>
#include <vector>

#include "kit/wiring.h"

namespace ww {

class Animator;
class Label;
class PlayAction;

// Lets a clip report its object's name, and work on a list of objects by index.
class AnimationEvent final : public Component {
 public:
  Ref<Object> destroyTarget;  // By default its own object.
  Objects targets;

  static void Describe(Type<AnimationEvent>& type);

  void AniResult();
  void Destroy();
  void SelfOff() { object().SetActive(false); }
  void ScreenBlock();
  void PlaySFX(const std::string& clip);
  void SetTargetActive(int index);
  // An index past the list's end does nothing.
  void SetTargetOff(int index);
  void TargetDestroy(int index);
  // With an empty list, these mean its own animator.
  void SetTargetAnimationOff(int index) { SetAnimating(index, false); }
  void SetTargetAnimationOn(int index) { SetAnimating(index, true); }

 private:
  Object* Target(int index) const;
  void SetAnimating(int index, bool isOn);
};

// Lets a clip hide its own picture, or find the blinking dog.
class AnimationUtil final : public Component {
 public:
  static void Describe(Type<AnimationUtil>& type);

  void ImageOff();
  void CustomResultAnimation();
};

// Plays the next of its states, or a random one, at each press of its touchable object.
class ChangeAnimAction final : public Component {
 public:
  Ref<Animator> anim;  // By default its own.
  std::vector<std::string> animName;
  bool isRandomAnim = false;
  bool isWaitingEndanim = false;  // Presses do nothing until the clip calls Endpoint.

  static void Describe(Type<ChangeAnimAction>& type);

  void ChangeAnim();
  void Endpoint() { endpoint_ = true; }
  // Fires the object's keyed action of that index.
  void NextEvent(int index);

 private:
  Ref<Animator> animator() const;
  void Check() const;

  bool endpoint_ = true;
  int index_ = 0;
};

// Lets a clip write a dialogue's lines, and end its speaker's talking.
class SetTextForAni final : public Component {
 public:
  Ref<Label> text;  // By default its own.
  std::vector<Ref<PlayAction>> anis;

  static void Describe(Type<SetTextForAni>& type);

  void SetText(std::string line);
  // Unless its own "isContinue" is set, sets "isEnd" on the first of `anis` that is on.
  void CheckEnd();
};

// For a button: restarts the idle state "Start", or else plays the object's driver.
class ScreenSaverAction final : public Component {
 public:
  static void Describe(Type<ScreenSaverAction>& type);

  void OnClick();
};

}  // namespace ww
