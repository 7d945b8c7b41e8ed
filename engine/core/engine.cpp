#include "engine/core/engine.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/draw/renderer.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/templates/scenes.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "platform/device.h"

namespace ww {

Engine::Engine(Device& device) : device_(device) {
  if (current_) throw Error("an engine is already running");
  current_ = this;
}

Engine::~Engine() {
  World& world = Get<World>();
  world.Announce(AppEvent::Quit);
  isTearingDown_ = true;
  world.DestroyAll();
  while (!services_.empty()) services_.pop_back();
  current_ = nullptr;
}

void Engine::SetLanguage(std::string language) {
  language_ = std::move(language);
  device_.SetLanguage(language_);
}

void Engine::Install(size_t slot, std::shared_ptr<void> service) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = service.get();
  services_.push_back(std::move(service));
}

void Engine::Step(bool isDrawn, bool mayRest) {
  World& world = Get<World>();
  Scheduler& scheduler = Get<Scheduler>();
  isInStep_ = true;
  Get<Clock>().Advance();

  const std::vector<DeviceEvent> events = device_.Step();
  hasNewsSinceDrawn_ |= !events.empty();
  Get<InputState>().BeginFrame(events);
  for (const DeviceEvent& event : events) {
    const AppEvent* news = std::get_if<AppEvent>(&event);
    if (news) *news == AppEvent::Quit ? Quit() : world.Announce(*news);
  }

  world.RunStarts();

  world.RunFixedUpdates();
  Get<Physics>().Step();

  InputField::BlurOnOutsidePress(events);
  Get<Gestures>().Deliver(events);
  world.RunUpdates();
  scheduler.RunDue();
  Get<Animators>().Advance();
  Get<Tweens>().Advance();

  world.RunLateUpdates();
  Get<Animators>().Settle();
  world.RunDestruction();
  // What was made in this frame sets itself up before it is first seen.
  world.RunStarts();
  UpdateLayouts();
  // Input in a step left undrawn ends the rest all the same.
  if (isDrawn) Get<Renderer>().Draw(mayRest && !std::exchange(hasNewsSinceDrawn_, false));

  scheduler.RunEndOfFrame();
  world.RunDestruction();
  Get<Scenes>().RunPendingLoad();
  isInStep_ = false;
}

// A picture that rests, or one that nobody sees, needs no step before its next look: the process
// then sleeps until that one is due or input comes, and runs the steps between at once, undrawn.
void Engine::Run() {
  while (!isQuitting_) {
    const int patience =
        device_.isShowing() ? Get<Renderer>().StepsUntilLook() : Renderer::kLookEvery;
    for (int due = device_.WaitForSteps(patience); due > 0 && !isQuitting_; --due) {
      Step(due == 1 && device_.isShowing(), true);
    }
  }
}

}  // namespace ww
