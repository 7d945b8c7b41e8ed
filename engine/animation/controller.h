#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/codec.h"

namespace ww {

struct Clip;

// A parameter that stays set until a transition uses it up.
struct Trigger {
  bool isSet = false;

  bool operator==(const Trigger&) const = default;
};

using ParameterValue = std::variant<bool, int, float, Trigger>;

// A bool or trigger is 0 or 1.
double ToNumber(const ParameterValue& value);

struct Transition {
  struct Condition {
    std::string parameter;
    bool (*compare)(double, double);
    double operand = 0;
  };

  std::vector<std::string> from;  // With none: any state on the layer of `to`.
  std::string to;
  std::vector<Condition> when;
  bool isAtEnd = false;
};

// The states of an animator, and the ways between them. It is read once and never changes.
struct AnimController {
  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips;
  std::vector<std::string> layers{""};
  std::vector<Data> start;
  std::map<std::string, ParameterValue, std::less<>> parameters;
  std::vector<Transition> transitions;

  // Null for an unknown state.
  std::shared_ptr<const Clip> Find(std::string_view state) const;
  int LayerOf(const Clip& clip) const;
};

using ControllerRef = std::shared_ptr<const AnimController>;

// LoadController("AnimController/Nolla"). Null when there is no such file.
ControllerRef LoadController(std::string_view path);
// The clips that play on any object.
const AnimController& SharedClips();

// A path, or the map that such a file holds.
template <>
struct Codec<ControllerRef> {
  static ControllerRef Read(const Data& data, Object& owner);
};

}  // namespace ww
