/*
 * Keeps the process-wide table of component classes, found by C++ type or by short name, and uses
 * their descriptions to set fields and choose methods. AddType enters a class and returns its
 * record for RegisterComponent to fill in.
 */
#include "engine/core/type.h"

#include <map>
#include <typeindex>

namespace ww {
namespace {

struct Registry {
  // Map nodes do not move, so the pointers in byName and the references handed out survive later
  // entries.
  std::map<std::type_index, TypeInfo> byType;
  std::map<std::string, const TypeInfo*, std::less<>> byName;
};

Registry& TheRegistry() {
  // Built on first use, since WW_COMPONENT registers during static initialization, whose order
  // across source files is not fixed.
  static Registry registry;
  return registry;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  const auto found = std::ranges::find(fields, field, &FieldInfo::name);
  return found == fields.end() ? nullptr : &*found;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method, const Argument& argument) const {
  const MethodInfo* best = nullptr;
  Fit bestFit = Fit::None;
  for (const MethodInfo& candidate : methods) {
    if (candidate.name != method) continue;
    // Must beat None to count at all, and on a tie the method listed first stays.
    if (const Fit fit = candidate.fit(argument); fit > bestFit) {
      best = &candidate;
      bestFit = fit;
    }
  }
  return best;
}

void TypeInfo::ReadFields(void* instance, const Data& values, Object& owner) const {
  for (const auto& [key, value] : values.AsMap()) {
    const FieldInfo* field = FindField(key);
    if (!field) value.Fail("{} has no field \"{}\"", name, key);
    field->kind->read(field->locate(instance), value, owner);
  }
  // A second pass, as a missing field has no key for the first to meet. A null value counts as
  // missing.
  for (const FieldInfo& field : fields) {
    if (field.isRequired && values[field.name].IsNull()) {
      values.Fail("{} needs its field \"{}\"", name, field.name);
    }
  }
}

const TypeInfo* FindType(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const TypeInfo& TypeOf(const std::type_info& type) {
  const auto found = TheRegistry().byType.find(type);
  if (found == TheRegistry().byType.end()) throw Error("{} has no WW_COMPONENT", ClassName(type));
  return found->second;
}

TypeInfo& AddType(const std::type_info& type) {
  Registry& registry = TheRegistry();
  TypeInfo& info = registry.byType[type];
  info.name = ClassName(type);
  // Read before the name is added, so indices run 0, 1, 2 in order of entry.
  info.index = static_cast<int>(registry.byName.size());
  // Names carry no namespace, so two classes called Lamp collide even in different ones.
  if (!registry.byName.emplace(info.name, &info).second) {
    throw Error("two components are called {}", info.name);
  }
  return info;
}

}  // namespace ww
