// A clip as it is played: its keys sorted into tracks, which move numbers, and moments, at which
// things happen. It names its objects and holds none, so any number of animators can share it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/channel.h"
#include "engine/animation/curve.h"
#include "engine/core/call.h"

namespace ww {

// A component's field, or its "enabled".
struct FieldName {
  const TypeInfo* type = nullptr;
  std::string name;
};

// The way to one key.
struct Segment {
  enum class Kind {
    Absolute,
    Relative,       // To the value that the track found.
    HeightForWidth  // The value is a width, and the object keeps its shape.
  };

  float start = 0, end = 0;
  float value = 0;
  Kind kind = Kind::Absolute;
  Ease ease = Ease::InOut;
  float arc = 0;
};

struct Track {
  int target = 0;
  Channel channel = Channel::X;
  std::optional<FieldName> field;  // Moved in place of a channel.
  // All its keys are relative, so it adds to whatever else moves the object.
  bool isOffset = false;
  std::vector<Segment> segments;
  Source source;
};

// A value that is set at once. Unlike a signal, it is part of the pose.
struct Setting {
  enum class Kind { Image, Text, Active, Hits, Flip, Field };

  Kind kind;
  int target = 0;
  Data value;
  FieldName field;
};

struct Signal {
  enum class Kind { Play, Call, Sound, Front, Behind };

  Kind kind;
  int target = 0;
  Data name;  // Of the state, method or sound.
  std::optional<Argument> constant;
  std::optional<int> objectArgument;
};

struct Moment {
  float time = 0;
  std::vector<Setting> settings;
  std::vector<Signal> signals;
};

struct Clip {
  std::string name;
  std::string layer;
  float length = 0;
  bool isLooping = false;
  Data next;      // The state that follows.
  Data drivenBy;  // The float parameter that gives its normalised time.

  // The names of the objects, each where it was first written. `target` is an index into them.
  std::vector<Data> targets;
  std::vector<Track> tracks;
  std::vector<Moment> moments;  // In order of time.

  static Clip Read(std::string name, const Data& data);
};

}  // namespace ww
