/*
 * Shows loading progress by enabling the first images of a row. It keeps the highest progress
 * seen, so the row does not shrink if the reported value falls.
 */
#include "app/app_manager.h"
#include "app/qw_scene_manager.h"
#include "base/debug_log.h"
#include "engine/ui/image.h"

namespace ww {

// Shows the progress of a load as a row of paw prints.
class LoadSceneManager final : public Component {
 public:
  std::vector<Ref<Image>> feets;

  static void Describe(Type<LoadSceneManager>& type) {
    type.Field("feets", &LoadSceneManager::feets).Required();
  }

  void OnStart() override { Show(1); }

  void OnUpdate() override {
    if (!AppManager::Instance().isLoaded) return;
    memo_progress_ = std::max(memo_progress_, QW_SceneManager::Instance().GetProgress());
    DebugLog("----LOADING progress = {}", memo_progress_);
    // Below 0.9 the last image is held back: of 5 images 4 show, then all 5. A row of one shows
    // its image throughout.
    Show(std::max<int>(1, std::ssize(feets) - (memo_progress_ < 0.9f)));
  }

 private:
  void Show(int count) {
    for (int i = 0; i < std::ssize(feets); ++i) feets[i]->SetEnabled(i < count);
  }

  float memo_progress_ = 0;
};

WW_COMPONENT(LoadSceneManager);

}  // namespace ww
