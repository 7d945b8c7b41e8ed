/*
 * Pays cat food for a watched ad and logs the food and the ad separately; `GrantAdCatfood` pays
 * through `PayAdCatfood` before it opens its popup.
 */
#include "stage/popups/ad_catfood.h"

#include "app/catfood.h"
#include "app/popups/notices.h"
#include "app/sound/sound_manager.h"
#include "services/firebase_manager.h"

namespace ww {

void PayAdCatfood(int count, std::string_view source, const std::string& adPosition) {
  PlaySfx(SoundCode::SFX_8);
  ChangeCatfood(count);
  // A source "Shop" with 5 is logged as "Shop_5".
  FirebaseManager::Instance().AddCatfood(Format("{0}_{1}", source, count));
  FirebaseManager::Instance().AdsRewarded(adPosition);
}

void GrantAdCatfood(const Component& popup, int count, std::string_view source,
                    const std::string& adPosition) {
  PayAdCatfood(count, source, adPosition);
  OpenGotItemPop(popup, "Catfood", count);
}

}  // namespace ww
