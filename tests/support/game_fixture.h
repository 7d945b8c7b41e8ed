#pragma once

#include "app/app_manager.h"
#include "base/global.h"
#include "tests/support/engine_fixture.h"

namespace ww {

// A game that has started up: Global reset, a fresh save filled, the settings and the ads loaded,
// and a bare scene with "Canvas" and "Popups".
class GameFixture : public EngineFixture {
 protected:
  explicit GameFixture(const BuildFlags& flags = BuildFlags::Shipped());

  // Quits, and starts up again on the same save.
  void Restart(const BuildFlags& flags = BuildFlags::Shipped());
  // Replaces the scene ("MainScene"), and runs until its manager has had its answer.
  void LoadScene(std::string_view name);

  static AppManager& app() { return AppManager::Instance(); }
  static Ref<Object> popups() { return Find("Popups"); }

 private:
  void StartUp(const BuildFlags& flags);
};

}  // namespace ww
