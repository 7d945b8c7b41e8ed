#include "app/app_manager.h"
#include "app/qw_scene_manager.h"
#include "app/sound/sound_manager.h"

namespace ww {

// Runs a home scene that has nothing but a notice and the way back to the map.
class ClosedHome final : public Component {
 public:
  static void Describe(Type<ClosedHome>& type) { type.Message("GoMain", &ClosedHome::GoMain); }

  void OnCreate() override { AppManager::Instance().Init(nullptr, ""); }
  void OnStart() override { Global.scene = Scene::Home; }

  void GoMain() {
    PlaySfx(SoundCode::SFX_2);
    Global.scene = Scene::Main;
    QW_SceneManager::Instance().LoadScene(Scene::Main, false);
  }
};

WW_COMPONENT(ClosedHome);

}  // namespace ww
