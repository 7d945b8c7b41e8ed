#pragma once

#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace ww {

// Owns every object, and gives components their turns.
class World {
 public:
  World();

  // The parent of the root objects: as large as the screen, with its pivot at the bottom left.
  Object& screen() { return screen_; }
  // Never active. It holds loaded templates, and clones until they are ready.
  Object& shelf() { return shelf_; }

  void StartLater(Component& component) { toStart_.push_back(&component); }
  void RemoveLater(Component& component) { toRemove_.push_back(&component); }
  void DestroyLater(Object& object, float delay);

  void RunStarts();
  void RunFixedUpdates() { Run(fixedUpdates_, &Component::OnFixedUpdate); }
  void RunUpdates() { Run(updates_, &Component::OnUpdate); }
  void RunLateUpdates() { Run(lateUpdates_, &Component::OnLateUpdate); }
  void Announce(AppEvent event);
  void RunDestruction();

  // Moves them all into the scene before it creates any, so that they can find each other.
  void MakeRootsOfChildren(Object& holder);

  // At once, so never from inside a callback.
  void DestroyScene() { DestroyRoots(false); }
  void DestroyAll();

  // How many objects have been made: it changes when a template or a scene is instantiated.
  long long madeCount() const { return madeCount_; }
  void CountMade() { ++madeCount_; }

 private:
  struct Doom {
    Ref<Object> object;
    double due;
  };

  static void Run(std::vector<Ref<Component>>& components, void (Component::*callback)());
  void DestroyNow(const std::vector<Ref<Object>>& objects);
  void DestroyRoots(bool includesKept);

  Object screen_{"screen"};
  Object shelf_{"shelf"};
  std::vector<Ref<Component>> toStart_, toRemove_, fixedUpdates_, updates_, lateUpdates_;
  std::vector<Ref<Object>> toDestroy_;
  std::vector<Doom> delayed_;
  long long madeCount_ = 0;
};

// Scene-wide searches see only active objects, kept ones too. They give none when nothing is found.
Ref<Object> Find(std::string_view name);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

template <class T>
Ref<T> FindComponent() {
  return Service<World>().screen().GetComponentInChildren<T>();
}

template <class T>
std::vector<Ref<T>> FindComponents() {
  return Service<World>().screen().GetComponentsInChildren<T>();
}

// The objects that a name or path means when `from` says it: those nearest to it, active or not.
// Its descendants come first, shallowest first, then its parent's, and so on up to its root.
std::vector<Ref<Object>> FindNearest(Object& from, std::string_view path);

}  // namespace ww
