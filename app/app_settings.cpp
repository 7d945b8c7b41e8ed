/*
 * Maps the fields of the settings prefab to members and carries the links on to the build flags.
 * The Describe functions name the fields to fill, and FillLinks copies the links into the
 * BuildFlags that Boot hands to ResetGlobal. Both walk the same table, so a link is described and
 * forwarded from one row.
 */
#include "app/app_settings.h"

#include "base/utility.h"
#include "engine/engine.h"

namespace ww {
namespace {

struct Link {
  const char* name;
  std::string AppSettings::*setting;
  std::string BuildFlags::*flag;
};

// A new link needs a member in both classes and one row here; it is then both described and passed
// on.
constexpr Link kLinks[] = {
    {"MARKET_URL", &AppSettings::MARKET_URL, &BuildFlags::MARKET_URL},
    {"REVIEW_URL", &AppSettings::REVIEW_URL, &BuildFlags::REVIEW_URL},
    {"BANNER_LINK_URL", &AppSettings::BANNER_LINK_URL, &BuildFlags::BANNER_LINK_URL},
    {"INSTA_QUENWICK_GAMES_URL", &AppSettings::INSTA_QUENWICK_GAMES_URL,
     &BuildFlags::INSTA_QUENWICK_GAMES_URL},
    {"LINK_INSTA_QUENWICKGAMES_URL", &AppSettings::LINK_INSTA_QUENWICKGAMES_URL,
     &BuildFlags::LINK_INSTA_QUENWICKGAMES_URL},
    {"INSTA_NOLLA_URL", &AppSettings::INSTA_NOLLA_URL, &BuildFlags::INSTA_NOLLA_URL},
    {"nollaGiftCode", &AppSettings::nollaGiftCode, &BuildFlags::nollaGiftCode},
};

}  // namespace

WW_COMPONENT(AppSettings);

void AdUnit::Describe(Type<AdUnit>& type) {
  type.Field("placement", &AdUnit::placement).Required();
  type.Field("adsID", &AdUnit::adsID).Required();
  type.Field("fallbackID", &AdUnit::fallbackID).Required();
}

void AppSettings::Promotion::Describe(Type<Promotion>& type) {
  type.Field("code", &Promotion::code).Required();
  type.Field("url", &Promotion::url).Required();
}

void AppSettings::Describe(Type<AppSettings>& type) {
  type.Field("adUnits", &AppSettings::adUnits).Required();
  type.Field("adsID_Test", &AppSettings::adsID_Test).Required();
  type.Field("testDevices", &AppSettings::testDevices);
  type.Field("gamesServiceAppId", &AppSettings::gamesServiceAppId).Required();
  type.Field("leaderboardId", &AppSettings::leaderboardId).Required();
  type.Field("pluginClassName", &AppSettings::pluginClassName).Required();
  for (const Link& link : kLinks) type.Field(link.name, link.setting);
  type.Field("banner", &AppSettings::banner);
  type.Field("koreanBanner", &AppSettings::koreanBanner);
  type.Field("crossPromotions", &AppSettings::crossPromotions);
}

// Gives the component on the prefab itself, not on an instance. The prefab and its component must
// exist, as the result is dereferenced at once.
const AppSettings& AppSettings::Get() {
  return *Utility::GetPrefabs("Settings")->GetComponent<AppSettings>();
}

// Overwrites without a condition: a link that is empty in the settings empties the flag too.
void AppSettings::FillLinks(BuildFlags& flags) const {
  for (const Link& link : kLinks) flags.*link.flag = this->*link.setting;
  flags.crossPromotions.assign(crossPromotions.begin(), crossPromotions.end());
}

}  // namespace ww
