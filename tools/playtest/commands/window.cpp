/*
 * Opens the game in a desktop window on a sandbox's folders, at a scene or directly in one game,
 * and runs the engine there.
 */
#include "base/global.h"
#include "data/box_manager.h"
#include "engine/templates/scenes.h"
#include "platform/desktop/desktop_device.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/player/game_entry.h"

namespace ww::playtest {

bool OpenWindow(const std::string& scene, std::optional<int> game, const std::string& language) {
  // Declared before the device and the engine, so it is destroyed after both.
  const Sandbox sandbox;
  DesktopDevice device(sandbox.folders());
  Engine engine(device);
  DrawAsTheGameWindowDoes();
  engine.SetLanguage(language);
  if (game) {
    PrepareGame(engine, {*game});
    Global.LANGUAGE = language;
    BoxManager::Instance().SyncSettings();
    EnterGame();
  } else {
    Service<Scenes>().Load(scene);
  }
  engine.Run();
  return true;
}

}  // namespace ww::playtest
