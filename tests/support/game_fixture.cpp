/*
 * Brings the app up on a booted engine, stepping frames until it reports that it has loaded, both
 * for a new fixture and after a reboot.
 */
#include "tests/support/game_fixture.h"

#include "engine/templates/scenes.h"

namespace ww {

GameFixture::GameFixture(const BuildFlags& flags) { StartUp(flags); }

void GameFixture::Restart(const BuildFlags& flags) {
  Reboot();
  StartUp(flags);
}

void GameFixture::LoadScene(std::string_view name) {
  Service<Scenes>().Load(name);
  Step(2);
}

void GameFixture::StartUp(const BuildFlags& flags) {
  ResetGlobal(flags);
  Instantiate("Prefabs/Ui/SceneCanvas")->SetName("Canvas");
  app().Init(nullptr, "");
  for (int frames = 0; !app().isLoaded; ++frames) {
    // Bounds the wait, so that a hung start-up fails instead of blocking.
    if (frames > 10 * kStepsPerSecond) throw Error("the start-up does not end");
    Step();
  }
  // Analytics starts in the next frame.
  Step();
}

}  // namespace ww
