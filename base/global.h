// The state that every room shares. It is reset as a whole at each boot and is never saved by
// itself: BoxManager copies the settings to and from the save.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ww {

struct Stages;

enum class Scene { BgmNull, None, Title, Main, Home, Game, Loading, Broadcast };

// A map gift that also opens a link when it is accepted.
struct GiftLink {
  std::string code;
  std::string url;
};

// What is fixed for a whole run. The defaults are the shipped game.
struct BuildFlags {
  static BuildFlags Shipped() { return {}; }
  // Reaches hard mode, the theme view, the home and the broadcast.
  static BuildFlags Full();

  std::string OS = "Android";  // Selects the shop's rows.

  bool isUseDualStage = true;  // Old users keep the first stage list up to `switchStageLimit`.
  int switchStageLimit = 70;
  bool isUsePermission = true;
  bool isUseGoogleLogin = false;
  bool isOnlyUseRareCatBox = true;
  bool isUnitNumber = false;  // Long amounts are shown with letter units.
  bool isUseCoin = false;
  bool isUseBroadcast = false;
  bool isUseExterior = false;
  bool isUseAR = false;
  bool isSatisfyStarBonus = true;
  bool isNewHome = false;
  bool isDev = false;
  bool isSelectableStage = false;

  // For testing and diagnosis.
  bool isDebug = false;
  bool isDebugSound = false;
  bool isFirebaseSkip = false;
  bool isFirebaseDebug = false;
  bool isNochyTest = false;  // Lays out as on a notched screen.
  bool isTestAdMob = false;
  bool isTestPushTime = false;
  bool isDearTimeTest = false;
  bool isTestSkipAds = false;
  bool isOnlyStage = false;  // Leaving a stage reloads it.
  bool isTestBroadcastRecNow = false;
  bool isTestBroadcastTime = false;  // Read by nothing yet, like `isTestDev`.
  float testBroadcastRecSec = 5;     // Above 0, recordings pay after seconds in place of hours.
  bool isTestMapTile = false;
  bool isTestCatfood = false;
  bool isTestDev = false;
  std::string testStartLanguage;  // Replaces the system's language.

  // An empty link opens nothing.
  std::string MARKET_URL;
  std::string REVIEW_URL;
  std::string INSTA_QUENWICK_GAMES_URL;
  std::string LINK_INSTA_QUENWICKGAMES_URL;
  std::string INSTA_NOLLA_URL;
  std::string BANNER_LINK_URL;
  std::string QW_STORE_URL_EN;  // Nothing opens it.
  std::string nollaGiftCode;    // The gift that opens `INSTA_NOLLA_URL`.
  std::vector<GiftLink> crossPromotions;
};

// The build flags, and all that scenes hand to each other.
struct GlobalState : BuildFlags {
  // Cat food is added as it stands, so prices are negative.
  static constexpr int GIFT_CATFOOD = 2;
  static constexpr int FAIL_ADS_CATFOOD = 1;
  static constexpr int MINIGAME_CATFOOD = -1;
  static constexpr int HINT1_CATFOOD = 0;
  static constexpr int HINT2_CATFOOD = -1;
  static constexpr int HINT3_CATFOOD = -2;
  static constexpr int HINT_ADS_CATFOOD = 1;
  static constexpr int CHARGE_RETRY_CATFOOD = -1;
  static constexpr int GAMESKIP_CATFOOD = -3;
  static constexpr int OPEN_STAGE_CATFOOD = -1;

  static constexpr int SHOP_ADS_TIMER_GAP = 5;     // Minutes between two free ad rewards.
  static constexpr float DELAY_ADS_RESULT = 0.5f;  // Seconds from an ad's end to its reward.
  static constexpr int DB_VERSION = 13;            // The schema code of a current save.
  static constexpr int STAGE_MAX_EA = 30;          // Stages to a map page; the map has no pages.

  // The player's settings: 1 is on, 0 is off.
  float bgmVal = 1;
  float sfxVal = 1;
  float vibrationVal = 1;
  float pushVal = 1;
  float pushAdsVal = 1;
  float pushNightVal = 1;
  std::string LANGUAGE = "-";  // "ko", "ja", "tw"; anything else reads English.

  // Between the map and the game scene.
  int currentGameID = 6;
  int currentStageID = 1;    // Where the map character stands.
  int selectedStageID = 0;   // 0 until one is chosen.
  int selectedGameMode = 0;  // 0 normal, 1 hard.
  bool isNextMove = false;   // The character is to walk on when the map opens.
  bool isReplay = false;
  bool isRetry = false;
  std::shared_ptr<Stages> currentStageData;  // The save's row as it was on entry, or none.
  bool isReviewOn = false;
  int firstClearStageID = -1;
  Scene scene = Scene::None;

  std::string shopAdsTime = "1900-01-01 00:00:00";  // The free ad reward is ready from then on.
  bool isAdsOn = false;
  bool isUpdatedPop = false;  // The map owes the player the update-gift popup.
  bool is1stPermission = false;
  int target2ndPermissionStageID = 47;
  int isDeniedMicroPhone = 0;
  bool isUsableMicrophone = false;
  bool isOldUser = false;  // The save began before the current stage list.
  // Neither is read.
  std::string LOCALE = "kr";
  bool isLastStagePushBlock = false;
};

extern GlobalState Global;

// Every boot begins with this.
void ResetGlobal(const BuildFlags& flags = BuildFlags::Shipped());

const char* ApplicationVersion();

}  // namespace ww
