/*
 * Moves values of objects over time. Start ends the tweens that it replaces and adds a State to
 * the running list, which owns it; a handle has a weak pointer, so its methods do nothing once the
 * tween is gone. Those methods change the State in place. Tweens::Advance writes the values of
 * each one in turn. A State without an object has ended, and is removed at the end of that pass.
 */
#include "engine/animation/tween.h"

#include <cmath>

#include "engine/animation/channel.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"

namespace ww {

struct Tween::State {
  // What X and Y are measured in.
  enum class Space { Anchored, Local, World };

  struct Part {
    Channel channel;
    float to;
    float from = 0;
    // Where a replaced tween was taking this value, so that From can return there.
    std::optional<float> replacedGoal;
  };

  Ref<Object> object;  // None once it has ended.
  Space space;
  std::vector<Part> parts;
  float seconds;
  double begins;
  AnimationCurve curve = Ease::Out;
  int passes = 1;
  bool isYoyo = false;
  bool hasFrom = false;
  std::function<void()> onComplete;

  Vec2 Position() const {
    const Transform& transform = object->transform();
    return space == Space::Local ? transform.localPosition() : transform.position();
  }

  float Read(Channel channel) const {
    if (space == Space::Anchored) return ReadChannel(*object, channel);
    // The comparison is the index: 0 for X and 1 for Y.
    return Position()[channel == Channel::Y];
  }

  void FindFrom() {
    hasFrom = true;
    for (Part& part : parts) {
      part.from = Read(part.channel);
      if (part.channel == Channel::Turn) part.from = AngleToTurnFrom(part.from, part.to);
    }
  }

  void Write(float factor) const {
    if (space == Space::Anchored) {
      for (const Part& part : parts) {
        WriteChannel(*object, part.channel, Lerp(part.from, part.to, factor));
      }
      return;
    }
    // Read first, so that an axis without a part keeps its present value, which another tween may
    // be moving.
    Vec2 position = Position();
    for (const Part& part : parts) {
      position[part.channel == Channel::Y] = Lerp(part.from, part.to, factor);
    }
    Transform& transform = object->transform();
    space == Space::Local ? transform.SetLocalPosition(position) : transform.SetPosition(position);
  }

  void Advance() {
    const double time = Time::Precise() - begins;
    if (!HasReached(time, 0)) return;
    if (!hasFrom) FindFrom();
    // A tween without length is over at once, even one that loops forever, so the division below
    // has a length above 0.
    const bool isOver =
        seconds <= 0 || (passes != kForever && HasReached(time, double{seconds} * passes));
    const double position = isOver ? std::max(passes, 1) : std::max(time, 0.0) / seconds;
    // Steps back one at the end, to show the last pass complete and not the next one begun. With 3
    // passes of 2 seconds, time 5 gives pass 2 at 0.5, and time 6 gives pass 2 at 1.
    const int pass = static_cast<int>(position) - isOver;
    const auto progress = static_cast<float>(position - pass);
    Write(curve.Evaluate(isYoyo && pass % 2 == 1 ? 1 - progress : progress));
    if (!isOver) return;
    // Cleared before the callback, which then finds this tween ended and can start another on the
    // same object.
    object = nullptr;
    if (onComplete) onComplete();
  }
};

namespace {

using Space = Tween::State::Space;
using Part = Tween::State::Part;

Tween Start(Object& object, std::vector<Part> parts, float seconds, Space space = Space::Anchored) {
  auto& running = Service<Tweens>().running;
  for (const auto& old : running) {
    if (old->object != &object) continue;
    for (Part& part : parts) {
      const auto same = std::ranges::find(old->parts, part.channel, &Part::channel);
      if (same == old->parts.end()) continue;
      // Goals in different spaces are measured differently, so only one from the same space is
      // kept.
      if (old->space == space) part.replacedGoal = same->to;
      // Ends the whole old tween: a new TweenLocalX also stops the Y of a TweenLocalPosition. The
      // loop goes on, so that the goals of further parts are still found.
      old->object = nullptr;
    }
  }
  return Tween(running.emplace_back(std::make_shared<Tween::State>(
      Tween::State{&object, space, std::move(parts), seconds, Time::Precise()})));
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
  if (IsRunning()) change(*state_.lock());
  return *this;
}

Tween Tween::Eased(AnimationCurve curve) const {
  return With([&](State& state) { state.curve = std::move(curve); });
}

Tween Tween::Delayed(float seconds) const {
  return With([&](State& state) { state.begins += seconds; });
}

Tween Tween::From() const {
  return With([](State& state) {
    state.FindFrom();
    for (Part& part : state.parts) {
      // At 25 on the way to 40, a new tween to 100 with From jumps to 100 and moves back to 40.
      // Had it replaced nothing, it would move back to 25.
      part.from = std::exchange(part.to, part.replacedGoal.value_or(part.from));
    }
    state.Write(0);
  });
}

Tween Tween::Loop(int passes) const {
  return With([&](State& state) { state.passes = passes; });
}

Tween Tween::Yoyo(int passes) const {
  // Each way counts as a pass: Yoyo(2) goes there and back.
  return Loop(passes).With([](State& state) { state.isYoyo = true; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return With([&](State& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsRunning() const {
  const std::shared_ptr<State> state = state_.lock();
  return state && state->object;
}

void Tween::Stop() const {
  With([](State& state) { state.object = nullptr; });
}

Tween TweenPosition(Object& object, Vec2 to, float seconds) {
  return Start(object, {{Channel::X, to.x}, {Channel::Y, to.y}}, seconds, Space::World);
}

Tween TweenLocalPosition(Object& object, Vec2 to, float seconds) {
  return Start(object, {{Channel::X, to.x}, {Channel::Y, to.y}}, seconds, Space::Local);
}

Tween TweenLocalX(Object& object, float to, float seconds) {
  return Start(object, {{Channel::X, to}}, seconds, Space::Local);
}

Tween TweenLocalY(Object& object, float to, float seconds) {
  return Start(object, {{Channel::Y, to}}, seconds, Space::Local);
}

Tween TweenAnchoredPosition(Object& object, Vec2 to, float seconds) {
  return Start(object, {{Channel::X, to.x}, {Channel::Y, to.y}}, seconds);
}

Tween TweenAnchoredX(Object& object, float to, float seconds) {
  return Start(object, {{Channel::X, to}}, seconds);
}

Tween TweenAnchoredY(Object& object, float to, float seconds) {
  return Start(object, {{Channel::Y, to}}, seconds);
}

Tween TweenScale(Object& object, Vec2 to, float seconds) {
  return Start(object, {{Channel::ScaleX, to.x}, {Channel::ScaleY, to.y}}, seconds);
}

Tween TweenTurn(Object& object, float to, float seconds) {
  return Start(object, {{Channel::Turn, to}}, seconds);
}

Tween TweenColor(Object& object, Color to, float seconds) {
  return Start(object,
               {{Channel::Red, to.r},
                {Channel::Green, to.g},
                {Channel::Blue, to.b},
                {Channel::Opacity, to.a}},
               seconds);
}

Tween TweenAlpha(Object& object, float to, float seconds) {
  // Alpha is a channel of its own, so this does not replace the Opacity of a TweenColor.
  return Start(object, {{Channel::Alpha, to}}, seconds);
}

void StopTweens(Object& object) {
  for (const auto& tween : Service<Tweens>().running) {
    // This only marks them and leaves the list as it is, so a callback may call it while Advance
    // goes through the list.
    if (tween->object == &object) tween->object = nullptr;
  }
}

void Tweens::Advance() {
  // Those that a callback starts wait for the next frame.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    // The list may grow and move during a callback, but the State itself stays where it is.
    Tween::State& tween = *running[i];
    try {
      if (tween.object) tween.Advance();
    } catch (const std::exception& error) {
      // Ended here, or it could fail again in the next frame.
      tween.object = nullptr;
      LogError("a tween: {}", error.what());
    }
  }
  std::erase_if(running, [](const auto& tween) { return !tween->object; });
}

}  // namespace ww
