#pragma once

#include <string>

#include "kit/polling.h"

namespace ww {

// When asked, tells a receiver whether the pointer is over an object.
class RaycastChecker final : public Component {
 public:
  Ref<Object> checkTarget, target;
  std::string methodName;

  static void Describe(Type<RaycastChecker>& type);

  void CheckRaycast();
};

// Fires a key when some objects are all on, or all off: once each time that it is switched on.
class ObjectOnOffChecker final : public Component {
 public:
  Objects checkObjects;
  bool isCheckActive = false;
  std::string targetKey;
  float targetKeyDelay = 0;

  static void Describe(Type<ObjectOnOffChecker>& type);

  void OnEnable() override { coDetector_.Start(*this, Detector()); }

 private:
  Routine Detector();

  RoutineSlot coDetector_;
};

}  // namespace ww
