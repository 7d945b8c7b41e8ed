/*
 * Moves the player's settings between the single Settings row, idx 1, and the fields of Global,
 * which the rest of the program shares. It also keeps the list of prologues and the date in
 * ShopAds.
 */
#include "base/dates.h"
#include "base/global.h"
#include "base/language.h"
#include "data/box_manager.h"
#include "data/sql/rows.h"

namespace ww {

void BoxManager::LoadSettings() {
  const auto stored = db().First<Settings>(
      "SELECT idx, BGM, SFX, Vibration, Push, PushAds, PushNight, Language FROM Settings "
      "WHERE idx = 1");
  // A stored "-" means that no language was chosen. It is not overwritten here, so the system's
  // language is looked up again at each load.
  Global.LANGUAGE = stored && stored->Language != "-" ? stored->Language : SystemLanguageCode();
  // Without a row, the values that Global already holds become the first stored settings.
  // SyncSettings applies the language itself.
  if (!stored) return SyncSettings();
  ApplyTextLanguage();
  Global.bgmVal = stored->BGM;
  Global.sfxVal = stored->SFX;
  Global.vibrationVal = stored->Vibration;
  Global.pushVal = stored->Push;
  Global.pushAdsVal = stored->PushAds;
  Global.pushNightVal = stored->PushNight;
}

void BoxManager::SyncSettings() {
  ApplyTextLanguage();
  Sync(db(), "Settings", {{"idx", 1}},
       {{"BGM", Global.bgmVal},
        {"SFX", Global.sfxVal},
        {"Vibration", Global.vibrationVal},
        {"Push", Global.pushVal},
        {"PushAds", Global.pushAdsVal},
        {"PushNight", Global.pushNightVal},
        {"Language", Global.LANGUAGE}});
}

std::vector<Prologues> BoxManager::GetPrologues_List() {
  return db().List<Prologues>("SELECT idx, ID FROM Prologues");
}

void BoxManager::AddPrologues(int id) { InsertIfMissing(db(), "Prologues", {{"ID", id}}); }

std::string BoxManager::GetShopAdsDate() {
  return db().Field(&ShopAds::ShopAdsDate, kZeroDate,
                    "SELECT idx, ShopAdsDate FROM ShopAds ORDER BY idx ASC");
}

void BoxManager::SyncShopAdsDate(std::string_view date) {
  Sync(db(), "ShopAds", {{"idx", 1}}, {{"ShopAdsDate", date}});
}

}  // namespace ww
