/*
 * Puts things on top of whichever scene is loaded: the touch effect, the ads notice and the fade
 * that leads to another scene. The parents are looked up by name at each call, because this object
 * outlives the scenes that own them.
 */
#include "app/app_manager.h"
#include "app/popups/system_notices.h"
#include "app/qw_scene_manager.h"
#include "app/scenes/fades.h"
#include "base/debug_log.h"
#include "base/utility.h"
#include "engine/input/input.h"

namespace ww {
namespace {

// A touch that moves this far is a drag, and shows no effect.
constexpr float kTapDistance = 10;
constexpr float kTouchEffectSeconds = 0.4f;

}  // namespace

// Follows the touch while it lasts and decides on release, in the first frame without touches. A
// touch from (100, 100) to (103, 104) has moved 5 and shows the effect; one to (106, 108) has
// moved 10 and does not.
void AppManager::OnUpdate() {
  if (!Input::Touches().empty()) {
    endTouchPos_ = Input::PointerPosition();
    if (!std::exchange(isEffectClick_, true)) startTouchPos_ = endTouchPos_;
  } else if (std::exchange(isEffectClick_, false) &&
             glm::distance(startTouchPos_, endTouchPos_) < kTapDistance) {
    CreateTouchEffect(endTouchPos_);
  }
}

void AppManager::CreateTouchEffect(Vec2 pos) {
  DebugLog("========CreateTouchEffect");
  const Ref<Object> canvas = Find("Canvas");
  if (!canvas) return;
  const Ref<Object> effect = Instantiate(*Utility::GetPrefabs_Public("TouchEffect"), canvas);
  effect->SetName("TouchEffect");
  effect->transform().SetPosition(pos);
  effect->Destroy(kTouchEffectSeconds);
}

void AppManager::CreateAdsNoticePop(std::string_view text_id, Object* parent) {
  const auto notice = CreatePopup<AdsNoticePopSetter>(Utility::GetPrefabs_Public("AdsNoticePop"),
                                                      parent ? parent : Find("Popups").get());
  notice->Init(text_id);
  notice->Open();
}

void AppManager::CreateLoadingFadePop(Scene target_scene) {
  DebugLog("========CreateLoadingFadePop : {}", static_cast<int>(target_scene));
  // Kept for CallbackLoadingFade, which gets no argument. A second request during a fade replaces
  // the target as well as the popup.
  loadingScene_ = target_scene;
  if (goFade_) goFade_->Destroy();
  goFade_ = PlacePopup(Utility::GetPrefabs_Public("LoadingFadePop"), Find("Canvas"));
  // The method is called by name, so the text must match the message registered in Describe.
  goFade_->GetComponent<FadePop>()->FadeOut(&object(), "CallbackLoadingFade");
}

void AppManager::CallbackLoadingFade() {
  DebugLog("========CallbackLoadingFade");
  QW_SceneManager::Instance().LoadScene(loadingScene_, false);
}

}  // namespace ww
