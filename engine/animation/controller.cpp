/*
 * Builds controllers from data and keeps those loaded by path for reuse. ReadController takes
 * either a path or a map; a map can start from a copy of its base and lay its own parameters,
 * clips, start states and transitions over it. That order matters, since clips look up parameters,
 * and transitions look up both. LoadController and ReadController call each other along a chain of
 * bases, and the shared LoadedControllers holds the finished controllers and the paths still being
 * read, which is how a loop is noticed.
 */
#include "engine/animation/controller.h"

#include <set>

#include "engine/animation/clip.h"
#include "engine/core/engine.h"
#include "engine/resources/resources.h"

namespace ww {
namespace {

// std::less<> allows a lookup by string_view without building a string.
struct LoadedControllers {
  std::map<std::string, ControllerRef, std::less<>> byPath;
  std::set<std::string, std::less<>> beingRead;
};

constexpr std::pair<std::string_view, bool (*)(double, double)> kComparisons[] = {
    {"==", [](double a, double b) { return a == b; }},
    {"!=", [](double a, double b) { return a != b; }},
    {"<", [](double a, double b) { return a < b; }},
    {"<=", [](double a, double b) { return a <= b; }},
    {">", [](double a, double b) { return a > b; }},
    {">=", [](double a, double b) { return a >= b; }},
};

// A misspelt key fails with the list of valid ones and is not silently ignored.
void RefuseOtherKeys(const Data& map, std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : map.AsMap()) {
    if (std::ranges::count(keys, key) == 0) {
      value.Fail("\"{}\" is not one of {}", key, fmt::join(keys, ", "));
    }
  }
}

// A bare number is refused, since compiled content cannot tell 0 from 0.0.
ParameterValue ReadParameter(const Data& data) {
  if (data.IsBool()) return data.AsBool();
  // {"int": 3} gives a starting value, while the bare word "int" starts at the zero of its type
  // below. kZeros has to keep the order of kTypes.
  if (data.IsMap() && data.Find("int")) return data["int"].AsInt();
  if (data.IsMap() && data.Find("float")) return data["float"].AsFloat();
  static constexpr const char* kTypes[] = {"bool", "int", "float", "trigger"};
  static constexpr ParameterValue kZeros[] = {false, 0, 0.0f, Trigger()};
  return kZeros[ReadChoice(data, kTypes)];
}

// "isOpen", "not isOpen" or "count >= 3".
Transition::Condition ReadCondition(const Data& data, const AnimController& controller) {
  std::vector<std::string> words = Split(data.AsText(), ' ');
  // The short forms are rewritten so that one path reads them all: "isOpen" becomes "isOpen != 0"
  // and "not isOpen" becomes "isOpen == 0".
  if (words.size() == 1) words = {words[0], "!=", "0"};
  if (words.size() == 2 && words[0] == "not") words = {words[1], "==", "0"};
  for (const auto& [sign, compare] : kComparisons) {
    // Text that fits no comparison, or compares with something other than a number, falls through
    // to the error at the end.
    if (words.size() != 3 || words[1] != sign || !ParseNumber(words[2])) continue;
    if (!controller.parameters.contains(words[0])) {
      data.Fail("there is no parameter \"{}\"", words[0]);
    }
    return {words[0], compare, static_cast<float>(*ParseNumber(words[2]))};
  }
  data.Fail("\"{}\" is no condition; write \"flag\", \"not flag\" or \"count > 2\"", data.AsText());
}

Transition ReadTransition(const Data& data, const AnimController& controller) {
  RefuseOtherKeys(data, {"from", "to", "when", "atEnd"});
  const auto readState = [&](const Data& name) -> const Clip& {
    if (!controller.Find(name.AsText())) data.Fail("there is no state \"{}\"", name.AsText());
    return *controller.Find(name.AsText());
  };
  const Clip& to = readState(data["to"]);
  Transition transition{.to = to.name};
  for (const Data& name : data["from"].OneOrMany()) {
    if (readState(name).layer != to.layer) data.Fail("a transition stays on one layer");
    transition.from.push_back(name.AsText());
  }
  for (const Data& condition : data["when"].OneOrMany()) {
    transition.when.push_back(ReadCondition(condition, controller));
  }
  // Without conditions the end of the state is the only thing left to wait for, so `atEnd` need
  // not be written.
  transition.isAtEnd = transition.when.empty() || (data.Find("atEnd") && data["atEnd"].AsBool());
  return transition;
}

void AddClip(AnimController& controller, Clip clip) {
  if (!clip.drivenBy.IsNull()) {
    const auto driver = controller.parameters.find(clip.drivenBy.AsText());
    if (driver == controller.parameters.end() || !std::holds_alternative<float>(driver->second)) {
      clip.drivenBy.Fail("there is no float parameter \"{}\"", clip.drivenBy.AsText());
    }
  }
  // Layers are numbered by first appearance, so those of a base keep their numbers in a controller
  // built on it.
  if (std::ranges::count(controller.layers, clip.layer) == 0) {
    controller.layers.push_back(clip.layer);
  }
  // The slot is found before the clip and its name are moved away. A clip of the same name from a
  // base is replaced here only; the base keeps its own pointer.
  auto& state = controller.clips[clip.name];
  state = std::make_shared<Clip>(std::move(clip));
}

ControllerRef ReadController(const Data& data) {
  if (data.IsText()) {
    const ControllerRef loaded = LoadController(data.AsText());
    if (!loaded) data.Fail("there is no controller {}", data.AsText());
    return loaded;
  }
  RefuseOtherKeys(data, {"base", "clips", "start", "parameters", "transitions"});
  AnimController controller;
  // A copy, so what is added below does not reach the base, which other controllers may use. The
  // clips themselves are shared by pointer.
  if (!data["base"].IsNull()) controller = *ReadController(data["base"]);
  for (const auto& [name, value] : data["parameters"].AsMap()) {
    controller.parameters[name] = ReadParameter(value);
  }
  for (const auto& [name, clip] : data["clips"].AsMap())
    AddClip(controller, Clip::Read(name, clip));
  // Added to the start states of the base and not put in their place; transitions are added in the
  // same way.
  for (const Data& state : data["start"].OneOrMany()) controller.start.push_back(state);
  for (const Data& transition : data["transitions"].OneOrMany()) {
    controller.transitions.push_back(ReadTransition(transition, controller));
  }
  return std::make_shared<AnimController>(std::move(controller));
}

}  // namespace

double ToNumber(const ParameterValue& value) {
  struct {
    // Takes bool, int and float alike, so a flag counts as 0 or 1.
    double operator()(double number) const { return number; }
    double operator()(Trigger trigger) const { return trigger.isSet; }
  } read;
  return std::visit(read, value);
}

std::shared_ptr<const Clip> AnimController::Find(std::string_view state) const {
  const auto found = clips.find(state);
  return found == clips.end() ? nullptr : found->second;
}

int AnimController::LayerOf(const Clip& clip) const {
  // A layer that is not in the list would give the size of the list, so the clip should be one of
  // this controller's.
  return static_cast<int>(std::ranges::find(layers, clip.layer) - layers.begin());
}

ControllerRef LoadController(std::string_view path) {
  auto& [byPath, beingRead] = Service<LoadedControllers>();
  if (const auto found = byPath.find(path); found != byPath.end()) return found->second;
  const std::optional<Data> data = Service<Resources>().ReadData(path);
  // A missing file is not remembered, so a later call looks for it again.
  if (!data) return nullptr;
  const auto [mark, isNew] = beingRead.emplace(path);
  // Finished paths have returned above, so a mark that is already there means that reading this
  // path has led back to it.
  if (!isNew) data->Fail("{} is its own base", path);
  try {
    byPath.emplace(path, ReadController(*data));
  } catch (...) {
    // A mark left behind would make the next attempt fail as a loop and hide the real error.
    beingRead.erase(mark);
    throw;
  }
  beingRead.erase(mark);
  return byPath.find(path)->second;
}

const AnimController& SharedClips() {
  static const AnimController kNone;
  const ControllerRef shared = LoadController("AnimController/Shared");
  // The reference outlives the local pointer because LoadedControllers holds another one. Without
  // the file the empty controller finds no states.
  return shared ? *shared : kNone;
}

ControllerRef Codec<ControllerRef>::Read(const Data& data, Object&) {
  return data.IsNull() ? nullptr : ReadController(data);
}

}  // namespace ww
