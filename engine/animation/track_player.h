#pragma once

#include "engine/animation/clip.h"

namespace ww {

// Moves one number of one object along a track. It writes only when the track has moved.
class TrackPlayer {
 public:
  // An offset that is not `isLasting` can be taken back even after the track has ended.
  TrackPlayer(const Track& track, Ref<Object> target, bool isLasting);

  void Sample(float time);
  // Lets the next sample write, even if it equals the last.
  void Rewind();
  // Ends its offset: taken back, unless the track was on its way to a lasting move.
  void Release();

 private:
  float ValueOf(const Segment& segment) const;
  void Write(float value);
  float FindOrigin() const;

  const Track& track_;
  Ref<Object> target_;
  Ref<PoseOffsets> offsets_;
  bool isLasting_;
  float shape_ = 1;  // Height over width.
  std::optional<float> origin_;
  const Segment* segment_ = nullptr;
  float progress_ = 0;
};

// The component of that class on the object. It throws when there is none.
Component& ComponentFor(const FieldName& field, Object& object);

}  // namespace ww
