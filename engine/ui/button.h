#pragma once

#include "engine/core/call.h"
#include "engine/input/handlers.h"
#include "engine/ui/widget.h"

namespace ww {

// A widget that is worked by a click. It gives way under the finger and springs back.
class Pressable : public Widget, public PressHandler, public ClickHandler {
 public:
  bool squashes = true;

  static void Describe(Type<Pressable>& type);

  void OnPress(const PointerEvent&) override { SetHeld(IsInteractable()); }
  void OnRelease(const PointerEvent&) override { SetHeld(false); }
  void OnClickCancelled() override { SetHeld(false); }
  void OnDisable() override;
  float DrawnScale() const override;

 private:
  void SetHeld(bool isHeld);
  // 0 at rest and 1 fully pressed; below 0 on the rebound.
  float Depth() const;

  bool isHeld_ = false;
  float depthAtChange_ = 0;
  double changedAt_ = 0;
};

// Raises `onClick`, offering itself.
class Button final : public Pressable {
 public:
  Event onClick;

  static void Describe(Type<Button>& type);

  void OnClick(const PointerEvent&) override;
};

// An on/off switch. Each change raises `onValueChanged` with the new state.
class Toggle final : public Pressable {
 public:
  Ref<Object> mark;  // Shown while it is on.
  Event onValueChanged;

  static void Describe(Type<Toggle>& type);

  bool isOn() const { return isOn_; }
  void SetOn(bool isOn);
  void SetOnSilently(bool isOn);

  void OnCreate() override { SetOnSilently(isOn_); }
  void OnClick(const PointerEvent&) override;

 private:
  bool isOn_ = false;
};

}  // namespace ww
