#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ww {

class Component;

// Resumes routines and makes delayed calls. Components use it through their own methods.
class Scheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void Restart(Component& owner, const RoutineHandle& stopped);

  void Invoke(Component& target, std::string method, float delay);
  bool IsInvoking(const Component& target, std::string_view method) const;
  // An empty name cancels all of the target's calls.
  void CancelInvoke(const Component& target, std::string_view method);

  void RunDue();
  void RunEndOfFrame();

 private:
  struct Sleeper {
    std::shared_ptr<Task> task;
    unsigned ticket;  // Tells this wait from one that the task began after a stop.
    Wait wait;
    double since;
    long long frame;

    bool IsStale() const;
    bool IsDue() const;
  };

  struct DelayedCall {
    Ref<Component> target;
    std::string method;
    double due;
    long long frame;
  };

  void Resume(const std::shared_ptr<Task>& task);
  void Wake(std::vector<Sleeper>& sleepers);
  void MakeDueCalls();

  std::vector<Sleeper> sleepers_;
  std::vector<Sleeper> endOfFrame_;
  std::vector<DelayedCall> calls_;
};

}  // namespace ww
