// The one registry of classes: the fields that a template may set and a clone copies, and the
// methods that can be called by name. A class lists them in
//
//   static void Describe(Type<Lamp>& type);
//
// and a component is entered with WW_COMPONENT(Lamp) in its source file. A plain struct with a
// Describe needs no entry, and can be a field.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/codec.h"
#include "engine/core/log.h"
#include "engine/core/parameter.h"

namespace ww {

// What can be done with a value of one C++ type.
struct FieldKind {
  const std::type_info& type;
  void (*read)(void* value, const Data& data, Object& owner);
  void (*assign)(void* value, const void* from);
  void (*remap)(void* value, const CloneMap& clones);
};

template <class T>
inline const FieldKind kFieldKind{
    typeid(T),
    [](void* value, const Data& data, Object& owner) {
      *static_cast<T*>(value) = Read<T>(data, owner);
    },
    [](void* value, const void* from) { *static_cast<T*>(value) = *static_cast<const T*>(from); },
    [](void* value, const CloneMap& clones) { Remap(*static_cast<T*>(value), clones); }};

struct FieldInfo {
  std::string_view name;
  const FieldKind* kind;
  // From a record's address, or a component's as a Component*, to the field's.
  std::function<void*(void*)> locate;
  bool isRequired = false;

  // A template must set it.
  void Required() { isRequired = true; }

  // The field, or null if it is no T.
  template <class T>
  T* In(Component& component) const {
    return kind->type == typeid(T) ? static_cast<T*>(locate(&component)) : nullptr;
  }
};

struct MethodInfo {
  std::string_view name;
  Fit (*fit)(const Argument&);
  std::function<void(Component&, const Argument&)> call;
};

struct TypeInfo {
  std::string name;
  int index = 0;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<std::function<void(Component&)>> checks;
  std::unique_ptr<Component> (*create)() = nullptr;
  bool takesHits = false;
  bool hasFixedUpdate = false, hasUpdate = false, hasLateUpdate = false;

  const FieldInfo* FindField(std::string_view field) const;
  // The overload that fits the argument best.
  const MethodInfo* FindMethod(std::string_view method, const Argument& argument) const;
  // Fails on a field that is unknown, malformed, or required and missing.
  void ReadFields(void* instance, const Data& values, Object& owner) const;
};

// Null for an unknown name.
const TypeInfo* FindType(std::string_view name);
// Throws for a class without a WW_COMPONENT.
const TypeInfo& TypeOf(const std::type_info& type);
TypeInfo& AddType(const std::type_info& type);

template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  template <class Value, class Owner>
  FieldInfo& Field(std::string_view name, Value Owner::*member) {
    const auto locate = [member](void* instance) -> void* { return &(Cast(instance).*member); };
    return info_.fields.emplace_back(FieldInfo{name, &kFieldKind<Value>, locate});
  }

  // A method with no parameter or one; its result is dropped.
  template <class Result, class Owner, class... Parameters>
  void Message(std::string_view name, Result (Owner::*method)(Parameters...)) {
    AddMethod<std::remove_cvref_t<Parameters>...>(name, method);
  }
  // For an overloaded method: Message("Play", +[](Lamp& lamp, int times) { lamp.Play(times); }).
  template <class Result, class... Parameters>
  void Message(std::string_view name, Result (*function)(T&, Parameters...)) {
    AddMethod<std::remove_cvref_t<Parameters>...>(name, function);
  }

  // Takes over the fields, messages and checks of a base class.
  template <class Parent>
  void Base() {
    Type<Parent> base(info_);
    Parent::Describe(base);
  }

  // Templates give an object with this component a graphic that takes hits.
  void TakesHits() { info_.takesHits = true; }

  // The content checker calls it on every template, fully read but never switched on. It throws an
  // Error for what the fields' types cannot rule out.
  template <class Function>
  void Check(Function check) {
    info_.checks.push_back([check](Component& self) { std::invoke(check, static_cast<T&>(self)); });
  }

 private:
  static T& Cast(void* instance) {
    using Root = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
    return static_cast<T&>(*static_cast<Root*>(instance));
  }

  template <class... Parameters, class Function>
  void AddMethod(std::string_view name, Function function) {
    const auto call = [function](Component& self, [[maybe_unused]] const Argument& argument) {
      std::invoke(function, static_cast<T&>(self), *ParameterFrom<Parameters>(argument, true)...);
    };
    info_.methods.push_back({name, &FitOf<Parameters...>, call});
  }

  TypeInfo& info_;
};

template <class T>
concept Described = requires(Type<T>& type) {
  T::Describe(type);
};

template <Described T>
struct Codec<T> {
  static T Read(const Data& data, Object& owner) {
    T record{};
    Info().ReadFields(&record, data, owner);
    return record;
  }

  static void Remap(T& record, const CloneMap& clones) {
    for (const FieldInfo& field : Info().fields) field.kind->remap(field.locate(&record), clones);
  }

 private:
  static const TypeInfo& Info() {
    static const TypeInfo info = [] {
      TypeInfo described{ClassName(typeid(T))};
      Type<T> type(described);
      T::Describe(type);
      return described;
    }();
    return info;
  }
};

template <class T>
bool RegisterComponent() {
  TypeInfo& info = AddType(typeid(T));
  info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  // Only classes that override a per-frame callback are visited for it.
  using Inherited = void (Component::*)();
  info.hasFixedUpdate = !requires {
    requires std::is_same_v<decltype(&T::OnFixedUpdate), Inherited>;
  };
  info.hasUpdate = !requires { requires std::is_same_v<decltype(&T::OnUpdate), Inherited>; };
  info.hasLateUpdate = !requires {
    requires std::is_same_v<decltype(&T::OnLateUpdate), Inherited>;
  };
  if constexpr (Described<T>) {
    Type<T> type(info);
    T::Describe(type);
  }
  return true;
}

#define WW_COMPONENT(Class) \
  [[maybe_unused]] static const bool kIsRegistered##Class = ::ww::RegisterComponent<Class>()

}  // namespace ww
