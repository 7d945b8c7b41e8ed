#include "engine/templates/scenes.h"
#include "platform/desktop/desktop_device.h"
#include "tools/playtest/commands/commands.h"

namespace ww::playtest {

bool OpenWindow(const std::string& scene, const std::string& language) {
  const Sandbox sandbox;
  DesktopDevice device(sandbox.folders());
  Engine engine(device);
  engine.SetLanguage(language);
  Service<Scenes>().Load(scene);
  engine.Run();
  return true;
}

}  // namespace ww::playtest
