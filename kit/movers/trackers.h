// Components that place, turn or scale objects by where others are.
#pragma once

#include <array>
#include <string>

#include "kit/polling.h"

namespace ww {

// Heads for the waypoint after the last one that is on. With none on it heads for the first, sends
// its message as it sets out, and ends there.
class ObjectTracker final : public Component {
 public:
  Objects detectTargets;
  float speed = 0.1f;  // The share of the remaining way in a frame.
  Ref<Object> target;
  std::string methodName, methodValue;

  static void Describe(Type<ObjectTracker>& type);

  void OnEnable() override;

 private:
  Routine StartMove();
  // Past the list's end while the last one is on.
  size_t NextWaypoint() const;

  RoutineSlot coMove_;
  bool isEnded_ = false;
};

// Turns its object's right side to a target.
class ObjectSightTracker final : public Component {
 public:
  Ref<Object> target;
  float defaultAngle = 0;

  static void Describe(Type<ObjectSightTracker>& type);

  void OnEnable() override { coTracker_.Start(*this, StartTracking()); }

 private:
  Routine StartTracking();

  RoutineSlot coTracker_;
};

// Keeps its object on a target.
class ObjectPositionSyncer final : public Component {
 public:
  Ref<Object> targetPos;
  bool isSkipX = false, isSkipY = false;  // That axis is not copied again at the frame's end.

  static void Describe(Type<ObjectPositionSyncer>& type);

  void OnEnable() override { coSync_.Start(*this, StartSyncPos()); }
  void OnUpdate() override;

 private:
  Routine StartSyncPos();

  RoutineSlot coSync_;
};

enum class DistanceSyncerType { Width, Height, Both };
constexpr auto EnumNames(DistanceSyncerType) { return std::array{"Width", "Height", "Both"}; }

// Scales its object with its distance from a target, as a rope or a beam would.
class ObjectScaleFromDistanceSyncer final : public Component {
 public:
  DistanceSyncerType type = DistanceSyncerType::Width;
  Ref<Object> target;
  float defaultScale = 1;
  float startDistance = 0;  // At which the scale is `defaultScale`; 0 takes the first one seen.

  static void Describe(Type<ObjectScaleFromDistanceSyncer>& type);

  void OnEnable() override { coTracker_.Start(*this, StartTracking()); }

 private:
  Routine StartTracking();

  RoutineSlot coTracker_;
};

// At the start, deals objects out to different places.
class RandomPositionSetter final : public Component {
 public:
  Objects objects, randomPositions;
  Vec2 offset{0};

  static void Describe(Type<RandomPositionSetter>& type);

  void OnStart() override;
};

}  // namespace ww
