// A node of the scene's tree. Its parent owns it, and the world owns the roots. It is destroyed
// only between callbacks, never inside one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace ww {

enum class Search { ActiveOnly, IncludeInactive };

class Object final : public Referent {
 public:
  std::string tag;

  // An empty, active object. Without a parent it is a root of the scene.
  static Ref<Object> Create(std::string name, Object* parent = nullptr);
  // Later in this frame, or after a delay. Asking twice is harmless.
  void Destroy(float delay = 0);
  bool IsAwaitingDestruction() const { return isDoomed_; }
  // Makes it a root that survives scene loads.
  void KeepAcrossScenes();
  bool IsKept() const { return isKept_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from its root down, for messages.
  std::string Path() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Its own switch, and whether that and all its ancestors' are on.
  bool IsActive() const { return isActive_; }
  bool IsActiveInTree() const { return isActiveInTree_; }
  void SetActive(bool isActive);

  Ref<Object> parent() const;
  Object& root();
  // Makes it the last child, or a root for none.
  void SetParent(Object* parent, bool keepsWorldPose = true);
  // True for the object itself too.
  bool IsWithin(const Object& ancestor) const;

  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  int childCount() const { return static_cast<int>(children_.size()); }
  // None when there is no such child. A name may be a path: "Panel/Title".
  Ref<Object> Child(int index) const;
  Ref<Object> Child(std::string_view path) const;
  // A copy of the list, so the tree may change during a loop.
  std::vector<Ref<Object>> Children() const;

  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T*>(&AddComponent(typeid(T)));
  }
  Component& AddComponent(const TypeInfo& type);

  // T may be a base class or an interface. Disabled components are found too.
  template <class T>
  Ref<T> GetComponent() const {
    return First<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  // Depth first, from the object itself.
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const;
  // Upward, from the object itself.
  template <class T>
  Ref<T> GetComponentInParent() const;

  // Calls the method on every component that has it. With none, Send logs an error.
  void Send(std::string_view method, const Argument& argument = {});
  bool TrySend(std::string_view method, const Argument& argument = {});
  bool Understands(std::string_view method, const Argument& argument = {}) const;

  // For walks that run every frame and change nothing.
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  // Lets the drawing walk remember that nothing in the subtree can be drawn: no component in it is
  // live. It holds until any component goes live or stops, or an object is placed in the tree.
  void MarkUndrawn() const { undrawnVersion_ = treeVersion_; }
  bool IsUndrawn() const { return undrawnVersion_ == treeVersion_; }
  static void NoteTreeChange() { ++treeVersion_; }
  // Changes whenever a component goes live or stops, or an object is placed in the tree.
  static long long treeVersion() { return treeVersion_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Of `Role`: what its live components are to the walks that run every frame, so that they need
  // not look at them.
  unsigned char liveRoles() const { return liveRoles_; }
  template <class T>
  T* First() const;

 private:
  friend class Component;
  friend class Transform;
  friend class World;

  explicit Object(std::string name) : name_(std::move(name)) {}

  Component& AddComponent(const std::type_info& type);
  void Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  void RefreshActive();
  void RefreshRoles();
  void MarkActive(bool isParentActive, std::vector<Ref<Component>>& changed);
  template <class Visit>
  bool VisitDown(Search search, const Visit& visit) const;

  std::string name_;
  Transform transform_{*this};
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  inline static long long treeVersion_ = 0;
  mutable long long undrawnVersion_ = -1;
  unsigned char liveRoles_ = 0;
  bool isActive_ = true;
  bool isActiveInTree_ = false;
  bool isKept_ = false;
  bool isDoomed_ = false;
};

template <class T>
T* Object::First() const {
  for (const auto& component : components_) {
    if (T* found = component->As<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> Object::GetComponents() const {
  std::vector<Ref<T>> all;
  for (const auto& component : components_) {
    if (T* found = component->As<T>()) all.push_back(found);
  }
  return all;
}

// Stops at the first object for which `visit` gives true.
template <class Visit>
bool Object::VisitDown(Search search, const Visit& visit) const {
  if (visit(*this)) return true;
  for (const auto& child : children_) {
    if (search == Search::ActiveOnly && !child->isActive_) continue;
    if (child->VisitDown(search, visit)) return true;
  }
  return false;
}

template <class T>
Ref<T> Object::GetComponentInChildren(Search search) const {
  T* found = nullptr;
  VisitDown(search, [&](const Object& object) { return (found = object.First<T>()) != nullptr; });
  return found;
}

template <class T>
std::vector<Ref<T>> Object::GetComponentsInChildren(Search search) const {
  std::vector<Ref<T>> all;
  VisitDown(search, [&](const Object& object) {
    for (Ref<T>& found : object.GetComponents<T>()) all.push_back(std::move(found));
    return false;
  });
  return all;
}

template <class T>
Ref<T> Object::GetComponentInParent() const {
  for (const Object* object = this; object; object = object->parent_) {
    if (T* found = object->First<T>()) return found;
  }
  return nullptr;
}

template <class T>
Ref<T> Component::GetComponent() const {
  return object_->GetComponent<T>();
}

template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
  return object_->GetComponents<T>();
}

}  // namespace ww
