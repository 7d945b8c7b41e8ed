#include "stage/popups/ad_catfood.h"

#include "app/catfood.h"
#include "app/popups/notices.h"
#include "app/sound/sound_manager.h"
#include "services/firebase_manager.h"

namespace ww {

void GrantAdCatfood(const Component& popup, int count, std::string_view source,
                    const std::string& adPosition) {
  PlaySfx(SoundCode::SFX_8);
  ChangeCatfood(count);
  OpenGotItemPop(popup, "Catfood", count);
  FirebaseManager::Instance().AddCatfood(Format("{0}_{1}", source, count));
  FirebaseManager::Instance().AdsRewarded(adPosition);
}

}  // namespace ww
