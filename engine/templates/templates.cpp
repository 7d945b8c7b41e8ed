/*
 * Builds trees of objects from compiled data, keeps those that have a path, and clones them.
 * Building and cloning both take two passes: the whole tree is made on the world's shelf first,
 * and the fields follow, when what they refer to within the tree exists. A root that names no
 * anchor is noted while it is built, and Instantiate looks it up to anchor the clone at its new
 * parent's pivot.
 */
#include "engine/templates/templates.h"

#include <map>

#include "engine/core/type.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"

namespace ww {
namespace {

struct LoadedTemplates {
  std::map<std::string, Ref<Object>, std::less<>> byPath;
  // Templates that name no anchor: each clone takes the pivot of the parent that it is made under.
  std::map<const Object*, Ref<Object>> unanchored;
};

void AnchorAtPivotOf(const Object* parent, Object& object) {
  Transform& transform = object.transform();
  transform.anchorMin = transform.anchorMax = parent ? parent->transform().pivot : Vec2(0);
}

void ReadPlacement(const Data& data, Object& object) {
  Transform& transform = object.transform();
  // The defaults come before the keys, which overwrite them: under a parent with pivot (0.5, 1),
  // an object that names just anchorMin keeps anchorMax at (0.5, 1). The parent's pivot is known
  // by now, as MakeObjects places an object before its children.
  if (object.parent()) {
    AnchorAtPivotOf(object.parent(), object);
  } else if (!data.Find("anchorMin")) {
    Service<LoadedTemplates>().unanchored.insert_or_assign(&object, &object);
  }
  static constexpr std::pair<const char*, Vec2 Placement::*> kKeys[] = {
      {"anchorMin", &Placement::anchorMin}, {"anchorMax", &Placement::anchorMax},
      {"pivot", &Placement::pivot},         {"at", &Placement::anchoredPosition},
      {"size", &Placement::sizeDelta},      {"scale", &Placement::scale}};
  for (const auto& [key, member] : kKeys) {
    if (const Data* value = data.Find(key)) transform.*member = ReadVec2(*value);
  }
  if (const Data* turn = data.Find("turn")) transform.SetTurn(turn->AsFloat());
}

// Makes all objects and components before it reads any field, since fields refer to them.
class Builder {
 public:
  Object& MakeObjects(const Data& data, Object& parent) {
    Object& object = *Object::Create(data["name"].AsText(), &parent);
    object.tag = data["tag"].AsText();
    if (const Data* active = data.Find("active")) object.SetActive(active->AsBool());
    ReadPlacement(data, object);
    for (const Data& entry : data["components"].AsList()) {
      const TypeInfo* type = FindType(entry["class"].AsText());
      if (!type) entry.Fail("there is no class \"{}\"", entry["class"].AsText());
      Component& component = object.AddComponent(*type);
      if (const Data* enabled = entry.Find("enabled")) component.SetEnabled(enabled->AsBool());
      made_.push_back({&component, &entry});
    }
    for (const Data& child : data["children"].AsList()) MakeObjects(child, object);
    return object;
  }

  void ReadFields() const {
    ForEachComponent([](Component& component, const Data& entry) {
      // A component without fields still goes through its type's reader, with empty data that
      // carries the entry's source.
      Data none;
      none.source = entry.source;
      const Data* fields = entry.Find("fields");
      component.type().ReadFields(&component, fields ? *fields : none, component.object());
    });
  }

  void RunChecks() const {
    ForEachComponent([](Component& component, const Data&) {
      for (const auto& check : component.type().checks) check(component);
    });
  }

 private:
  // An error that knows no line of its own gets the component's.
  void ForEachComponent(void (*visit)(Component&, const Data&)) const {
    for (const auto& [component, entry] : made_) {
      try {
        visit(*component, *entry);
      } catch (const DataError&) {
        throw;
      } catch (const Error& error) {
        entry->Fail("{}: {}", component->Where(), error.what());
      }
    }
  }

  // Borrowed pointers: the compiled data has to outlive the builder.
  std::vector<std::pair<Component*, const Data*>> made_;
};

// Copies depth first and leaves the fields to the caller. `clones` leads from originals to copies,
// for remapping; `pairs` lists the components whose fields are still to be copied.
Object& CloneObjects(const Object& original, Object& parent, CloneMap& clones,
                     std::vector<std::pair<Component*, Component*>>& pairs) {
  Object& clone = *Object::Create(original.name(), &parent);
  clones.emplace(&original, &clone);
  clone.tag = original.tag;
  clone.SetActive(original.IsActive());
  clone.transform().CopyFrom(original.transform());
  for (const auto& component : original.components()) {
    Component& copy = clone.AddComponent(component->type());
    copy.SetEnabled(component->IsEnabled());
    clones.emplace(component.get(), &copy);
    pairs.emplace_back(component.get(), &copy);
  }
  for (const auto& child : original.children()) CloneObjects(*child, clone, clones, pairs);
  return clone;
}

}  // namespace

Ref<Object> LoadTemplate(std::string_view path) {
  auto& loaded = Service<LoadedTemplates>().byPath;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  const std::optional<Data> compiled = Service<Resources>().ReadData(path);
  if (!compiled) return nullptr;

  Builder builder;
  Object& root = builder.MakeObjects(*compiled, Service<World>().shelf());
  // Listed before its fields are read, so that two templates can refer to each other.
  const auto entry = loaded.emplace(path, &root).first;
  try {
    // If template A refers to B and B to A, reading A's fields loads B, whose fields then find A
    // in the map. `entry` stays valid through such nested loads, as inserting into a std::map
    // moves no entries.
    builder.ReadFields();
  } catch (...) {
    loaded.erase(entry);
    root.Destroy();
    throw;
  }
  return &root;
}

void UnloadTemplate(std::string_view path) {
  auto& [byPath, unanchored] = Service<LoadedTemplates>();
  const auto found = byPath.find(path);
  if (found == byPath.end()) return;
  if (const Ref<Object> root = found->second) {
    unanchored.erase(root.get());
    root->Destroy();
  }
  byPath.erase(found);
}

// The tree is not listed by path, so each call builds a new one. The checks run last, so that they
// see components whose fields have been read.
Ref<Object> BuildTemplate(const Data& compiled, bool isChecked) {
  Builder builder;
  Object& root = builder.MakeObjects(compiled, Service<World>().shelf());
  builder.ReadFields();
  if (isChecked) builder.RunChecks();
  return &root;
}

Ref<Object> Instantiate(const Object& original, Object* parent) {
  CloneMap clones;
  std::vector<std::pair<Component*, Component*>> pairs;
  Object& clone = CloneObjects(original, Service<World>().shelf(), clones, pairs);
  // The clones all exist by now, so a field can be remapped to one that comes later in the tree.
  // Until remap runs, a copied reference may still lead into the original.
  for (const auto& [from, to] : pairs) {
    for (const FieldInfo& field : from->type().fields) {
      void* value = field.locate(to);
      field.kind->assign(value, field.locate(from));
      field.kind->remap(value, clones);
    }
  }
  const auto& unanchored = Service<LoadedTemplates>().unanchored;
  // Just the root is looked up; its descendants keep the anchors copied from the original. Under a
  // parent with pivot (0.5, 1) both anchors become (0.5, 1), and without a parent (0, 0). The Ref
  // is tested too, as the address may outlast the template it was noted for.
  if (const auto found = unanchored.find(&original); found != unanchored.end() && found->second) {
    AnchorAtPivotOf(parent, clone);
  }
  clone.SetName(original.name() + "(Clone)");
  // Moved last, so that the clone reaches its parent with fields, anchors and name in place.
  clone.SetParent(parent, false);
  return &clone;
}

Ref<Object> Instantiate(std::string_view path, Object* parent) {
  const Ref<Object> original = LoadTemplate(path);
  if (!original) throw Error("there is no template {}", path);
  return Instantiate(*original, parent);
}

}  // namespace ww
