// Plays the states of a controller; docs/templates.md describes the clips.
//
// Switching the object on starts the start states, and switching it off ends all. Disabling the
// component only freezes it. A play shows its first pose later in the frame, before the drawing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/controller.h"

namespace ww {

class Playback;

// What a layer is playing. The name is empty if it plays nothing.
struct StateInfo {
  std::string name;
  // A loop's rises past 1; any other state's stays at 1.
  float normalizedTime = 0;
  float length = 0;
  bool isLooping = false;
};

class Animator final : public Component {
 public:
  float speed = 1;
  // Each takes the place of the controller's start state on its layer.
  std::vector<std::string> start;

  static void Describe(Type<Animator>& type);

  const ControllerRef& controller() const { return controller_; }
  // Starts afresh, with the new controller's start states and parameters.
  void SetController(ControllerRef controller);

  // Restarts the state, or else the shared clip of that name. An unknown name is ignored.
  void Play(std::string_view state, float normalizedTime = 0);
  // A state plays on its own layer, whichever is named.
  void Play(std::string_view state, int layer, float normalizedTime);
  bool HasState(std::string_view state) const { return FindState(state).clip != nullptr; }

  // Layer 0 is the unnamed one; the others count in the order of their first clips.
  StateInfo CurrentState(int layer = 0) const;
  // On any layer, and not yet finished.
  bool IsPlaying(std::string_view state) const;

  // None for an unknown parameter. Values outlast a switch-off.
  std::optional<ParameterValue> GetParameter(std::string_view name) const;
  // The value takes the parameter's type. An unknown parameter is ignored.
  void SetBool(std::string_view name, bool value) { SetParameter(name, value); }
  void SetInt(std::string_view name, int value) { SetParameter(name, value); }
  void SetFloat(std::string_view name, float value) { SetParameter(name, value); }
  void SetTrigger(std::string_view name) { SetParameter(name, 1); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Animators;

  struct State {
    std::shared_ptr<const Clip> clip;
    int layer = 0;
  };

  // The layers of the shared clips count from here.
  static constexpr int kSharedLayer = 1000;

  State FindState(std::string_view name) const;
  Ref<Object> FindTarget(const std::string& name);
  void SetParameter(std::string_view name, double value);
  void Begin(const State& state, float normalizedTime);
  void BeginStartStates();
  void StopAll();
  void ForgetEarlierLife();
  void Wake();
  void Update(bool isFreshOnly);
  bool IsMoving() const;
  void Advance(Playback& playback, int layer);
  bool IsOpen(const Transition& transition) const;
  bool IsLeftAtEnd(int layer) const;
  void TakeTransitions();
  void Check();

  ControllerRef controller_;
  std::map<int, std::shared_ptr<Playback>> layers_;
  std::map<std::string, ParameterValue, std::less<>> parameters_;  // Those that were set.
  std::map<std::string, Ref<Object>> targets_;
  std::optional<long long> frameOfPlayWhileOff_;
  unsigned life_ = 0;
  bool hasBegun_ = false;
  bool isAwake_ = false;
};

// Plays a state or a shared clip. An object without an animator gets one.
void PlayClip(Object& object, std::string_view name);

// The application's side of a clip's `sound`.
struct ClipSounds {
  // Without it nothing plays.
  std::function<void(const std::string& name)> play;
};

// The animators that have something to do. The others cost nothing.
class Animators {
 public:
  void Advance();
  // Shows the first pose of whatever was played since.
  void Settle();

 private:
  friend class Animator;

  void UpdateAll(bool isFreshOnly);

  std::vector<Ref<Animator>> awake_;
  bool hasFresh_ = false;
};

}  // namespace ww
