/*
 * Reads the kinds of template values that need more than a plain conversion: vectors, colours,
 * choices, and references to objects and components. Each reader returns a whole value or fails
 * through the Data it was given, so the error names the place in the content. ResolveComponent
 * builds on ResolveObject, which finds the object first.
 */
#include "engine/core/codec.h"

#include <charconv>

#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/templates/templates.h"

namespace ww {
namespace {

struct Palette {
  // Without a palette this is null, in which no name is found, so only "#RRGGBB" colours can be
  // read.
  Data colors = Service<Resources>().ReadData("Palette").value_or(Data());
};

template <class Vector>
Vector ReadVector(const Data& data) {
  if (!data.IsList()) return Vector(data.AsFloat());
  if (std::ssize(data.AsList()) != Vector::length())
    data.Fail("expected {} numbers", Vector::length());
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = data.AsList()[i].AsFloat();
  return vector;
}

}  // namespace

Vec2 ReadVec2(const Data& data) { return ReadVector<Vec2>(data); }

Vec3 ReadVec3(const Data& data) { return ReadVector<Vec3>(data); }

Color ReadColor(const Data& data) {
  const std::vector<std::string> parts = Split(data.AsText(), '/');
  const Data* named =
      parts[0].starts_with('#') ? nullptr : Service<Palette>().colors.Find(parts[0]);
  const std::string hex = named ? named->AsText() : parts[0];
  // No alpha means 100 percent. One that is not a number leaves this empty and fails below.
  const std::optional<double> percent = parts.size() > 1 ? ParseNumber(parts[1]) : 100;
  unsigned rgb = 0;
  const char* end = hex.data() + hex.size();
  // The parse must end exactly at the end of the text, which rejects a stray letter among the six
  // digits. "#FF8000/50" gives 0xFF8000 with alpha 0.5.
  if (hex.size() != 7 || hex[0] != '#' || std::from_chars(&hex[1], end, rgb, 16).ptr != end ||
      !percent || parts.size() > 2) {
    data.Fail("\"{}\" is no colour", data.AsText());
  }
  return Color::Rgb(rgb, static_cast<float>(*percent / 100));
}

int ReadChoice(const Data& data, std::span<const char* const> names) {
  const auto found = std::ranges::find(names, data.AsText());
  if (found == names.end())
    data.Fail("\"{}\" is not one of {}", data.AsText(), fmt::join(names, ", "));
  // The position is the enumeration's value, so the names must stand in the order of its values.
  return static_cast<int>(found - names.begin());
}

Object& ResolveObject(std::string_view path, Object& owner, const Data& where) {
  if (path.starts_with("Prefabs/")) {
    const Ref<Object> other = LoadTemplate(path);
    if (!other) where.Fail("there is no template {}", path);
    return *other;
  }
  const std::vector<Ref<Object>> found = FindNearest(owner, path);
  if (found.empty()) where.Fail("there is no object \"{}\"", path);
  if (found.size() > 1) {
    where.Fail("\"{}\" could be {} or {}", path, found[0]->Path(), found[1]->Path());
  }
  return *found[0];
}

Component& ResolveComponent(const Data& data, Object& owner, const std::type_info& type,
                            bool (*isOfType)(Component&)) {
  const std::vector<std::string> parts = Split(data.AsText(), '#');
  // Counts down the matches: "Door#2" starts at 2 and takes the second. An unreadable number gives
  // 0, which the countdown passes at once, so nothing matches and the call fails.
  int left = parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 1;
  for (const auto& component : ResolveObject(parts[0], owner, data).components()) {
    if (isOfType(*component) && --left == 0) return *component;
  }
  data.Fail("\"{}\" has no {}", data.AsText(), ClassName(type));
}

}  // namespace ww
