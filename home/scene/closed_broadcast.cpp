#include "app/app_manager.h"
#include "app/qw_scene_manager.h"
#include "app/sound/sound_manager.h"

namespace ww {

// Runs a broadcast scene that has nothing but a notice and the way back to the home, which is the
// only door to it.
class ClosedBroadcast final : public Component {
 public:
  static void Describe(Type<ClosedBroadcast>& type) {
    type.Message("GoHome", &ClosedBroadcast::GoHome);
  }

  void OnCreate() override { AppManager::Instance().Init(nullptr, ""); }
  void OnStart() override { Global.scene = Scene::Broadcast; }

  void GoHome() {
    PlaySfx(SoundCode::SFX_2);
    PlaySfx(SoundCode::SFX_10_2);
    Global.scene = Scene::Home;
    QW_SceneManager::Instance().LoadScene(Scene::Home, false);
  }
};

WW_COMPONENT(ClosedBroadcast);

}  // namespace ww
