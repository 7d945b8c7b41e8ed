// Routines: coroutines that a component starts and the engine resumes.
//
//   Routine Blink(int times) { ...; co_await Seconds(0.2f); co_await FadeOut(); }
//
// A routine outlives the call that made it, so it takes its parameters by value. It is never
// resumed after its component is gone, so `this` is safe; anything else kept across a wait should
// be a Ref.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace ww {

struct Task;

// A started routine. It may be empty or stale.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  // Component::StartRoutine can take it up again where it stood.
  void Stop();

 private:
  friend class Scheduler;

  std::shared_ptr<Task> task_;
};

struct Wait {
  enum class Kind { Seconds, RealSeconds, EndOfFrame, Routine };

  Kind kind = Kind::Seconds;
  float seconds = 0;
  RoutineHandle routine;

  bool await_ready() const { return kind == Kind::Routine && !routine.IsRunning(); }
  void await_suspend(auto waiter) const { waiter.promise().wait = *this; }
  void await_resume() const {}
};

// A wait in seconds lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait Finished(const RoutineHandle& routine) { return {Wait::Kind::Routine, 0, routine}; }

// A routine that has not started. Awaiting it runs it as a part of the waiter.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Wait wait;
    Frame called;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame waiter) { waiter.promise().called = std::exchange(frame_, nullptr); }
  void await_resume() const {}

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

}  // namespace ww
