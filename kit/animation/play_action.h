#pragma once

#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "kit/wiring.h"
#include "stage/answers/subjects.h"

namespace ww {

// Plays one state of its object's animator at a key, and takes the calls of that object's clips.
class PlayAction final : public Component, public Playable {
 public:
  static constexpr const char* kDefaultState = "Start";

  std::string keyID;
  std::string playName = kDefaultState;
  int layer = 0;
  float normalizedTime = 0;
  bool isPlayEnd = false;  // It plays once.
  // Next and EndNext also fire the object's keyed actions, and collect it if it is an item.
  bool isSelfEventLink = false;
  Ref<Animator> targetAnimator;  // Of LinkAni.
  // Told by Next and EndNext.
  Ref<Object> target;
  std::string stringCallback;

  static void Describe(Type<PlayAction>& type);
  // For the checks of those that start it.
  void CheckPlayable() const;

  void Play(const std::string& key);
  void Play() override { Play(keyID); }
  void SetCallback(Object* target, std::string stringCallback);
  std::optional<ParameterValue> GetParameter(std::string_view name) const;
  bool IsSelfEventLink() const { return isSelfEventLink; }
  void IsSelfEventLink(bool isLinked) { isSelfEventLink = isLinked; }

  // The calls of clips.
  void Next();
  void EndNext();
  void Result();
  void LinkAni(const std::string& state);
  void End() { object().SetActive(false); }
  void Destroy() { object().Destroy(); }
  void GameBreak();
  void ScreenBlock();
  void ScreenFree();
  void SetCustomFailText(const std::string& text_id);
  void AnimatorOff() { GetComponent<Animator>()->SetEnabled(false); }
  void AnimatorOn() { GetComponent<Animator>()->SetEnabled(true); }
  void PlaySFX(const std::string& clip);
  void RunEventAction(const std::string& key);
  // "name,value". A value that is no bool or number pulls the trigger of that name.
  void SetParameter(const std::string& text);

 private:
  void Check() const;
  bool Collect();

  bool isEnded_ = false;
};

}  // namespace ww
