// How each kind of field is read from a template, and pointed at the copies when it is cloned.
// A new kind of field specialises Codec with `Read` and, if it holds references, `Remap`.
#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/object.h"
#include "engine/core/text.h"

namespace ww {

// From the objects and components of a subtree to their clones.
using CloneMap = std::unordered_map<const Referent*, Referent*>;

template <class T>
struct Codec;

// `owner` is the object whose template holds the value; names are looked up from there.
template <class T>
T Read(const Data& data, Object& owner) {
  return Codec<T>::Read(data, owner);
}

template <class T>
void Remap([[maybe_unused]] T& value, [[maybe_unused]] const CloneMap& clones) {
  if constexpr (requires { Codec<T>::Remap(value, clones); }) Codec<T>::Remap(value, clones);
}

template <>
struct Codec<bool> {
  static bool Read(const Data& data, Object&) { return data.AsBool(); }
};

template <>
struct Codec<int> {
  static int Read(const Data& data, Object&) { return data.AsInt(); }
};

template <>
struct Codec<float> {
  static float Read(const Data& data, Object&) { return data.AsFloat(); }
};

template <>
struct Codec<std::string> {
  static std::string Read(const Data& data, Object&) { return data.AsText(); }
};

// A list of numbers, or one number for all.
Vec2 ReadVec2(const Data& data);
Vec3 ReadVec3(const Data& data);
// A name of the palette or "#RRGGBB", then perhaps "/" and an alpha in percent.
Color ReadColor(const Data& data);

template <>
struct Codec<Vec2> {
  static Vec2 Read(const Data& data, Object&) { return ReadVec2(data); }
};

template <>
struct Codec<Vec3> {
  static Vec3 Read(const Data& data, Object&) { return ReadVec3(data); }
};

template <>
struct Codec<Color> {
  static Color Read(const Data& data, Object&) { return ReadColor(data); }
};

// An enumeration that counts from 0 and lists its names beside its definition:
//   constexpr auto EnumNames(Side) { return std::array{"Left", "Right"}; }
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
  EnumNames(value);
};

int ReadChoice(const Data& data, std::span<const char* const> names);

template <NamedEnum T>
struct Codec<T> {
  static T Read(const Data& data, Object&) {
    return static_cast<T>(ReadChoice(data, EnumNames(T{})));
  }
};

// The one object that a reference in a template means. It fails on none, and on two equally near.
Object& ResolveObject(std::string_view path, Object& owner, const Data& where);
// The component that "Name" or "Name#2" means.
Component& ResolveComponent(const Data& data, Object& owner, const std::type_info& type,
                            bool (*isOfType)(Component&));

template <class T>
struct Codec<Ref<T>> {
  static Ref<T> Read(const Data& data, Object& owner) {
    if (data.IsNull()) return nullptr;
    if constexpr (std::is_same_v<T, Object>) {
      return &ResolveObject(data.AsText(), owner, data);
    } else {
      const auto isOfType = [](Component& component) { return component.As<T>() != nullptr; };
      return ResolveComponent(data, owner, typeid(T), isOfType).template As<T>();
    }
  }

  static void Remap(Ref<T>& ref, const CloneMap& clones) {
    const auto clone = clones.find(dynamic_cast<const Referent*>(ref.get()));
    if (clone != clones.end()) ref = dynamic_cast<T*>(clone->second);
  }
};

// A list of one may be written without brackets.
template <class T>
struct Codec<std::vector<T>> {
  static std::vector<T> Read(const Data& data, Object& owner) {
    std::vector<T> values;
    for (const Data& item : data.OneOrMany()) values.push_back(ww::Read<T>(item, owner));
    return values;
  }

  static void Remap(std::vector<T>& values,
                    const CloneMap& clones) requires(!std::is_same_v<T, bool>) {
    for (T& value : values) ww::Remap(value, clones);
  }
};

}  // namespace ww
