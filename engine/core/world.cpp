/*
 * Carries out the life cycle of components and objects in passes, and searches the object tree.
 * Requests only fill queues: RunStarts moves new components into the update lists, Run calls those
 * lists, and RunDestruction empties the removal and destroy queues. Callbacks can therefore ask
 * for starts or destruction without changing a list that is being walked. The searches by name and
 * tag see only active objects, while FindNearest climbs from one object and ignores activity.
 */
#include "engine/core/world.h"

#include "engine/core/clock.h"
#include "engine/core/type.h"

namespace ww {
namespace {

template <class Test>
void CollectActive(const Object& parent, const Test& test, std::vector<Ref<Object>>& found) {
  for (const auto& child : parent.children()) {
    // An inactive child hides its whole subtree, because the recursion is skipped too. Matches
    // come out depth first, a parent before its children.
    if (!child->IsActive()) continue;
    if (test(*child)) found.push_back(child.get());
    CollectActive(*child, test, found);
  }
}

template <class Test>
std::vector<Ref<Object>> FindActive(const Test& test) {
  std::vector<Ref<Object>> found;
  CollectActive(Service<World>().screen(), test, found);
  return found;
}

Ref<Object> FirstOf(const std::vector<Ref<Object>>& objects) {
  return objects.empty() ? nullptr : objects.front();
}

// The shallowest descendants of that name, leaving out a subtree that was searched before.
std::vector<Ref<Object>> FindShallowest(const Object& scope, std::string_view name,
                                        const Object* searched = nullptr) {
  std::vector<Ref<Object>> found;
  // The level that holds a match is still finished, so all matches of equal depth are returned.
  // The scope itself is not tested.
  for (std::vector<const Object*> level{&scope}; !level.empty() && found.empty();) {
    for (const Object* object : std::exchange(level, {})) {
      for (const auto& child : object->children()) {
        if (child->name() == name) found.push_back(child.get());
        if (child.get() != searched) level.push_back(child.get());
      }
    }
  }
  return found;
}

}  // namespace

World::World() {
  for (Object* holder : {&screen_, &shelf_}) {
    holder->transform().pivot = Vec2(0);
    holder->transform().sizeDelta = kScreenSize;
  }
  screen_.isActiveInTree_ = true;
}

void World::DestroyLater(Object& object, float delay) {
  // A delayed request leaves isDoomed_ unset, so the object can still be destroyed sooner. An
  // immediate one sets it, and repeats are ignored.
  if (delay > 0) {
    delayed_.push_back({&object, Time::Precise() + delay});
  } else if (!std::exchange(object.isDoomed_, true)) {
    toDestroy_.push_back(&object);
  }
}

// What a start switches on starts in the same pass.
void World::RunStarts() {
  // By index, with the size read anew each turn, since OnStart may append to toStart_ and move its
  // storage.
  for (size_t i = 0; i < toStart_.size(); ++i) {
    Component* component = toStart_[i];
    // The exchange comes last, so a component that is not live is dropped from the queue without
    // being marked as started.
    if (!component || !component->isLive_ || std::exchange(component->isStarted_, true)) continue;
    if (component->type().hasFixedUpdate) fixedUpdates_.push_back(component);
    if (component->type().hasUpdate) updates_.push_back(component);
    if (component->type().hasLateUpdate) lateUpdates_.push_back(component);
    component->Guarded([&] { component->OnStart(); });
  }
  toStart_.clear();
}

void World::Run(std::vector<Ref<Component>>& components, void (Component::*callback)()) {
  std::erase(components, nullptr);
  for (Component* component : components) {
    // Checked at each turn, as an earlier callback may have switched this one off. It stays listed
    // and resumes without a second start.
    if (component->isLive_) component->Guarded([&] { (component->*callback)(); });
  }
}

void World::Announce(AppEvent event) {
  for (const Ref<Component>& component : screen_.GetComponentsInChildren<Component>()) {
    component->Guarded([&] { component->OnAppEvent(event); });
  }
}

void World::RunDestruction() {
  std::erase_if(delayed_, [this](const Doom& doom) {
    // With no delay this only marks and queues the object, so delayed_ is not changed while it is
    // filtered. The next line then drops the entry.
    if (doom.object && HasReached(Time::Precise(), doom.due)) DestroyLater(*doom.object, 0);
    return !doom.object || doom.object->isDoomed_;
  });
  // Retiring and deactivating may queue more, so batches are taken until both queues are empty.
  while (!toDestroy_.empty() || !toRemove_.empty()) {
    for (const Ref<Component>& component : std::exchange(toRemove_, {})) {
      if (!component) continue;
      component->Retire();
      std::erase_if(component->object().components_,
                    [&](const auto& owned) { return owned.get() == component; });
    }
    DestroyNow(std::exchange(toDestroy_, {}));
  }
}

// Objects that go together are all told before the first is freed, so they can still reach each
// other.
void World::DestroyNow(const std::vector<Ref<Object>>& objects) {
  for (Object* object : objects) {
    if (object) object->SetActive(false);
  }
  for (Object* object : objects) {
    if (!object) continue;
    for (Component* component :
         object->GetComponentsInChildren<Component>(Search::IncludeInactive)) {
      // The list was gathered before these callbacks ran, so an object that one of them has moved
      // out of the doomed tree is spared.
      if (component->object().IsWithin(*object)) component->Retire();
    }
  }
  for (const Ref<Object>& object : objects) {
    if (object) object->Detach();
  }
}

void World::MakeRootsOfChildren(Object& holder) {
  std::vector<Ref<Component>> changed;
  for (std::unique_ptr<Object>& child : std::exchange(holder.children_, {})) {
    child->MarkActive(true, changed);
    screen_.Adopt(std::move(child));
  }
  for (const Ref<Component>& component : changed) component->Reconcile();
}

// The scene goes first, so that it can still take leave of what is kept.
void World::DestroyAll() {
  DestroyRoots(false);
  DestroyRoots(true);
  shelf_.children_.clear();
}

void World::DestroyRoots(bool includesKept) {
  // Callbacks may add roots during destruction, so the screen is scanned again after each pass
  // until one finds nothing to destroy.
  for (bool isAnyLeft = true; isAnyLeft; RunDestruction()) {
    isAnyLeft = false;
    for (const auto& root : screen_.children()) {
      if (root->isKept_ && !includesKept) continue;
      DestroyLater(*root, 0);
      isAnyLeft = true;
    }
  }
}

Ref<Object> Find(std::string_view name) {
  return FirstOf(FindActive([&](const Object& object) { return object.name() == name; }));
}

Ref<Object> FindWithTag(std::string_view tag) { return FirstOf(FindAllWithTag(tag)); }

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
  return FindActive([&](const Object& object) { return object.tag == tag; });
}

std::vector<Ref<Object>> FindNearest(Object& from, std::string_view path) {
  // Split at the last slash: "a/b/c" first resolves "a/b", then looks for "c" below each result.
  // Only the first name climbs towards the root.
  if (const size_t slash = path.rfind('/'); slash != path.npos) {
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& scope : FindNearest(from, path.substr(0, slash))) {
      std::ranges::move(FindShallowest(*scope, path.substr(slash + 1)), std::back_inserter(found));
    }
    return found;
  }
  if (path == "self") return {&from};
  const Object* searched = nullptr;
  for (Object* scope = &from; scope; searched = scope, scope = scope->parent()) {
    if (auto found = FindShallowest(*scope, path, searched); !found.empty()) return found;
    // The scope's own name is tried after its descendants, so a match below it wins.
    if (scope->name() == path) return {scope};
  }
  return {};
}

}  // namespace ww
