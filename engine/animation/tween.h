// One-off moves for code:
//
//   TweenLocalY(*water, -1050, 1).Eased(Ease::Linear).Delayed(0.5f).OnComplete([this] { ... });
//
// A tween goes on while its object is off, and ends with it. A new tween takes the place of any
// that moves the same value of that object, even of one that still waits.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/curve.h"

namespace ww {

// A handle. It is harmless once the tween has ended.
class Tween {
 public:
  struct State;
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

  // The default is Ease::Out.
  Tween Eased(AnimationCurve curve) const;
  // It starts from the value that it finds after the delay.
  Tween Delayed(float seconds) const;
  // Jumps to the given value now, and moves back to where the object was, or was on its way to.
  Tween From() const;
  Tween Loop(int passes = kForever) const;
  // Every second pass runs backwards.
  Tween Yoyo(int passes = kForever) const;
  // Not called for a tween that was stopped or replaced.
  Tween OnComplete(std::function<void()> callback) const;

  bool IsRunning() const;
  // Leaves the value where it is.
  void Stop() const;

 private:
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<State> state_;
};

Tween TweenPosition(Object& object, Vec2 to, float seconds);
Tween TweenLocalPosition(Object& object, Vec2 to, float seconds);
Tween TweenLocalX(Object& object, float to, float seconds);
Tween TweenLocalY(Object& object, float to, float seconds);
Tween TweenAnchoredPosition(Object& object, Vec2 to, float seconds);
Tween TweenAnchoredX(Object& object, float to, float seconds);
Tween TweenAnchoredY(Object& object, float to, float seconds);
Tween TweenScale(Object& object, Vec2 to, float seconds);
// The shorter way round, unless `to` is a whole turn or more.
Tween TweenTurn(Object& object, float to, float seconds);
// Of the object's graphic.
Tween TweenColor(Object& object, Color to, float seconds);
// Like a clip's `alpha`: of its CanvasGroup, or of its graphic if that is all it shows.
Tween TweenAlpha(Object& object, float to, float seconds);

void StopTweens(Object& object);

// This run's tweens.
struct Tweens {
  std::vector<std::shared_ptr<Tween::State>> running;

  void Advance();
};

}  // namespace ww
