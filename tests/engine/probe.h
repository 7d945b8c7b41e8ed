#pragma once

#include "tests/support/engine_fixture.h"

namespace ww {

// Writes its callbacks into a shared journal as "name.callback", and lets a test act inside them.
class LifeProbe final : public Component {
 public:
  static inline std::vector<std::string> journal;

  std::function<void(std::string_view callback)> hook;

  // The journal so far, which is then emptied.
  static std::string Take() {
    return fmt::format("{}", fmt::join(std::exchange(journal, {}), " "));
  }

  static Ref<LifeProbe> Make(std::string name, Object* parent = nullptr) {
    return Object::Create(std::move(name), parent)->AddComponent<LifeProbe>();
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(std::string_view callback) {
    journal.push_back(fmt::format("{}.{}", name(), callback));
    if (hook) hook(callback);
  }
};

}  // namespace ww
