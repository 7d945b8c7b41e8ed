// Clouds and rain. The stage's pause does not stop them.
#pragma once

#include "engine/physics/physics.h"
#include "kit/polling.h"

namespace ww {

// Scrolls three layers of cloud to the left, and keeps its object level with a target.
class FlowCloudsSetter final : public Component {
 public:
  float speed = 1;  // Units a frame.
  Ref<Object> targetPos;
  Ref<Object> limitPos;  // It never rises above this.
  Ref<Object> backCloud, midCloud, frontCloud;
  float backSpeedRate = 1, midSpeedRate = 1, frontSpeedRate = 1;
  // The lengths after which the layers repeat.
  float backRefeat = kScreenSize.x, midRefeat = kScreenSize.x, frontRefeat = kScreenSize.x;

  static void Describe(Type<FlowCloudsSetter>& type);

  void OnStart() override { coFlow_.Start(*this, FlowClouds()); }
  void OnEnable() override { coFlow_.Resume(*this); }

 private:
  Routine FlowClouds();
  void Scroll(Object* layer, float rate, float wrap) const;

  RoutineSlot coFlow_;
};

// Switches its children on one after another, so that drops do not fall in step.
class CustomRainsController final : public Component {
 public:
  void OnStart() override { StartRoutine(setActivechildren(object().Children())); }

 private:
  Routine setActivechildren(Objects rains);
};

// A rain drop that falls again and again, and splashes on whatever has the tag "Player". It then
// stays until its splash clip calls Init.
class RainHitTheObject final : public Component, public ContactHandler {
 public:
  // The rain's reach and its floor, from the parent's pivot.
  static constexpr float kHalfWidth = 588, kFloor = -623;

  float StartPosY = 900;
  float fadeOutPos = -500;

  static void Describe(Type<RainHitTheObject>& type);

  // Starts a new fall.
  void Init();

  void OnStart() override { Init(); }
  void OnUpdate() override;
  void OnContactEnter(const Contact& contact) override;

 private:
  void Check() const;
  Routine FadeOutObj();
  Routine Fade(float from, float to);

  bool isdrop_ = true, fadeout_ = false;
  float dropTime_ = 0, dropSpeed_ = 1, startPosX_ = 0;
};

}  // namespace ww
