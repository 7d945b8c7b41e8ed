/*
 * Drives started coroutines and delayed calls by the clock. A start runs the routine at once up to
 * its first wait, which Resume files as a sleeper; RunDue and RunEndOfFrame later resume the
 * sleepers that are due. Stopping only sets a flag on the shared Task, and the next pass sweeps
 * its sleeper out.
 */
#include "engine/core/scheduler.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace ww {

// A started routine, with the routines that it is waiting inside.
struct Task {
  std::vector<Routine> stack;
  Ref<Component> owner;
  // The owner's counter at the last start; once the owner's differs, IsRunning turns false.
  unsigned ownerEpoch = 0;
  unsigned ticket = 0;
  bool isStopped = false;
  bool isExecuting = false;

  bool IsRunning() const {
    return !isStopped && !stack.empty() && owner && owner->routineEpoch_ == ownerEpoch;
  }
};

bool RoutineHandle::IsRunning() const { return task_ && task_->IsRunning(); }

void RoutineHandle::Stop() {
  if (task_) task_->isStopped = true;
}

bool Scheduler::Sleeper::IsStale() const { return ticket != task->ticket || !task->IsRunning(); }

bool Scheduler::Sleeper::IsDue() const {
  if (wait.kind == Wait::Kind::EndOfFrame) return true;
  if (wait.kind == Wait::Kind::Routine) return !wait.routine.IsRunning();
  const double now = wait.kind == Wait::Kind::Seconds ? Time::Precise() : Time::Real();
  // The frame test makes a Seconds(0) begun in frame 10 wait for frame 11, though its time has
  // come.
  return Time::Frame() > frame && HasReached(now, since + wait.seconds);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  RoutineHandle handle;
  handle.task_ = std::make_shared<Task>();
  handle.task_->stack.push_back(std::move(routine));
  handle.task_->owner = &owner;
  // Restart turns away a running task, so a new one enters as stopped. It stays so if the owner's
  // object is inactive.
  handle.task_->isStopped = true;
  Restart(owner, handle);
  return handle;
}

void Scheduler::Restart(Component& owner, const RoutineHandle& stopped) {
  const std::shared_ptr<Task> task = stopped.task_;
  if (!task || task->owner != &owner || task->IsRunning() || !owner.object().IsActiveInTree())
    return;
  task->isStopped = false;
  task->ownerEpoch = owner.routineEpoch_;
  // A routine may restart its own task from inside Resume, and a running coroutine must not be
  // resumed.
  if (!task->isExecuting) Resume(task);
}

void Scheduler::Resume(const std::shared_ptr<Task>& task) {
  ++task->ticket;
  task->isExecuting = true;
  while (!task->stack.empty()) {
    const Routine::Frame frame = task->stack.back().frame_;
    frame.resume();
    Routine::promise_type& promise = frame.promise();
    // A routine that threw is also done(), so the error comes first. It ends the outer routines
    // too, and is reported before clear() destroys the promise holding it.
    if (promise.error) {
      task->owner->Guarded([&] { std::rethrow_exception(promise.error); });
      task->stack.clear();
    } else if (frame.done()) {
      task->stack.pop_back();
    } else if (promise.called) {
      // The inner routine starts in this same loop, and once it is popped the outer one goes on
      // without losing a frame. If `called` stayed set, the outer one's next wait would look like
      // a call.
      task->stack.push_back(Routine(std::exchange(promise.called, nullptr)));
    } else {
      const Wait::Kind kind = promise.wait.kind;
      const double now = kind == Wait::Kind::RealSeconds ? Time::Real() : Time::Precise();
      (kind == Wait::Kind::EndOfFrame ? endOfFrame_ : sleepers_)
          .push_back({task, task->ticket, std::move(promise.wait), now, Time::Frame()});
      break;
    }
  }
  task->isExecuting = false;
}

// Waits that begin meanwhile join the end of the list, and are not looked at in this pass.
void Scheduler::Wake(std::vector<Sleeper>& sleepers) {
  // Resume may grow this very list, hence the index, and the task held outside the vector.
  for (size_t i = 0, count = sleepers.size(); i < count; ++i) {
    if (sleepers[i].IsStale() || !sleepers[i].IsDue()) continue;
    const std::shared_ptr<Task> task = sleepers[i].task;
    Resume(task);
  }
  std::erase_if(sleepers, [](const Sleeper& sleeper) { return sleeper.IsStale(); });
}

void Scheduler::RunDue() {
  Wake(sleepers_);
  MakeDueCalls();
}

void Scheduler::RunEndOfFrame() { Wake(endOfFrame_); }

void Scheduler::Invoke(Component& target, std::string method, float delay) {
  calls_.push_back({&target, std::move(method), Time::Precise() + delay, Time::Frame()});
}

bool Scheduler::IsInvoking(const Component& target, std::string_view method) const {
  return std::ranges::any_of(calls_, [&](const DelayedCall& call) {
    return call.target == &target && call.method == method;
  });
}

void Scheduler::CancelInvoke(const Component& target, std::string_view method) {
  for (DelayedCall& call : calls_) {
    // Only emptied, not erased, as a called method may cancel while MakeDueCalls walks the list.
    if (call.target == &target && (method.empty() || call.method == method)) call.target = nullptr;
  }
}

void Scheduler::MakeDueCalls() {
  // Calls added by a called method are reached too, but carry the current frame and so are passed
  // over.
  for (size_t i = 0; i < calls_.size(); ++i) {
    if (calls_[i].frame == Time::Frame() || !HasReached(Time::Precise(), calls_[i].due)) continue;
    const DelayedCall call = std::move(calls_[i]);
    if (call.target && !call.target->Receive(call.method)) {
      LogError("{} has no method {}", call.target->Where(), call.method);
    }
  }
  std::erase_if(calls_, [](const DelayedCall& call) { return !call.target; });
}

}  // namespace ww
