// One run of the game on a device. Only one engine exists at a time, and all the state of a run
// hangs from it, so a process can boot again and again.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ww {

class Device;

class Engine {
 public:
  explicit Engine(Device& device);
  // Announces the quit, then destroys every object.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current() { return *current_; }

  Device& device() const { return device_; }

  // One frame. A picture can be left out, as when steps are being caught up.
  void Step(bool isDrawn = false) { Step(isDrawn, false); }
  // Steps in real time until the quit.
  void Run();
  void Quit() { isQuitting_ = true; }
  bool IsQuitting() const { return isQuitting_; }
  bool IsTearingDown() const { return isTearingDown_; }
  bool IsInStep() const { return isInStep_; }

  // "ko", "en", "ja" or "tw": chooses fonts, line breaks and the texts written in templates.
  const std::string& language() const { return language_; }
  void SetLanguage(std::string language);

  // This run's one T, made when first asked for. It outlives every object in the scene.
  template <class T>
  T& Get() {
    static const size_t slot = slotCount_++;
    if (slot >= slots_.size() || !slots_[slot]) Install(slot, std::make_shared<T>());
    return *static_cast<T*>(slots_[slot]);
  }

 private:
  void Install(size_t slot, std::shared_ptr<void> service);
  // In real time a picture that shows no change may rest, while no input comes.
  void Step(bool isDrawn, bool mayRest);

  static inline Engine* current_ = nullptr;
  static inline size_t slotCount_ = 0;

  Device& device_;
  std::vector<void*> slots_;
  std::vector<std::shared_ptr<void>> services_;  // In the order of their making.
  std::string language_ = "en";
  bool isQuitting_ = false;
  bool isTearingDown_ = false;
  bool isInStep_ = false;
  // Input or news of the app came in a step since the last picture.
  bool hasNewsSinceDrawn_ = false;
};

template <class T>
T& Service() {
  return Engine::Current().Get<T>();
}

inline Device& CurrentDevice() { return Engine::Current().device(); }

}  // namespace ww
