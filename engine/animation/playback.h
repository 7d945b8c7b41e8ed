#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/track_player.h"

namespace ww {

// One play of a clip on one layer of an animator. Handlers may stop it while it advances, so its
// caller shares its ownership meanwhile.
class Playback {
 public:
  // `targets` are the clip's, with none for an object that is gone.
  Playback(Component& animator, std::shared_ptr<const Clip> clip, std::vector<Ref<Object>> targets,
           float normalizedTime, bool isOverlay);

  const Clip& clip() const { return *clip_; }
  float normalizedTime() const;
  // It has shown no pose yet.
  bool IsFresh() const { return isFresh_; }
  bool IsFinished() const { return isFinished_; }

  // No time passes in the frame of the play. A loop finishes with its last pass.
  void Advance(double seconds, bool isLastPass);
  // For a clip that a parameter drives. Signals are sent on the way forward only.
  void DriveTo(float normalizedTime);
  void Stop();

 private:
  bool IsHalted() const;
  void Seek();
  bool RunTo(double time);
  void Sample(double time);
  void Perform(const Moment& moment, bool sendsSignals);

  Component& animator_;
  std::shared_ptr<const Clip> clip_;
  std::vector<Ref<Object>> targets_;
  std::vector<TrackPlayer> tracks_;
  long long playFrame_;
  bool loops_;
  int pass_ = 0;
  double time_ = 0;  // Within the pass.
  size_t nextMoment_ = 0;
  bool isFresh_ = true;
  bool isFinished_ = false;
  bool isStopped_ = false;
};

// Reads the setting's value, and gives the step that sets it. It throws if the object cannot take
// it. Names in the value are looked up from `owner`.
std::function<void()> Prepare(const Setting& setting, Object& target, Object& owner);
Argument ArgumentOf(const Signal& signal, const std::vector<Ref<Object>>& targets);

}  // namespace ww
