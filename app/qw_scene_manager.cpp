/*
 * Loads scenes in the background and switches to them once they are ready. A direct move loads its
 * target at once; otherwise the loading scene comes in first, and the same routine is then started
 * again for the remembered target. Both loads report through the same progress field, and a flag
 * tells which of them is under way.
 */
#include "app/qw_scene_manager.h"

#include "app/app_manager.h"
#include "app/scenes/broken_install.h"
#include "base/debug_log.h"
#include "engine/templates/scenes.h"
#include "engine/ui/graphic.h"
#include "platform/device.h"

namespace ww {
namespace {

using BuildIndex = QW_SceneManager::BuildIndex;
constexpr std::string_view kLoadingScene = BuildIndex::loadingScene;
constexpr float kAwaitingActivation = 0.9f;

std::string_view PathOf(Scene scene) {
  switch (scene) {
    case Scene::Main:
      return BuildIndex::mainScene;
    case Scene::Home:
      return BuildIndex::homeScene;
    case Scene::Game:
      return BuildIndex::gameScene;
    case Scene::Broadcast:
      return BuildIndex::broadcastScene;
    default:
      return BuildIndex::titleScene;
  }
}

}  // namespace

WW_COMPONENT(QW_SceneManager);

void QW_SceneManager::LoadScene(Scene targetScene, bool isDirect) {
  const std::string_view path = PathOf(targetScene);
  DebugLog("===========LoadScene = {}, isDirect = {}", path, isDirect);
  isDirect_ = isDirect;
  // A view may be kept here, and handed to the routine, because PathOf gives string constants that
  // last as long as the program.
  if (!isDirect) loadingTargetScene_ = path;
  StartRoutine(SceneMove(isDirect ? path : kLoadingScene));
  if (targetScene == Scene::Main || targetScene == Scene::Home) {
    AppManager::Instance().NextBgm(targetScene);
  }
}

Routine QW_SceneManager::SceneMove(std::string_view scene) {
  DebugLog("========SceneMove buildIndex = {}", scene);
  isLoding_ = scene == kLoadingScene;
  // A scene that cannot be loaded is told, and leaves the old one open to input.
  std::shared_ptr<SceneLoad> load;
  try {
    load = Service<Scenes>().LoadAsync(scene);
  } catch (const Error& error) {
    TellBrokenInstall(error.what());
  }
  if (!load) co_return;
  // Holds the switch back until the load is ready and the full progress has stood for a tenth of a
  // second.
  load->allowsActivation = false;
  if (const Ref<Object> blocker = Find("[SceneLoadBlockImage]")) {
    blocker->GetComponent<Graphic>()->takesHits = true;
  }
  while ((progress_ = load->progress) < kAwaitingActivation) co_await NextFrame();
  progress_ = 1;
  co_await Seconds(0.1f);
  load->allowsActivation = true;
  if (scene != kLoadingScene) co_return;
  // The next SceneMove clears isLoding_, after which GetProgress gives this field. A leftover 1
  // from the loading scene could then pass for the target's progress, and the paw prints keep the
  // highest value they have seen.
  progress_ = 0;
  co_await EndOfFrame();
  StartRoutine(SceneMove(loadingTargetScene_));
}

void QW_SceneManager::OnAppEvent(AppEvent event) {
  if (event == AppEvent::Paused) DebugLog("[SceneManager] paused");
}

}  // namespace ww
