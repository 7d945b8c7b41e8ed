// The numbers of an object that clips and tweens move.
#pragma once

#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace ww {

enum class Channel {
  // These five can carry offsets.
  X,
  Y,
  Turn,
  ScaleX,
  ScaleY,
  // ScaleX without its sign, so that a mirrored object stays mirrored.
  UnsignedScaleX,
  Width,
  Height,
  Red,
  Green,
  Blue,
  Opacity,  // Of the graphic's colour.
  Alpha,    // Of the whole object.
  Fill,
};

// The graphic that a clip's key is about.
template <class T>
T& Need(Object& object, const char* key) {
  T* graphic = object.First<T>();
  if (!graphic) throw Error("{} shows nothing that takes \"{}\"", object.Path(), key);
  return *graphic;
}

// Both leave out the offsets. They throw if the object lacks the graphic that the channel is on.
float ReadChannel(Object& object, Channel channel);
void WriteChannel(Object& object, Channel channel, float value);

// An angle of -10 reads as 350. This gives the one of the two that is nearer to the goal, or nearer
// to 0 if the goal is a whole turn or more.
float AngleToTurnFrom(float found, float goal);

// An offset multiplies a scale, and is added to anything else.
float NoOffset(Channel channel);
float WithOffset(Channel channel, float value, float offset);

// Keeps what relative tracks add to an object apart from its resting pose, so that any number of
// them can come and go, while others move the object, and leave no trace. The first one adds it.
class PoseOffsets final : public Component {
 public:
  // `holder` tells a channel's offsets apart.
  void Set(const void* holder, Channel channel, float offset);
  // An offset that is kept becomes part of the resting pose.
  void Release(const void* holder, Channel channel, bool isKept);

  bool Has(Channel channel) const;
  float Rest(Channel channel);
  void SetRest(Channel channel, float value);

 private:
  struct Lane {
    std::vector<std::pair<const void*, float>> offsets;
    float rest = 0;
    float home = 0;   // Where it rested when the first offset came.
    float shown = 0;  // As last written, to notice what others do.
  };

  Lane& LaneOf(Channel channel) { return lanes_[static_cast<size_t>(channel)]; }

  std::array<Lane, 5> lanes_;
};

}  // namespace ww
