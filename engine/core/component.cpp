/*
 * Drives a component's life from its switches and hands routines and delayed calls to the
 * scheduler. Whatever changes a switch calls Reconcile, which compares the wanted state with
 * isLive_ and makes the callbacks due. Retire ends the life by the same path, and callbacks run
 * inside Guarded, so an exception in one does not break the walk.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scheduler.h"
#include "engine/core/type.h"
#include "engine/core/world.h"

namespace ww {

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

void Component::SetEnabled(bool isEnabled) {
  isEnabled_ = isEnabled;
  Reconcile();
}

void Component::Remove() { Service<World>().RemoveLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return Service<Scheduler>().Start(*this, std::move(routine));
}

void Component::StartRoutine(const RoutineHandle& stopped) {
  Service<Scheduler>().Restart(*this, stopped);
}

void Component::Invoke(std::string method, float delay) {
  Service<Scheduler>().Invoke(*this, std::move(method), delay);
}

bool Component::IsInvoking(std::string_view method) const {
  return Service<Scheduler>().IsInvoking(*this, method);
}

void Component::CancelInvoke(std::string_view method) {
  Service<Scheduler>().CancelInvoke(*this, method);
}

bool Component::Receive(std::string_view method, const Argument& argument) {
  const MethodInfo* found = type_->FindMethod(method, argument);
  if (found) Guarded([&] { found->call(*this, argument); });
  // True also when the method threw, since Guarded has logged the error by then.
  return found;
}

std::string Component::Where() const {
  return fmt::format("{} on {}", type_->name, object_->Path());
}

void Component::Report(const std::exception& error) const {
  LogError("{}: {}", Where(), error.what());
}

// Makes the callbacks that the switches call for. Any of them may flip a switch and come back here.
void Component::Reconcile() {
  const auto isActive = [this] { return object_->IsActiveInTree() && !isRetired_; };
  if (isActive() && !isCreated_) {
    isCreated_ = true;
    Guarded([this] { OnCreate(); });
  }
  // Asked again, because OnCreate may have switched the object or component off or retired it.
  const bool shouldBeLive = isActive() && isEnabled_;
  if (shouldBeLive == isLive_) return;
  // Set before any callback, so that a nested call finds the state already reached and does not
  // repeat it.
  isLive_ = shouldBeLive;
  object_->RefreshRoles();
  Object::NoteTreeChange();
  if (isLive_ && !isStarted_) Service<World>().StartLater(*this);
  Guarded([this] { isLive_ ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (std::exchange(isRetired_, true)) return;
  // Being retired counts as inactive, so a live component gets its OnDisable here, ahead of
  // OnDestroy.
  Reconcile();
  if (isCreated_) Guarded([this] { OnDestroy(); });
}

}  // namespace ww
