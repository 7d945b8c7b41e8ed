#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace ww {

struct SceneLoad {
  std::string name;
  float progress = 0;  // Stays at 0.9 while activation is held.
  bool allowsActivation = true;
  bool isDone = false;
};

// Swaps the scene: everything but the kept roots. Loads queue, and one is carried out at the end of
// a frame. A name may be given with or without "Scenes/"; an unknown one throws.
class Scenes {
 public:
  // At the end of this frame, or at once when no frame is running.
  void Load(std::string_view name);
  // Reaches 0.9 at the end of this frame, and is done at the end of a later one.
  std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

  // Whether a load waits to be carried out.
  bool IsLoading() const { return !queue_.empty(); }

  // Without "Scenes/"; empty before the first load.
  const std::string& current() const { return current_; }

  void RunPendingLoad();

 private:
  void Activate(const std::string& name);

  std::deque<std::shared_ptr<SceneLoad>> queue_;
  std::string current_;
  bool isActivating_ = false;
};

}  // namespace ww
