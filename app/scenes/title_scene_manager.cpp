/*
 * Hands the application this object and the name of a message to send back when start-up is done;
 * that message makes sure a stage is selected and starts the timed move to the main scene.
 */
#include "app/app_manager.h"
#include "app/qw_scene_manager.h"
#include "app/upper_rooms.h"
#include "data/box_manager.h"

namespace ww {

// Shows the title for as long as the start-up takes, and moves on to the map.
class TitleSceneManager final : public Component {
 public:
  static void Describe(Type<TitleSceneManager>& type) {
    // The name must stay the same as the string given to Init in OnCreate.
    type.Message("InitComplete", &TitleSceneManager::InitComplete);
  }

  void OnCreate() override { AppManager::Instance().Init(&object(), "InitComplete"); }
  void OnStart() override { Global.scene = Scene::Title; }

  void InitComplete() {
    // Zero counts as no stage chosen; any other selection is kept.
    if (Global.selectedStageID == 0) {
      Global.selectedStageID = BoxManager::Instance().GetStages_FirstClosedStageID();
    }
    StartRoutine(GoToMain());
  }

 private:
  Routine GoToMain() {
    co_await Seconds(0.5f);
    if (Global.isUseGoogleLogin) AppManager::Instance().services().InitSignIn();
    Global.scene = Scene::Main;
    QW_SceneManager::Instance().LoadScene(Scene::Main, false);
  }
};

WW_COMPONENT(TitleSceneManager);

}  // namespace ww
