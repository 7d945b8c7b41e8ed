/*
 * Runs two short-lived texts, each driven by its own routine. A toast fades in, waits and plays
 * its fade-out, and a new text restarts that wait. A drifting count moves a set distance, fades
 * near the end and destroys its object.
 */
#include "app/popups/floating_texts.h"

#include "engine/animation/animator.h"

namespace ww {

WW_COMPONENT(ToastPopSetter);
WW_COMPONENT(EffectObj_AddCountSetter);

void ToastPopSetter::Describe(Type<ToastPopSetter>& type) {
  type.Field("comment", &ToastPopSetter::comment).Required();
  type.Message("Destroy", &ToastPopSetter::Destroy);
}

void ToastPopSetter::Init(std::string text, float duration) {
  PlayClip(object(), "FadeIn");
  UpdateComment(std::move(text), duration);
}

void ToastPopSetter::UpdateComment(std::string text, float duration) {
  comment->text = std::move(text);
  // The fade-out would take the new text with it.
  if (GetComponent<Animator>()->IsPlaying("FadeOut")) PlayClip(object(), "FadeIn");
  // A toast of 2 seconds updated after 1.5 would otherwise fade at 2 with the new text, instead of
  // at 3.5.
  coTimer_.Stop();
  coTimer_ = StartRoutine(FadeOutAfter(duration));
}

Routine ToastPopSetter::FadeOutAfter(float duration) {
  co_await Seconds(duration);
  PlayClip(object(), "FadeOut");
}

void EffectObj_AddCountSetter::Describe(Type<EffectObj_AddCountSetter>& type) {
  type.Field("speed", &EffectObj_AddCountSetter::speed);
  type.Field("targetDist", &EffectObj_AddCountSetter::targetDist);
  type.Message("SetEffectScale", &EffectObj_AddCountSetter::SetEffectScale);
}

void EffectObj_AddCountSetter::Init(std::string text, float newSpeed, float distance) {
  speed = newSpeed;
  targetDist = distance;
  GetComponent<Label>()->text = std::move(text);
}

// Call it after Init, which overwrites speed and distance. Scaling both keeps the duration: 120 at
// speed 120 and 240 at speed 240 each take a second. Repeated calls multiply.
void EffectObj_AddCountSetter::SetEffectScale(float scale) {
  speed *= scale;
  targetDist *= scale;
  GetComponent<Label>()->fontSize *= scale;
}

Routine EffectObj_AddCountSetter::Drift() {
  // Lets the creator finish placing the object before its start is read.
  co_await EndOfFrame();
  float& y = transform().anchoredPosition.y;
  const float startY = y;
  while (true) {
    co_await EndOfFrame();
    const float direction = targetDist < 0 ? -1 : 1;
    y += direction * speed * Time::Delta();
    const float restDist = direction * (targetDist - (y - startY));
    // Also ends a distance of 0 before the division below. The speed must be positive, or the rest
    // never shrinks.
    if (restDist < 0.5f) break;
    // Opaque until the last fifth of the way: of 120, a rest of 60 gives 2.5, cut to 1, and a rest
    // of 12 gives 0.5.
    GetComponent<Label>()->color.a = std::min(1.0f, 5 * restDist / std::abs(targetDist));
  }
  object().Destroy();
}

}  // namespace ww
