// The home's picture moves under one finger and scales under two; what lies outside the drawn band
// lets go of its picture.
#pragma once

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace ww {

class HomeSceneManager;

// The lower limit of the zoom on a screen that is at least twice as tall as it is wide, where the
// picture would otherwise leave bands at its sides. The test takes a whole-number quotient.
float TallScreenMinZoom(float minZoom, Vec2 screenPixels);

// A scroll view that two fingers zoom. While they are down the content does not pan: each move
// that the view asks for takes the scale a step towards what the fingers ask.
class PinchableScrollRect final : public ScrollView {
 public:
  float _minZoom = 0.5f, _maxZoom = 0.8f;

  static void Describe(Type<PinchableScrollRect>& type);

  bool IsPinching() const { return isPinching_; }

  void OnCreate() override;
  void OnUpdate() override;

 protected:
  void MoveContent(Vec2 position) override;

 private:
  float ContentScale() const { return content->transform().scale.x; }

  bool isPinching_ = false;
  float startDistance_ = 1;
  Vec2 startScale_{1}, targetScale_{1}, nextScale_{1};
};

// Beside the scroll view: its toasts at the limits go to the home.
class PinchableScrollRectSurport final : public Component {
 public:
  Ref<HomeSceneManager> body;

  static void Describe(Type<PinchableScrollRectSurport>& type);

  void OpenZoomMinToast();
  void OpenZoomMaxToast();
};

// Keeps its place in proportion to the content's scale.
class HomeZoomLimitSetter final : public Component {
 public:
  Vec2 basePos{0};  // At scale 1.
  Ref<Object> content;

  static void Describe(Type<HomeZoomLimitSetter>& type);

  void OnUpdate() override;

 private:
  float posScale_ = -1;
};

// A piece of the background that holds its picture only while it lies in the drawn band.
class HomeBgSpriteSetter final : public Component {
 public:
  Sprite mySprite;

  static void Describe(Type<HomeBgSpriteSetter>& type);

  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<Image> myImage_;
};

// Scales one target between two fingers that drag on it. Spreading them makes it smaller.
class HomeZoomAction final : public Component, public DragHandler {
 public:
  Ref<Object> zoomTarget;
  float minZoomRate = 0.5f, maxZoomRate = 2;  // Of the target's scale at the start.

  static void Describe(Type<HomeZoomAction>& type);

  void OnStart() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  bool isPicked_ = false;
  bool isTouchEdit_ = false;
  Vec2 awakeSize_{-1}, startSize_{1};
  Vec2 touchPos_{0}, touchPos2_{0};
  float startDistance_ = -1;
  Vec2 reSize_{1};
};

}  // namespace ww
