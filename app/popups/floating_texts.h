// Texts that come and go by themselves.
#pragma once

#include "engine/engine.h"
#include "engine/ui/label.h"

namespace ww {

// A message that fades out after a while: "Prefabs/Public/ToastPop".
class ToastPopSetter final : public Component {
 public:
  Ref<Label> comment;

  static void Describe(Type<ToastPopSetter>& type);

  void Init(std::string text, float duration);
  // Shows another text, and begins the wait anew.
  void UpdateComment(std::string text, float duration);
  void Destroy() { object().Destroy(); }

 private:
  Routine FadeOutAfter(float duration);

  RoutineHandle coTimer_;
};

// A count that drifts up or down from where it is put, and fades: "Prefabs/Public/AddCount".
class EffectObj_AddCountSetter final : public Component {
 public:
  float speed = 120;
  float targetDist = -120;  // Positive rises.

  static void Describe(Type<EffectObj_AddCountSetter>& type);

  void Init(std::string text, float speed, float distance);
  // Grows the travel, its speed and the largest size of the text alike.
  void SetEffectScale(float scale);

  void OnStart() override { StartRoutine(Drift()); }

 private:
  Routine Drift();
};

}  // namespace ww
