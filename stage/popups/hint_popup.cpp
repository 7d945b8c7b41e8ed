#include "stage/popups/hint_popup.h"

#include <optional>

#include "app/catfood.h"
#include "app/popups/notices.h"
#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "services/ads/watch_ad.h"
#include "services/shop/goods.h"
#include "stage/game_scene_manager.h"
#include "stage/popups/ad_catfood.h"
#include "stage/result_effect.h"

namespace ww {
namespace {

struct LevelRules {
  int price;
  std::optional<HaveID> item;  // Opens the level for good.
  const char* needsLevelBelow;
  int answersGame;  // The game that is won by a tap on this level's picture.
  void (GameSceneManager::*setOn)();
};

constexpr LevelRules kRules[] = {
    {GlobalState::HINT1_CATFOOD, {}, "", 10044, &GameSceneManager::SetOnHint1},
    {GlobalState::HINT2_CATFOOD, HaveID::DizHint, "NeedDurivAdaHint", 95,
     &GameSceneManager::SetOnHint2},
    {GlobalState::HINT3_CATFOOD, HaveID::MysteryHint, "NeedDizHint", -1,
     &GameSceneManager::SetOnHint3},
};
constexpr int kLevels = std::size(kRules);

const LevelRules& RulesOf(int level) { return kRules[level - 1]; }

int ItemsHeld(int level) {
  const std::optional<HaveID> item = RulesOf(level).item;
  return item ? BoxManager::Instance().GetHavings(*item) : 0;
}

std::string CostText(int level, bool isOn) {
  if (isOn)
    return DBManager::Instance().GetUIText(ItemsHeld(level) == 1 ? "Unlimited" : "Hint_See");
  const int price = RulesOf(level).price;
  return price == 0 ? "FREE" : Format("<sprite=0>{0}", price);
}

}  // namespace

WW_COMPONENT(HintPopSetter);

void HintLevel::Describe(Type<HintLevel>& type) {
  type.Field("hintCost", &HintLevel::hintCost).Required();
  type.Field("cover", &HintLevel::cover);
  type.Field("hintCheckPopup", &HintLevel::hintCheckPopup);
  type.Field("hint", &HintLevel::hint).Required();
  type.Field("comment", &HintLevel::comment).Required();
  type.Field("btnImg", &HintLevel::btnImg).Required();
  type.Field("imgSub", &HintLevel::imgSub).Required();
}

void HintPopSetter::Describe(Type<HintPopSetter>& type) {
  type.Field("levels", &HintPopSetter::levels).Required();
  type.Field("hintCover", &HintPopSetter::hintCover).Required();
  type.Field("popBlock", &HintPopSetter::popBlock).Required();
  type.Field("buyBtn", &HintPopSetter::buyBtn).Required();
  type.Message("ClickedBtnHint", &HintPopSetter::ClickedBtnHint);
  type.Message("ClickedHintCheck", &HintPopSetter::ClickedHintCheck);
  type.Message("ClosedHintCheck", &HintPopSetter::ClosedHintCheck);
  type.Message("ClickedCloseHint", &HintPopSetter::ClickedCloseHint);
  type.Message("ClickedHintImage", &HintPopSetter::ClickedHintImage);
  type.Message("ClickedBtnAdsHintCatfood", &HintPopSetter::ClickedBtnAdsHintCatfood);
  type.Message("CallbackSuccess", &HintPopSetter::CallbackSuccess);
  type.Message("ClickedClose", &HintPopSetter::ClickedClose);
  DescribeAdReply(type, "OnAdMobResult_HintCatfood");
  DescribeAdReply(type, "OnAdMobResult_Shop");
}

void HintPopSetter::Init(const GameData& data, bool isOnHint1, bool isOnHint2, bool isOnHint3) {
  PlaySfx(SoundCode::SFX_4);
  const bool isNewGame = std::exchange(lastGameID_, data.GameID) != data.GameID;
  const bool flags[] = {isOnHint1, isOnHint2, isOnHint3};
  const std::string texts[] = {data.Hint1, data.Hint2, data.Hint3};
  for (int level = 1; level <= kLevels; ++level) {
    if (isNewGame) Level(level).isOn = flags[level - 1];
    Level(level).comment->text = texts[level - 1];
    Level(level).hint->SetActive(false);
    ShowPictures(level);
  }
  hintCover->SetActive(false);
  popBlock->SetActive(false);
  ShowOffer();
  RefreshButtons();
}

void HintPopSetter::ShowPictures(int level) {
  const auto load = [&](Image& image, std::string_view suffix) {
    image.sprite = LoadSprite(Format("Sprites/{0}/Hint{1}{2}", lastGameID_, level, suffix));
    image.SetNativeSize();
  };
  const HintLevel& shown = Level(level);
  load(*shown.btnImg, "");
  load(*shown.imgSub, "Found");
  shown.btnImg->object().SetActive(static_cast<bool>(shown.btnImg->sprite));
  shown.imgSub->object().SetActive(false);
}

void HintPopSetter::ShowOffer() {
  const auto row = DBManager::Instance().GetShopData("X100");
  buyBtn->object().SetActive(row.has_value());
  if (!row) return;
  buyBtn->object().GetComponentInChildren<Label>()->text =
      Format("<sprite=0>{0}  {1}", row->Catfood, PricesOf(*row).now);
}

void HintPopSetter::RefreshButtons() {
  for (int level = 1; level <= kLevels; ++level) {
    const HintLevel& card = Level(level);
    card.hintCost->text = CostText(level, card.isOn);
    if (card.cover) card.cover->SetActive(!card.isOn && !Level(level - 1).isOn);
  }
}

void HintPopSetter::OnEnable() {
  for (int level = 1; level <= kLevels; ++level) {
    if (RulesOf(level).item) StartRoutine(AwaitItem(level));
  }
}

// The shop can be opened from here, so an item may arrive at any time.
Routine HintPopSetter::AwaitItem(int level) {
  while (ItemsHeld(level) == 0) co_await Seconds(0.2f);
  if (ItemsHeld(level) != 1) co_return;
  Level(level).isOn = true;
  RefreshButtons();
}

void HintPopSetter::ClickedBtnHint(int level) {
  if (Level(level).isOn) {
    PlaySfx(SoundCode::SFX_2);
  } else if (!Buy(level)) {
    return OpenChargePop(*this);
  }
  Level(level).hint->SetActive(true);
  hintCover->SetActive(true);
}

bool HintPopSetter::Buy(int level) {
  const LevelRules& rules = RulesOf(level);
  if (BoxManager::Instance().GetHavings(HaveID::Catfood) + rules.price < 0) return false;
  PlaySfx(SoundCode::SFX_26);
  ChangeCatfood(rules.price);
  std::invoke(rules.setOn, *CurrentGame());
  Level(level).isOn = true;
  RefreshButtons();
  return true;
}

void HintPopSetter::ClickedHintCheck(int index) {
  const int level = index + 1;
  if (level < 2 || level > kLevels) return;
  if (ItemsHeld(level) != 0) return ClickedBtnHint(level);
  if (!Level(level - 1).isOn) return OpenNoticePop(*this, RulesOf(level).needsLevelBelow);
  if (Level(level).isOn) return ClickedBtnHint(level);
  hintCover->SetActive(true);
  Level(level).hintCheckPopup->SetActive(true);
}

void HintPopSetter::ClosedHintCheck(int index) {
  hintCover->SetActive(false);
  Level(index + 1).hintCheckPopup->SetActive(false);
}

void HintPopSetter::ClickedCloseHint(int level) {
  PlaySfx(SoundCode::SFX_2);
  Level(level).hint->SetActive(false);
  hintCover->SetActive(false);
}

void HintPopSetter::ClickedHintImage(int level) {
  if (Global.currentGameID != RulesOf(level).answersGame) return;
  PlaySfx(SoundCode::SFX_2);
  Level(level).btnImg->object().SetActive(false);
  Level(level).imgSub->object().SetActive(true);
  popBlock->SetActive(true);
  StartRoutine(AnswerStage());
}

Routine HintPopSetter::AnswerStage() {
  co_await Seconds(0.5f);
  CurrentGame()->CustomResult(true);
  const Ref<Object> effect = ShowResultEffect(true, false, *object().parent(), kScreenSize / 2.0f);
  // The effect's parent outlives the scene, and the clear's own popups wait behind this one.
  constexpr float kEffectTime = 0.9f;
  effect->Destroy(kEffectTime);
  co_await Seconds(kEffectTime);
  ClickedClose();
}

void HintPopSetter::ClickedBtnAdsHintCatfood() {
  PlaySfx(SoundCode::SFX_2);
  WatchAdAt(AdPlacement::HintCatfood);
}

void HintPopSetter::WatchAdAt(AdPlacement placement) {
  WatchAd(*this,
          {.placement = placement, .playsFailSound = true, .noticeParent = object().parent()},
          [this] { GrantAdCatfood(*this, Global.HINT_ADS_CATFOOD, "HintAds", "HintCatfood"); });
}

void HintPopSetter::CallbackSuccess(const std::string& rowId) {
  const auto row = DBManager::Instance().GetShopData(rowId);
  if (!row) throw Error("the shop has no row \"{}\"", rowId);
  if (IsAdRow(*row)) return WatchAdAt(AdPlacement::Shop);
  ChangeCatfood(row->Catfood);
  ReportPurchase(*row);
  OpenGotItemPop(*this, "Catfood", row->Catfood);
}

void HintPopSetter::ClickedClose() {
  Answer();
  Finish();
}

}  // namespace ww
