/*
 * Moves cloud layers by a fixed step each frame and runs rain drops through a repeating cycle. A
 * drop falls in OnUpdate until it either sinks to fadeOutPos, where a routine fades it out, calls
 * Init and fades it in again, or touches the player, where it stops and plays a splash. Both ways
 * lead back to Init, which resets the whole state of the fall.
 */
#include "kit/ambient/weather.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/ui/graphic.h"

namespace ww {
namespace {

constexpr float kFadeSeconds = 0.2f;
// A drop within this of the player's middle splashes straight up.
constexpr float kMiddleReach = 75;

}  // namespace

WW_COMPONENT(FlowCloudsSetter);
WW_COMPONENT(CustomRainsController);
WW_COMPONENT(RainHitTheObject);

void FlowCloudsSetter::Describe(Type<FlowCloudsSetter>& type) {
  using Self = FlowCloudsSetter;
  type.Field("speed", &Self::speed);
  type.Field("targetPos", &Self::targetPos).Required();
  type.Field("limitPos", &Self::limitPos).Required();
  type.Field("backCloud", &Self::backCloud);
  type.Field("midCloud", &Self::midCloud);
  type.Field("frontCloud", &Self::frontCloud);
  type.Field("backSpeedRate", &Self::backSpeedRate);
  type.Field("midSpeedRate", &Self::midSpeedRate);
  type.Field("frontSpeedRate", &Self::frontSpeedRate);
  type.Field("backRefeat", &Self::backRefeat);
  type.Field("midRefeat", &Self::midRefeat);
  type.Field("frontRefeat", &Self::frontRefeat);
}

Routine FlowCloudsSetter::FlowClouds() {
  while (true) {
    Scroll(backCloud, backSpeedRate, backRefeat);
    Scroll(midCloud, midSpeedRate, midRefeat);
    Scroll(frontCloud, frontSpeedRate, frontRefeat);
    // The lower of the two heights wins: a target at 500 with a limit at 300 gives 300.
    const float height =
        std::min(targetPos->transform().position().y, limitPos->transform().position().y);
    transform().SetPosition({transform().position().x, height});
    co_await EndOfFrame();
  }
}

void FlowCloudsSetter::Scroll(Object* layer, float rate, float wrap) const {
  // The layers are optional, unlike targetPos and limitPos.
  if (!layer) return;
  float& x = layer->transform().anchoredPosition.x;
  x -= rate * speed;
  // Adding the length, not setting 0, keeps the overshoot: with a wrap of 1000, -1003 becomes -3.
  // One length is added at most, so a frame's step must be shorter than the wrap.
  if (x <= -wrap) x += wrap;
}

// The list is taken by value because the routine outlives the call that started it. The waits add
// up: five children take between 1 and 2.5 seconds.
Routine CustomRainsController::setActivechildren(Objects rains) {
  for (const Ref<Object>& rain : rains) {
    co_await Seconds(Random::Float(0.2f, 0.5f));
    if (rain) rain->SetActive(true);
  }
}

void RainHitTheObject::Describe(Type<RainHitTheObject>& type) {
  type.Field("StartPosY", &RainHitTheObject::StartPosY);
  type.Field("fadeOutPos", &RainHitTheObject::fadeOutPos);
  type.Message("Init", &RainHitTheObject::Init);
  type.Check(&RainHitTheObject::Check);
}

void RainHitTheObject::Check() const {
  CheckStates(object(), {"Rain_Idle", "Rain_Left", "Rain_Middle", "Rain_Right"});
  // A drop that has splashed stays where it hit until its clip starts the next fall.
  const auto& states = GetComponent<Animator>()->controller();
  for (const char* splash : {"Rain_Left", "Rain_Middle", "Rain_Right"}) {
    const auto clip = states->Find(splash);
    const auto callsInit = [](const Moment& moment) {
      return std::ranges::any_of(moment.signals, [](const Signal& signal) {
        return signal.kind == Signal::Kind::Call && signal.name.IsText() &&
               signal.name.AsText() == "Init";
      });
    };
    // OnContactEnter clears isdrop_, and Init is what sets it again; without the call a drop that
    // hit above fadeOutPos would hang there.
    if (clip && std::ranges::none_of(clip->moments, callsInit)) {
      throw Error("the clip {} must end with call: Init", splash);
    }
  }
  if (!GetComponent<CanvasGroup>()) throw Error("it needs an alpha");
  CheckTagged(*this, "Player");
  // The fall is clamped at the floor, so a lower fadeOutPos would not be reached and the drop
  // would lie there. One at or above StartPosY would start the fade at once.
  if (fadeOutPos < kFloor || fadeOutPos >= StartPosY) {
    throw Error("fadeOutPos must lie between the floor at {} and StartPosY", kFloor);
  }
}

void RainHitTheObject::Init() {
  GetComponent<Animator>()->Play("Rain_Idle");
  isdrop_ = true;
  fadeout_ = false;
  dropTime_ = 0;
  dropSpeed_ = Random::Float(0.8f, 1);
  startPosX_ = Random::Float(-kHalfWidth, kHalfWidth);
  transform().anchoredPosition = {startPosX_, StartPosY};
}

void RainHitTheObject::OnUpdate() {
  Vec2& position = transform().anchoredPosition;
  if (isdrop_) {
    dropTime_ += Time::Delta() * dropSpeed_;
    // The whole way takes 1 / dropSpeed_ seconds, so 1 to 1.25. From 900 to -623, the default
    // fadeOutPos of -500 comes after 1400 / 1523, or about 0.92 of it.
    position = {startPosX_, Lerp(StartPosY, kFloor, Clamp01(dropTime_))};
  }
  // The exchange runs only once the height is reached, and lets one fade start per fall; Init
  // clears the flag.
  if (position.y <= fadeOutPos && !std::exchange(fadeout_, true)) StartRoutine(FadeOutObj());
}

Routine RainHitTheObject::FadeOutObj() {
  co_await Fade(1, 0);
  // Init comes while alpha is 0, so the jump back to the top is not seen. The new fall is already
  // under way during the fade in.
  Init();
  co_await Fade(0, 1);
}

Routine RainHitTheObject::Fade(float from, float to) {
  for (float fadeTime = 0; fadeTime < 1;) {
    fadeTime += Time::Delta() / kFadeSeconds;
    GetComponent<CanvasGroup>()->alpha = Lerp(from, to, Clamp01(fadeTime));
    co_await NextFrame();
  }
}

void RainHitTheObject::OnContactEnter(const Contact& contact) {
  if (!contact.isTrigger || contact.other.object().tag != "Player") return;
  isdrop_ = false;
  // A drop at x 100 beside a player at 200 gives -100 and splashes left; at 130 it gives -70 and
  // splashes in the middle.
  const float aside = transform().position().x - contact.other.transform().position().x;
  GetComponent<Animator>()->Play(aside < -kMiddleReach  ? "Rain_Left"
                                 : aside > kMiddleReach ? "Rain_Right"
                                                        : "Rain_Middle");
}

}  // namespace ww
