/*
 * Runs controller and shared clips as one playback per layer and takes the controller's
 * transitions between them. Playing a state or setting a parameter wakes the animator, which puts
 * it on the list that Animators goes through. Advance there moves every listed animator on, then
 * Settle repeats short passes for what has just begun, and those left with nothing moving drop off
 * the list. A playback ends when its layer is taken over, the controller changes, or the object's
 * life does.
 */
#include "engine/animation/animator.h"

#include "engine/animation/playback.h"
#include "engine/core/clock.h"
#include "engine/core/type.h"
#include "engine/core/world.h"

namespace ww {

WW_COMPONENT(Animator);

void Animator::Describe(Type<Animator>& type) {
  type.Field("controller", &Animator::controller_);
  type.Field("start", &Animator::start);
  type.Field("speed", &Animator::speed);
  type.Message(
      "Play", +[](Animator& self, const std::string& state) { self.Play(state); });
  type.Message(
      "SetTrigger", +[](Animator& self, const std::string& name) { self.SetTrigger(name); });
  type.Check(&Animator::Check);
}

void Animator::SetController(ControllerRef controller) {
  // This also clears `hasBegun_`, so an animator that is not live now begins the new start states
  // when it is next enabled.
  StopAll();
  controller_ = std::move(controller);
  parameters_.clear();
  if (IsLive()) BeginStartStates();
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const State found = FindState(state);
  if (!found.clip) return;
  // Must come before Begin. Otherwise the next call of ForgetEarlierLife would still find the old
  // epoch and stop the state begun here.
  ForgetEarlierLife();
  if (!object().IsActiveInTree()) frameOfPlayWhileOff_ = Time::Frame();
  Begin(found, normalizedTime);
}

void Animator::Play(std::string_view state, int, float normalizedTime) {
  Play(state, normalizedTime);
}

StateInfo Animator::CurrentState(int layer) const {
  const auto found = layers_.find(layer);
  if (found == layers_.end()) return {};
  const Clip& clip = found->second->clip();
  return {clip.name, found->second->normalizedTime(), clip.length, clip.isLooping};
}

bool Animator::IsPlaying(std::string_view state) const {
  return std::ranges::any_of(layers_, [&](const auto& layer) {
    return layer.second->clip().name == state && !layer.second->IsFinished();
  });
}

std::optional<ParameterValue> Animator::GetParameter(std::string_view name) const {
  if (const auto set = parameters_.find(name); set != parameters_.end()) return set->second;
  if (!controller_) return std::nullopt;
  const auto declared = controller_->parameters.find(name);
  if (declared == controller_->parameters.end()) return std::nullopt;
  return declared->second;
}

void Animator::SetParameter(std::string_view name, double value) {
  std::optional<ParameterValue> parameter = GetParameter(name);
  if (!parameter) return;
  // The copy already holds the declared type, and visiting it converts the number to that. Setting
  // 0.5 on a bool gives true. The result goes into this animator's own map, so the controller's
  // declared value stays as it was.
  std::visit(
      [value]<class T>(T& typed) {
        if constexpr (std::is_same_v<T, Trigger>) {
          typed.isSet = value != 0;
        } else {
          typed = static_cast<T>(value);
        }
      },
      *parameter);
  parameters_.insert_or_assign(std::string(name), *parameter);
  Wake();
}

void Animator::OnEnable() {
  ForgetEarlierLife();
  // A play made while off in this same frame has survived the line above and now counts as an
  // ordinary one. Left set, the frame number would make it look stale from the next frame on.
  frameOfPlayWhileOff_.reset();
  if (!hasBegun_) BeginStartStates();
  Wake();
}

void Animator::OnDisable() { ForgetEarlierLife(); }

void Animator::OnDestroy() { StopAll(); }

Animator::State Animator::FindState(std::string_view name) const {
  if (const auto clip = controller_ ? controller_->Find(name) : nullptr) {
    return {clip, controller_->LayerOf(*clip)};
  }
  const AnimController& shared = SharedClips();
  const auto clip = shared.Find(name);
  if (!clip) return {};
  // Loops keep apart from the rest, so that an object that bobs can wiggle and bob on.
  return {clip, kSharedLayer + 2 * shared.LayerOf(*clip) + clip->isLooping};
}

// An object that was found once stays the one meant, wherever it goes and even if it is destroyed.
Ref<Object> Animator::FindTarget(const std::string& name) {
  if (const auto known = targets_.find(name); known != targets_.end()) return known->second;
  const std::vector<Ref<Object>> found = FindNearest(object(), name);
  // A miss is not remembered, so a target that appears later is found by the next play.
  return found.empty() ? nullptr : targets_[name] = found.front();
}

void Animator::Begin(const State& state, float normalizedTime) {
  std::vector<Ref<Object>> targets;
  for (const Data& name : state.clip->targets) targets.push_back(FindTarget(name.AsText()));
  std::shared_ptr<Playback>& playback = layers_[state.layer];
  if (playback) playback->Stop();
  playback = std::make_shared<Playback>(*this, state.clip, std::move(targets), normalizedTime,
                                        state.layer != 0);
  Wake();
}

// The first state to claim a layer has it: one that was played, then `start`, then the
// controller's.
void Animator::BeginStartStates() {
  hasBegun_ = true;
  std::vector<std::string> names;
  if (controller_) {
    for (const Data& name : controller_->start) names.push_back(name.AsText());
  }
  names.insert(names.end(), start.begin(), start.end());
  // Goes from the back, so later names win. If the controller starts A and `start` names B on the
  // same layer, B begins and A is skipped, as both are when a played state is there already.
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    const State state = FindState(*name);
    if (state.clip && !layers_.contains(state.layer)) Begin(state, 0);
  }
}

void Animator::StopAll() {
  // The map is emptied before the first Stop, so whatever a Stop sets off finds no layers here and
  // cannot disturb the loop.
  for (const auto& [layer, playback] : std::exchange(layers_, {})) playback->Stop();
  hasBegun_ = false;
}

// Ends what a switch-off has ended, which a disabled animator hears nothing of. A play on an object
// that is off counts only if that is switched on in the same frame.
void Animator::ForgetEarlierLife() {
  // A play made while off in frame 10 is kept by a call in frame 10 and stopped by one in frame
  // 11.
  const bool isPlayStale = frameOfPlayWhileOff_ && *frameOfPlayWhileOff_ != Time::Frame();
  if (life_ == routineEpoch() && !isPlayStale) return;
  life_ = routineEpoch();
  frameOfPlayWhileOff_.reset();
  StopAll();
}

void Animator::Wake() {
  if (!IsLive()) return;
  Animators& animators = Service<Animators>();
  animators.hasFresh_ = true;
  // `isAwake_` tells whether the animator is in `awake_`, which keeps it from being listed twice.
  // Animators::Advance clears it on removal, and the two must change together.
  if (!std::exchange(isAwake_, true)) animators.awake_.push_back(this);
}

void Animator::Update(bool isFreshOnly) {
  // By number, since a handler may change the layers.
  for (int layer = -1; IsLive();) {
    // With layers 0, 2 and 1001 this visits them in that order, even if a handler replaces one. A
    // layer added below the current number waits for the next pass.
    const auto next = layers_.upper_bound(layer);
    if (next == layers_.end()) break;
    layer = next->first;
    // The copied pointer keeps the playback alive if a handler gives its layer to another state
    // meanwhile.
    const std::shared_ptr<Playback> playback = next->second;
    // Driven clips join the short passes too, since a parameter may have changed without a new
    // playback.
    if (!isFreshOnly || playback->IsFresh() || !playback->clip().drivenBy.IsNull()) {
      Advance(*playback, layer);
    }
  }
  if (IsLive() && controller_) TakeTransitions();
}

bool Animator::IsMoving() const {
  return IsLive() && std::ranges::any_of(layers_, [](const auto& layer) {
           // A driven clip moves only with its parameter, and SetParameter wakes the animator, so
           // it need not stay listed for that.
           return !layer.second->IsFinished() && layer.second->clip().drivenBy.IsNull();
         });
}

void Animator::Advance(Playback& playback, int layer) {
  const Clip& clip = playback.clip();
  if (!clip.drivenBy.IsNull()) {
    const ParameterValue position = GetParameter(clip.drivenBy.AsText()).value_or(0.0f);
    playback.DriveTo(static_cast<float>(ToNumber(position)));
  } else if (!playback.IsFinished()) {
    // A negative speed holds the clip still instead of running it backwards.
    playback.Advance(Service<Clock>().delta * std::max(speed, 0.0f), IsLeftAtEnd(layer));
    if (playback.IsFinished() && !clip.next.IsNull()) Play(clip.next.AsText());
  }
}

// Its layer plays a state that it leads from, and its conditions hold.
bool Animator::IsOpen(const Transition& transition) const {
  bool hasTrigger = false;
  for (const Transition::Condition& condition : transition.when) {
    const ParameterValue value = GetParameter(condition.parameter).value_or(false);
    if (!condition.compare(ToNumber(value), condition.operand)) return false;
    // Only a trigger that is set matches; a bool that is true is another type and does not.
    hasTrigger |= value == ParameterValue(Trigger{true});
  }
  const std::string current = CurrentState(FindState(transition.to).layer).name;
  // Without `from`, a transition into the state already playing needs a set trigger. With lasting
  // conditions alone it would restart that state again and again.
  if (transition.from.empty()) return hasTrigger || current != transition.to;
  return std::ranges::count(transition.from, current) > 0;
}

// Only looks, while the playback is still advancing. Triggers are used up in TakeTransitions.
bool Animator::IsLeftAtEnd(int layer) const {
  return controller_ && std::ranges::any_of(controller_->transitions, [&](const Transition& way) {
           return way.isAtEnd && FindState(way.to).layer == layer && IsOpen(way);
         });
}

// A state shows its first pose before it is left, so each layer takes one transition at a time.
void Animator::TakeTransitions() {
  for (const Transition& transition : controller_->transitions) {
    const State state = FindState(transition.to);
    const auto current = layers_.find(state.layer);
    const Playback* playback = current == layers_.end() ? nullptr : current->second.get();
    if (playback && playback->IsFresh()) continue;
    if (transition.isAtEnd && !(playback && playback->IsFinished())) continue;
    if (!IsOpen(transition)) continue;
    for (const Transition::Condition& condition : transition.when) {
      const auto set = parameters_.find(condition.parameter);
      if (set != parameters_.end() && std::holds_alternative<Trigger>(set->second)) {
        // Erasing returns the trigger to its declared value, so transitions further down the list
        // no longer see it as set. One whose transition is not taken stays set.
        parameters_.erase(set);
      }
    }
    Begin(state, 0);
  }
}

void PlayClip(Object& object, std::string_view name) {
  Ref<Animator> animator = object.GetComponent<Animator>();
  if (!animator) animator = object.AddComponent<Animator>();
  animator->Play(name);
}

void Animators::Advance() {
  hasFresh_ = false;
  UpdateAll(false);
  Settle();
  // Something begun in the last round has yet to show its first pose, so nobody leaves the list
  // this frame.
  if (hasFresh_) return;
  std::erase_if(awake_, [](const Ref<Animator>& animator) {
    // Stores the new state in `isAwake_` and removes the animator if it is false. Refs to
    // destroyed animators go as well.
    return !animator || !(animator->isAwake_ = animator->IsMoving());
  });
}

void Animators::Settle() {
  // States that keep starting each other go on in the next frame.
  constexpr int kMostRounds = 8;
  // The flag is cleared before each round, so a Wake during the round asks for another. The limit
  // is tested first, which leaves the flag set when the rounds run out, as Advance needs.
  for (int round = 0; round < kMostRounds && std::exchange(hasFresh_, false); ++round) {
    UpdateAll(true);
  }
}

void Animators::UpdateAll(bool isFreshOnly) {
  // By index, since handlers wake more.
  for (size_t i = 0; i < awake_.size(); ++i) {
    Animator* animator = awake_[i];
    if (animator) animator->Guarded([&] { animator->Update(isFreshOnly); });
  }
}

}  // namespace ww
