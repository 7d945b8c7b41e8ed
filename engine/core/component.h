// A component belongs to one object, which owns it. Its callbacks, in the order of a life:
//
//   OnCreate      once, inside the call that first makes the object active
//   OnEnable      whenever the object is active and the component enabled, inside that call
//   OnStart       once, after the call that made it live: at the start of the next frame, or
//                 before drawing when it was made during a frame. Always before its first update
//   OnFixedUpdate, OnUpdate, OnLateUpdate   every frame while enabled
//   OnDisable
//   OnDestroy     only after an OnCreate
//
// Fields and methods work without any of them. The constructor cannot reach the object yet.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/argument.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ww {

class Object;
class Transform;
struct TypeInfo;
template <class T>
class Type;
enum class AppEvent;

// What a component is to the walks over the tree that run every frame, so that they need look at
// no other component.
enum Role : unsigned char {
  kDraws = 1,               // It draws something of its own.
  kChangesDescendants = 2,  // It fades, swells or clips the drawing of its object and all below.
  kLeavesLayout = 4,        // Its object takes no part in its parent's layout.
};

class Component : public Referent {
 public:
  Object& object() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;
  const TypeInfo& type() const { return *type_; }

  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool isEnabled);
  // Enabled, on an object that is active in the tree.
  bool IsLive() const { return isLive_; }
  // Destroys this component alone, later in the frame.
  void Remove();

  // On the same object.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;

  // This component as a class or interface, or null.
  template <class T>
  T* As();

  // Runs the routine to its first wait. Nothing starts on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StartRoutine(const RoutineHandle& stopped);
  void StopAllRoutines() { ++routineEpoch_; }

  // Delayed calls of this component's own messages. They survive a switch-off.
  void Invoke(std::string method, float delay);
  bool IsInvoking(std::string_view method) const;
  void CancelInvoke(std::string_view method = {});

  // Calls a message of this component; false if it has none that takes the argument.
  bool Receive(std::string_view method, const Argument& argument = {});

  // Runs `call`. An error in it is logged against this component and goes no further.
  template <class Function>
  void Guarded(Function&& call) const {
    try {
      call();
    } catch (const std::exception& error) {
      Report(error);
    }
  }
  // Class and object path, for messages.
  std::string Where() const;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnAppEvent(AppEvent) {}
  // Of `Role`; fixed for the class.
  virtual unsigned char roles() const { return 0; }

 protected:
  // Changes whenever its routines are ended, so also at a switch-off while it is disabled.
  unsigned routineEpoch() const { return routineEpoch_; }

 private:
  friend class Object;
  friend class Scheduler;
  friend class World;
  friend struct Task;

  void Reconcile();
  void Retire();
  void Report(const std::exception& error) const;

  Object* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  int typeIndex_ = 0;
  unsigned routineEpoch_ = 0;
  bool isEnabled_ = true;
  bool isLive_ = false;
  bool isCreated_ = false;
  bool isStarted_ = false;
  bool isRetired_ = false;
};

namespace detail {

template <class T>
bool Is(Component* component) {
  return std::is_same_v<T, Component> || dynamic_cast<T*>(component);
}

}  // namespace detail

template <class T>
T* Component::As() {
  // Whole trees are searched every frame and a failing dynamic_cast is slow, so each class is asked
  // once.
  enum Answer : char { kUnknown, kYes, kNo };
  static std::vector<Answer> answers;
  if (typeIndex_ >= std::ssize(answers)) answers.resize(typeIndex_ + 1);
  Answer& answer = answers[typeIndex_];
  if (answer == kUnknown) answer = detail::Is<T>(this) ? kYes : kNo;
  if (answer == kNo) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<T*>(this);
  } else {
    return dynamic_cast<T*>(this);
  }
}

}  // namespace ww
