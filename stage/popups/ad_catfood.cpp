#include "stage/popups/ad_catfood.h"

#include "app/catfood.h"
#include "app/popups/notices.h"
#include "app/sound/sound_manager.h"
#include "services/firebase_manager.h"

namespace ww {

void GrantCatfood(const Component& popup, int count, std::string_view source) {
  ChangeCatfood(count);
  OpenGotItemPop(popup, "Catfood", count);
  FirebaseManager::Instance().AddCatfood(Format("{0}_{1}", source, count));
}

void GrantAdCatfood(const Component& popup, int count, std::string_view source,
                    const std::string& adPosition) {
  PlaySfx(SoundCode::SFX_8);
  GrantCatfood(popup, count, source);
  FirebaseManager::Instance().AdsRewarded(adPosition);
}

}  // namespace ww
