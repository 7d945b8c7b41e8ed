#pragma once

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ww {

// A component of which one lives, kept across scenes; a second destroys its own object.
// T gives `kObjectName`, the name of the object that is made for it when no scene brought one.
template <class T>
class Singleton : public Component {
 public:
  static T& Instance() {
    if (!instance_) instance_ = FindComponent<T>();
    if (!instance_) {
      if (Engine::Current().IsTearingDown()) throw Error("{} is gone", T::kObjectName);
      Object::Create(T::kObjectName)->template AddComponent<T>();
    }
    return *instance_;
  }

  // Makes none; for callbacks that may run during teardown.
  static Ref<T> Existing() { return instance_; }

  void OnCreate() final {
    if (instance_ && instance_ != this) {
      object().SetActive(false);
      object().Destroy();
      return;
    }
    instance_ = static_cast<T*>(this);
    object().KeepAcrossScenes();
    OnInstanceCreated();
  }

 protected:
  // Stands in for OnCreate, and runs only for the one that stays.
  virtual void OnInstanceCreated() {}

 private:
  static inline Ref<T> instance_;
};

}  // namespace ww
