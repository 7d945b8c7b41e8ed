#pragma once

#include <string>
#include <vector>

#include "base/global.h"
#include "engine/core/component.h"
#include "engine/resources/sprite.h"

namespace ww {

// A placement's ids with the two ad networks.
struct AdUnit {
  std::string placement, adsID, fallbackID;

  static void Describe(Type<AdUnit>& type);
};

// The ids and links of resources/Prefabs/Settings.yaml.
class AppSettings final : public Component {
 public:
  // Adds no data to GiftLink, only the description through which its code and url are read.
  struct Promotion : GiftLink {
    static void Describe(Type<Promotion>& type);
  };

  std::vector<AdUnit> adUnits;
  std::string adsID_Test;
  std::vector<std::string> testDevices;
  std::string gamesServiceAppId, leaderboardId, pluginClassName;

  // Each of these, like nollaGiftCode below, has its row in kLinks; without one it would be
  // neither described nor passed on.
  std::string MARKET_URL, REVIEW_URL, BANNER_LINK_URL;
  std::string INSTA_QUENWICK_GAMES_URL, LINK_INSTA_QUENWICKGAMES_URL, INSTA_NOLLA_URL;
  Sprite banner, koreanBanner;
  std::string nollaGiftCode;
  std::vector<Promotion> crossPromotions;

  static void Describe(Type<AppSettings>& type);
  static const AppSettings& Get();

  // Replaces the links and promotions in `flags` and leaves its other members alone.
  void FillLinks(BuildFlags& flags) const;
};

}  // namespace ww
