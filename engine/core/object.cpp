/*
 * Builds and rearranges the tree, and keeps activity and live roles in step with it. An object
 * enters a parent through Adopt, which sets `parent_`; much of the code here follows that pointer
 * unchecked, so it suits only objects that have been placed. Activity flows downwards: SetActive
 * and SetParent end in RefreshActive, which marks the subtree and then reconciles the components
 * it touched. Messages go to an object's own components, not to its children.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/type.h"
#include "engine/core/world.h"

namespace ww {

Ref<Object> Object::Create(std::string name, Object* parent) {
  Object* object = new Object(std::move(name));
  World& world = Service<World>();
  world.CountMade();
  (parent ? *parent : world.screen()).Adopt(std::unique_ptr<Object>(object));
  // A new object has no components or children to tell, so the parent's state is copied without
  // RefreshActive.
  object->isActiveInTree_ = object->parent_->isActiveInTree_;
  return object;
}

void Object::Destroy(float delay) { Service<World>().DestroyLater(*this, delay); }

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  // Set last, because SetParent clears the mark when it moves the object.
  isKept_ = true;
}

std::string Object::Path() const { return parent() ? parent_->Path() + "/" + name_ : name_; }

void Object::SetActive(bool isActive) {
  isActive_ = isActive;
  RefreshActive();
}

// All switches are set before the first callback, so that a callback sees a settled tree.
void Object::RefreshActive() {
  std::vector<Ref<Component>> changed;
  MarkActive(parent_->isActiveInTree_, changed);
  for (const Ref<Component>& component : changed) component->Reconcile();
}

void Object::RefreshRoles() {
  // Rebuilt from zero: two live components may share a role, so one that stops cannot simply clear
  // its bits.
  liveRoles_ = 0;
  for (const auto& component : components_) {
    if (component->IsLive()) liveRoles_ |= component->roles();
  }
}

void Object::MarkActive(bool isParentActive, std::vector<Ref<Component>>& changed) {
  // An unchanged state here means an unchanged subtree, so the walk ends. Switching on a child of
  // an inactive parent stops at this line.
  if (isActiveInTree_ == (isParentActive && isActive_)) return;
  isActiveInTree_ = !isActiveInTree_;
  for (const auto& component : components_) {
    if (!isActiveInTree_) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : children_) child->MarkActive(isActiveInTree_, changed);
}

// The world's own holders, which have no parent, are not shown.
Ref<Object> Object::parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

Object& Object::root() { return parent() ? parent_->root() : *this; }

void Object::SetParent(Object* parent, bool keepsWorldPose) {
  Object& holder = parent ? *parent : Service<World>().screen();
  // The same parent again changes nothing: the sibling place and the kept mark stay as they were.
  if (&holder == parent_) return;
  if (holder.IsWithin(*this)) throw Error("{} cannot go inside itself", Path());

  // Read before the move, since the world pose depends on the old parent.
  const Vec2 position = transform_.position();
  const float turn = transform_.worldTurn();
  const Vec2 from = parent_->transform_.worldScale();
  holder.Adopt(Detach());
  isKept_ = false;
  if (keepsWorldPose) {
    const Vec2 to = holder.transform_.worldScale();
    // Keeps the world scale per axis: a local 3 under a parent of 2, moved under a parent of 4,
    // becomes 3 * 2 / 4 = 1.5. A new parent flattened on either axis cannot be divided by, so the
    // local scale then stays.
    if (to.x != 0 && to.y != 0) transform_.scale *= from / to;
    transform_.SetWorldTurn(turn);
    transform_.SetPosition(position);
  }
  RefreshActive();
}

void Object::Adopt(std::unique_ptr<Object> child) {
  // Outdates every MarkUndrawn, as the newcomer may bring something to draw.
  NoteTreeChange();
  child->parent_ = this;
  children_.push_back(std::move(child));
}

// Hands ownership to the caller, and the object dies if that is dropped. `parent_` still names the
// old parent until Adopt replaces it.
std::unique_ptr<Object> Object::Detach() {
  const auto place = parent_->children_.begin() + siblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Object::siblingIndex() const {
  const auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  return static_cast<int>(place - siblings.begin());
}

// `index` is the place it ends up in, clamped to the list. In A B C D, moving B to 3 rotates B C D
// into C D B, and the others keep their order.
void Object::SetSiblingIndex(int index) {
  const auto first = parent_->children_.begin();
  const auto from = first + siblingIndex();
  const auto to = first + std::clamp(index, 0, parent_->childCount() - 1);
  if (to < from) {
    std::rotate(to, from, from + 1);
  } else {
    std::rotate(from, from + 1, to + 1);
  }
}

void Object::SetAsLastSibling() { SetSiblingIndex(parent_->childCount()); }

Ref<Object> Object::Child(int index) const {
  return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
}

// Follows only the first child that bears the name. If two are called "Panel" and the first lacks
// a "Title", "Panel/Title" gives none.
Ref<Object> Object::Child(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    return slash == path.npos ? Ref<Object>(child.get()) : child->Child(path.substr(slash + 1));
  }
  return nullptr;
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> all;
  for (const auto& child : children_) all.push_back(child.get());
  return all;
}

Component& Object::AddComponent(const std::type_info& type) { return AddComponent(TypeOf(type)); }

Component& Object::AddComponent(const TypeInfo& type) {
  Component& component = *components_.emplace_back(type.create());
  // The component learns its object and type before Reconcile acts on it.
  component.object_ = this;
  component.type_ = &type;
  component.typeIndex_ = type.index;
  component.Reconcile();
  return component;
}

void Object::Send(std::string_view method, const Argument& argument) {
  if (!TrySend(method, argument)) LogError("nothing on {} takes the message {}", Path(), method);
}

bool Object::TrySend(std::string_view method, const Argument& argument) {
  bool isTaken = false;
  // The count is taken once and places are used instead of iterators, so a receiver may add
  // components; those miss this message.
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    isTaken |= components_[i]->Receive(method, argument);
  }
  return isTaken;
}

bool Object::Understands(std::string_view method, const Argument& argument) const {
  return std::ranges::any_of(components_, [&](const auto& component) {
    return component->type().FindMethod(method, argument) != nullptr;
  });
}

}  // namespace ww
