/*
 * Plays one clip, whose time moves on by Advance, or by DriveTo when a parameter drives it. Both
 * seek to the starting time if the playback is fresh, then go through RunTo, which stops at each
 * moment on the way to sample the tracks and perform it. Performing applies the settings, then
 * sends the signals. A handler can stop the playback or end its animator, so RunTo checks for that
 * before each step.
 */
#include "engine/animation/playback.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/type.h"
#include "engine/core/world.h"

namespace ww {
namespace {

void CallFirstOfEachClass(Object& target, const std::string& method, const Argument& argument) {
  std::vector<const TypeInfo*> called;
  // A handler may add components, so the count is fixed beforehand and each one is fetched by
  // index. A class is noted once one of its components takes the call; until then the next of that
  // class is tried.
  for (size_t i = 0, count = target.components().size(); i < count; ++i) {
    Component& component = *target.components()[i];
    if (std::ranges::count(called, &component.type()) > 0) continue;
    if (component.Receive(method, argument)) called.push_back(&component.type());
  }
  if (called.empty()) throw Error("nothing on {} takes the call {}", target.Path(), method);
}

void PutBehind(Object& target, const Argument& argument) {
  const auto* held = std::get_if<Ref<Referent>>(&argument.value);
  auto* other = held ? dynamic_cast<Object*>(held->get()) : nullptr;
  if (!other || other == &target) return;
  if (other->parent() != target.parent()) {
    throw Error("{} and {} have different parents", target.Path(), other->Path());
  }
  const int index = other->siblingIndex();
  // When target stands before other, its leaving moves other down one place: from 1, with other at
  // 4, target goes to 3.
  target.SetSiblingIndex(target.siblingIndex() < index ? index - 1 : index);
}

void Send(const Signal& signal, Object& target, const Argument& argument) {
  const std::string name = signal.name.AsText();
  if (signal.kind == Signal::Kind::Play) {
    PlayClip(target, name);
  } else if (signal.kind == Signal::Kind::Call) {
    // The receiver may have been switched on in this very frame.
    Service<World>().RunStarts();
    CallFirstOfEachClass(target, name, argument);
  } else if (signal.kind == Signal::Kind::Front) {
    target.SetAsLastSibling();
  } else if (signal.kind == Signal::Kind::Behind) {
    PutBehind(target, argument);
  } else if (const auto& play = Service<ClipSounds>().play) {
    play(name);
  }
}

}  // namespace

Argument ArgumentOf(const Signal& signal, const std::vector<Ref<Object>>& targets) {
  if (signal.objectArgument) return targets[*signal.objectArgument].get();
  return signal.constant.value_or(Argument());
}

Playback::Playback(Component& animator, std::shared_ptr<const Clip> clip,
                   std::vector<Ref<Object>> targets, float normalizedTime, bool isOverlay)
    : animator_(animator),
      clip_(std::move(clip)),
      targets_(std::move(targets)),
      playFrame_(Time::Frame()),
      loops_(clip_->isLooping && clip_->length > 0 && clip_->drivenBy.IsNull()) {
  const float from = std::max(normalizedTime, 0.0f);
  // A looping clip started at 2.25 is a quarter into pass 2. One that does not loop stays in pass
  // 0 and is held at its end.
  if (loops_) pass_ = static_cast<int>(from);
  time_ = std::min(from - pass_, 1.0f) * clip_->length;
  const bool isLasting = !isOverlay && !loops_ && clip_->length > 0 && clip_->drivenBy.IsNull();
  // Each player signs its offsets with its own address, so the players must stay where they are
  // once sampling begins.
  tracks_.reserve(clip_->tracks.size());
  for (const Track& track : clip_->tracks) {
    tracks_.emplace_back(track, targets_[track.target], isLasting);
  }
}

float Playback::normalizedTime() const {
  return isFinished_         ? 1
         : clip_->length > 0 ? static_cast<float>(pass_ + time_ / clip_->length)
                             : 0;
}

void Playback::Advance(double seconds, bool isLastPass) {
  double goal = time_ + (Time::Frame() == playFrame_ ? 0 : seconds);
  if (isFresh_) Seek();
  // A loop has a length above 0, or this would not end. With a length of 2, a goal of 2.5 runs to
  // the end, moments included, and goes on to 0.5 in the next pass.
  while (HasReached(goal, clip_->length)) {
    if (!RunTo(clip_->length)) return;
    if (!loops_ || isLastPass) {
      isFinished_ = true;
      return;
    }
    goal = std::max(goal - clip_->length, 0.0);
    ++pass_;
    time_ = 0;
    nextMoment_ = 0;
    for (TrackPlayer& track : tracks_) track.Rewind();
  }
  RunTo(goal);
}

void Playback::DriveTo(float normalizedTime) {
  const double goal = Clamp01(normalizedTime) * clip_->length;
  const bool wasFresh = isFresh_;
  // Going back starts again from the first moment and performs those before the goal without
  // signals.
  if (isFresh_ || goal < time_) {
    time_ = goal;
    Seek();
  }
  // Coming back to a moment sets its pose again, but sends nothing.
  while (!wasFresh && goal == time_ && nextMoment_ < clip_->moments.size() &&
         HasReached(goal, clip_->moments[nextMoment_].time)) {
    Perform(clip_->moments[nextMoment_++], false);
  }
  // For a fresh playback the moments exactly at the goal are still to come, so this call sends
  // their signals.
  RunTo(goal);
}

void Playback::Stop() {
  isStopped_ = true;
  for (TrackPlayer& track : tracks_) track.Release();
}

bool Playback::IsHalted() const {
  return isStopped_ || !animator_.IsLive() || animator_.object().IsAwaitingDestruction();
}

// Sets what the moments before the present would have set.
void Playback::Seek() {
  isFresh_ = false;
  nextMoment_ = 0;
  while (nextMoment_ < clip_->moments.size() &&
         !HasReached(clip_->moments[nextMoment_].time, time_) && !IsHalted()) {
    Perform(clip_->moments[nextMoment_++], false);
  }
}

// Each handler sees the pose of its own moment. False if one of them halted the clip.
bool Playback::RunTo(double time) {
  while (!IsHalted()) {
    if (nextMoment_ == clip_->moments.size() ||
        !HasReached(time, clip_->moments[nextMoment_].time)) {
      Sample(time);
      return true;
    }
    const Moment& moment = clip_->moments[nextMoment_++];
    Sample(moment.time);
    Perform(moment, true);
  }
  return false;
}

void Playback::Sample(double time) {
  // Set first, so that a handler that asks for normalizedTime gets the time of its own moment.
  time_ = time;
  for (TrackPlayer& track : tracks_) {
    animator_.Guarded([&] { track.Sample(static_cast<float>(time)); });
  }
}

// A moment happens whole, whatever its handlers do. It hides the animator last, so that the
// handlers still find their object switched on.
void Playback::Perform(const Moment& moment, bool sendsSignals) {
  std::vector<Object*> toHide;
  for (const Setting& setting : moment.settings) {
    Object* target = targets_[setting.target];
    if (!target) continue;
    animator_.Guarded([&] {
      if (setting.kind == Setting::Kind::Active && !setting.value.AsBool() &&
          animator_.object().IsWithin(*target)) {
        toHide.push_back(target);
      } else {
        Prepare(setting, *target, animator_.object())();
      }
    });
  }
  // Signals follow the settings, so that handlers find them in place. The target is looked up for
  // each signal, as an earlier handler may have ended it.
  for (const Signal& signal : moment.signals) {
    Object* target = targets_[signal.target];
    if (!target || !sendsSignals) continue;
    animator_.Guarded([&] { Send(signal, *target, ArgumentOf(signal, targets_)); });
  }
  for (Object* target : toHide) target->SetActive(false);
}

}  // namespace ww
