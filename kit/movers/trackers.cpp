/*
 * Places, turns and scales objects by the positions of others. Four of the components run a
 * routine that OnEnable hands to a RoutineSlot, and RandomPositionSetter acts once, in OnStart.
 * ObjectTracker takes its routine up again after a switch-off, while the sight, position and scale
 * ones start theirs afresh. The routines keep their target under watch: three end once it is gone,
 * and the tracker ends on its first waypoint.
 */
#include "kit/movers/trackers.h"

#include "base/utility.h"

namespace ww {

WW_COMPONENT(ObjectTracker);
WW_COMPONENT(ObjectSightTracker);
WW_COMPONENT(ObjectPositionSyncer);
WW_COMPONENT(ObjectScaleFromDistanceSyncer);
WW_COMPONENT(RandomPositionSetter);

void ObjectTracker::Describe(Type<ObjectTracker>& type) {
  type.Field("detectTargets", &ObjectTracker::detectTargets);
  type.Field("speed", &ObjectTracker::speed);
  type.Field("target", &ObjectTracker::target);
  type.Field("methodName", &ObjectTracker::methodName);
  type.Field("methodValue", &ObjectTracker::methodValue);
  type.Check([](ObjectTracker& self) {
    CheckEntries("detectTargets", self.detectTargets);
    CheckValueMessage(self.target, self.methodName, self.methodValue);
  });
}

// Resume is true once a walk was ever started, so StartMove is called a single time in the
// component's life. Later switch-ons continue that walk, and isEnded_ keeps its value too.
void ObjectTracker::OnEnable() {
  if (!coMove_.Resume(*this)) coMove_.Start(*this, StartMove());
}

// Scans from the end, so gaps before the last waypoint that is on do not matter. With four
// waypoints and only index 1 on, `next` falls from 4 to 2, and 2 is returned. With none on it is
// 0, and with index 3 on it stays 4.
size_t ObjectTracker::NextWaypoint() const {
  size_t next = detectTargets.size();
  while (next > 0 && !IsOn(detectTargets[next - 1])) --next;
  return next;
}

Routine ObjectTracker::StartMove() {
  while (!detectTargets.empty()) {
    const size_t next = NextWaypoint();
    // There is nowhere to head for, but the routine keeps polling, as a waypoint may go off later
    // and give a goal again.
    if (next == detectTargets.size()) {
      co_await Seconds(kPollGap);
      continue;
    }
    const Ref<Object> waypoint = detectTargets[next];
    const Vec2 goal = waypoint->transform().position();
    // The waypoint is looked up anew in each pass, so the goal can change or move on the way. The
    // steps shrink: from 100 away at a speed of 0.1, the first covers 10 and the second 9.
    transform().SetPosition(Approach(transform().position(), goal, speed));
    if (next == 0) {
      // The exchange lets the message out once, even if the tracker is sent elsewhere and later
      // heads for the first waypoint again.
      if (!std::exchange(isEnded_, true)) SendValue(target, methodName, methodValue);
      // Shrinking steps alone would not reach the goal, so the last bit under 1 is jumped. Only
      // the first waypoint ends the routine; at others the tracker stays and goes on watching.
      if (glm::distance(transform().position(), goal) < 1) {
        transform().SetPosition(goal);
        break;
      }
    }
    if (object().parent().get() != waypoint->parent().get()) object().SetParent(waypoint->parent());
    co_await EndOfFrame();
  }
}

void ObjectSightTracker::Describe(Type<ObjectSightTracker>& type) {
  type.Field("target", &ObjectSightTracker::target).Required();
  type.Field("defaultAngle", &ObjectSightTracker::defaultAngle);
}

Routine ObjectSightTracker::StartTracking() {
  while (target) {
    const float angle = Utility::GetAngle(transform().position(), target->transform().position());
    // `defaultAngle` is added to the direction: a target at 30 with a default of 90 gives a turn
    // of 120.
    transform().SetTurn(angle + defaultAngle);
    co_await Seconds(kPollGap);
  }
}

void ObjectPositionSyncer::Describe(Type<ObjectPositionSyncer>& type) {
  type.Field("targetPos", &ObjectPositionSyncer::targetPos).Required();
  type.Field("isSkipX", &ObjectPositionSyncer::isSkipX);
  type.Field("isSkipY", &ObjectPositionSyncer::isSkipY);
}

// Copies both axes whatever the skip flags say; those count only in StartSyncPos.
void ObjectPositionSyncer::OnUpdate() {
  if (targetPos) transform().SetPosition(targetPos->transform().position());
}

Routine ObjectPositionSyncer::StartSyncPos() {
  while (targetPos) {
    Vec2 position = targetPos->transform().position();
    // If both flags are set, isSkipX wins and y is still copied.
    if (isSkipX) {
      position.x = transform().position().x;
    } else if (isSkipY) {
      position.y = transform().position().y;
    }
    transform().SetPosition(position);
    co_await EndOfFrame();
  }
}

void ObjectScaleFromDistanceSyncer::Describe(Type<ObjectScaleFromDistanceSyncer>& type) {
  using Self = ObjectScaleFromDistanceSyncer;
  type.Field("type", &Self::type);
  type.Field("target", &Self::target).Required();
  type.Field("defaultScale", &Self::defaultScale);
  type.Field("startDistance", &Self::startDistance);
}

Routine ObjectScaleFromDistanceSyncer::StartTracking() {
  // Lets the frame finish first, so that a start distance taken from the scene is measured after
  // that frame's moves.
  co_await EndOfFrame();
  while (target) {
    const float distance = glm::distance(transform().position(), target->transform().position());
    // The distance is kept in the field, so switching the component off and on does not measure it
    // again. While both objects are in one spot it stays 0, and the scale is left alone rather
    // than divided by zero.
    if (startDistance == 0) startDistance = distance;
    if (startDistance != 0) {
      // With a start distance of 200, a default scale of 1 and a distance of 300, the scale is
      // 1.5.
      const float scale = distance / startDistance * defaultScale;
      if (type != DistanceSyncerType::Height) transform().scale.x = scale;
      if (type != DistanceSyncerType::Width) transform().scale.y = scale;
    }
    co_await Seconds(kPollGap);
  }
}

void RandomPositionSetter::Describe(Type<RandomPositionSetter>& type) {
  using Self = RandomPositionSetter;
  type.Field("objects", &Self::objects);
  type.Field("randomPositions", &Self::randomPositions);
  type.Field("offset", &Self::offset);
  type.Check([](Self& self) {
    CheckEntries("objects", self.objects);
    CheckEntries("randomPositions", self.randomPositions);
    // Each object takes its own entry of the shuffled pool, so there must be at least as many
    // places as objects.
    if (self.randomPositions.size() < self.objects.size()) {
      throw Error("there are fewer randomPositions than objects");
    }
  });
}

void RandomPositionSetter::OnStart() {
  // Read before anything moves, since an object may itself be one of the places.
  std::vector<Vec2> pool;
  for (const auto& place : randomPositions) pool.push_back(place->transform().anchoredPosition);
  Random::Shuffle(pool);
  for (int i = 0; i < std::ssize(objects) && IsValidIndex(*this, i, pool.size()); ++i) {
    objects[i]->transform().anchoredPosition = pool[i] + offset;
  }
}

}  // namespace ww
