/*
 * Sells and shows the three hints of a game. Init fills the cards for a game, ClickedHintCheck
 * guards levels 2 and 3, and ClickedBtnHint opens a panel, going through Buy when the level is
 * still closed. The shared state is the isOn flags: Init, Buy and AwaitItem write them through
 * LevelOf and then call RefreshButtons, which redraws prices and veils. Levels count from 1, while
 * kRules and hintCheckPopup are indexed from 0. In a game named by answersGame, a tap on the
 * hint's picture also wins the stage and closes the popup.
 */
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
  // A signed change to the cat food held, so a cost is zero or negative. Buy adds it as it stands
  // and CostText prints it with its sign.
  int price;
  std::optional<HaveID> item;  // Opens the level for good.
  // Text id of the notice shown when the level below is still closed. Level 1 has none below it,
  // and ClickedHintCheck turns level 1 away before this is read.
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

// The level must be 1 to 3, as there is no range check here, unlike in LevelOf.
const LevelRules& RulesOf(int level) { return kRules[level - 1]; }

int ItemsHeld(int level) {
  const std::optional<HaveID> item = RulesOf(level).item;
  // Level 1 has no item and counts as holding none, so its open card reads "Hint_See" and not
  // "Unlimited".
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

void HintPopSetter::Describe(Type<HintPopSetter>& type) {
  using Self = HintPopSetter;
  type.Field("hintCover", &Self::hintCover).Required();
  type.Field("comment1", &Self::comment1).Required();
  type.Field("comment2", &Self::comment2).Required();
  type.Field("comment3", &Self::comment3).Required();
  type.Field("btnImg1", &Self::btnImg1).Required();
  type.Field("btnImg2", &Self::btnImg2).Required();
  type.Field("btnImg3", &Self::btnImg3).Required();
  type.Field("imgSub1", &Self::imgSub1).Required();
  type.Field("imgSub2", &Self::imgSub2).Required();
  type.Field("imgSub3", &Self::imgSub3).Required();
  type.Field("hintCost1", &Self::hintCost1).Required();
  type.Field("hintCost2", &Self::hintCost2).Required();
  type.Field("hintCost3", &Self::hintCost3).Required();
  type.Field("hint1", &Self::hint1).Required();
  type.Field("hint2", &Self::hint2).Required();
  type.Field("hint3", &Self::hint3).Required();
  // Not required, because RefreshButtons touches veils from level 2 up and nothing else uses this
  // one.
  type.Field("cover1", &Self::cover1);
  type.Field("cover2", &Self::cover2).Required();
  type.Field("cover3", &Self::cover3).Required();
  type.Field("hintCheckPopup", &Self::hintCheckPopup).Required();
  type.Field("popBlock", &Self::popBlock).Required();
  type.Field("buyBtn", &Self::buyBtn).Required();
  type.Message("ClickedBtnHint1", &Self::ClickedBtnHint1);
  type.Message("ClickedBtnHint2", &Self::ClickedBtnHint2);
  type.Message("ClickedBtnHint3", &Self::ClickedBtnHint3);
  type.Message("ClickedHintCheck", &Self::ClickedHintCheck);
  type.Message("ClosedHintCheck", &Self::ClosedHintCheck);
  type.Message("ClickedCloseHint1", &Self::ClickedCloseHint1);
  type.Message("ClickedCloseHint2", &Self::ClickedCloseHint2);
  type.Message("ClickedCloseHint3", &Self::ClickedCloseHint3);
  type.Message("ClickedHint1_Image", &Self::ClickedHint1_Image);
  type.Message("ClickedHint2_Image", &Self::ClickedHint2_Image);
  type.Message("ClickedHint3_Image", &Self::ClickedHint3_Image);
  type.Message("ClickedBtnAdsHintCatfood", &Self::ClickedBtnAdsHintCatfood);
  type.Message("CallbackSuccess", &Self::CallbackSuccess);
  type.Message("ClickedClose", &Self::ClickedClose);
  DescribeAdReply(type, "OnAdMobResult_HintCatfood");
  DescribeAdReply(type, "OnAdMobResult_Shop");
  // ClickedHintCheck uses the questions of levels 2 and 3 without a null check, so a prefab that
  // lacks them is refused here. Entry 0 may stay empty.
  type.Check([](const Self& self) {
    if (self.hintCheckPopup.size() != 3 || !self.hintCheckPopup[1] || !self.hintCheckPopup[2]) {
      throw Error("hintCheckPopup needs the questions of levels 2 and 3 at entries 1 and 2");
    }
  });
}

// The result holds references to the fields, so writing to isOn through even a const Level changes
// the popup itself.
HintPopSetter::Level HintPopSetter::LevelOf(int level) {
  switch (level) {
    case 1:
      return {comment1, btnImg1, imgSub1, hintCost1, hint1, cover1, isOnHint1};
    case 2:
      return {comment2, btnImg2, imgSub2, hintCost2, hint2, cover2, isOnHint2};
    case 3:
      return {comment3, btnImg3, imgSub3, hintCost3, hint3, cover3, isOnHint3};
  }
  throw Error("there is no hint level {}", level);
}

Ref<Object> HintPopSetter::QuestionOf(int level) const {
  return level - 1 < static_cast<int>(hintCheckPopup.size()) ? hintCheckPopup[level - 1] : nullptr;
}

void HintPopSetter::Init(const GameData& data, bool isOnHint1, bool isOnHint2, bool isOnHint3) {
  PlaySfx(SoundCode::SFX_4);
  // The new id is stored at once because ShowPictures builds its paths from lastGameID. On a retry
  // of the same game the ids match and the flags passed in are ignored, which keeps bought hints
  // open. After ResetLastGameID the next Init takes the flags again.
  const bool isNewGame = std::exchange(lastGameID, data.GameID) != data.GameID;
  // The parameters hide the fields of the same name here, so the fields are reached through
  // LevelOf.
  const bool flags[] = {isOnHint1, isOnHint2, isOnHint3};
  const std::string texts[] = {data.Hint1, data.Hint2, data.Hint3};
  for (int level = 1; level <= kLevels; ++level) {
    const Level shown = LevelOf(level);
    if (isNewGame) shown.isOn = flags[level - 1];
    shown.comment->text = texts[level - 1];
    shown.hint->SetActive(false);
    ShowPictures(level);
  }
  hintCover->SetActive(false);
  popBlock->SetActive(false);
  ShowOffer();
  RefreshButtons();
}

void HintPopSetter::ShowPictures(int level) {
  const auto load = [&](Image& image, std::string_view suffix) {
    // For game 95 and level 2 this loads "Sprites/95/Hint2" for the button and
    // "Sprites/95/Hint2Found" for what the tap leaves.
    image.sprite = LoadSprite(Format("Sprites/{0}/Hint{1}{2}", lastGameID, level, suffix));
    image.SetNativeSize();
  };
  const Level shown = LevelOf(level);
  load(*shown.btnImg, "");
  load(*shown.imgSub, "Found");
  // A level without a picture shows its text alone. The found picture stays hidden until
  // ClickedHintImage swaps the two, and this also undoes the swap of an earlier try.
  shown.btnImg->object().SetActive(static_cast<bool>(shown.btnImg->sprite));
  shown.imgSub->object().SetActive(false);
}

void HintPopSetter::ShowOffer() {
  const auto row = DBManager::Instance().GetShopData("X100");
  buyBtn->object().SetActive(row.has_value());
  // Without the row there is nothing to price, so the button stays hidden.
  if (!row) return;
  buyBtn->object().GetComponentInChildren<Label>()->text =
      Format("<sprite=0>{0}  {1}", row->Catfood, PricesOf(*row).now);
}

void HintPopSetter::RefreshButtons() {
  for (int level = 1; level <= kLevels; ++level) {
    const Level card = LevelOf(level);
    card.hintCost->text = CostText(level, card.isOn);
    // A card is veiled only while both it and the level below are closed. If the item of level 3
    // is held while level 2 is closed, card 3 is open and has no veil.
    if (level > 1) card.cover->SetActive(!card.isOn && !LevelOf(level - 1).isOn);
  }
}

void HintPopSetter::OnEnable() {
  for (int level = 1; level <= kLevels; ++level) {
    // Level 1 has no item to wait for, so only levels 2 and 3 get a routine.
    if (RulesOf(level).item) StartRoutine(AwaitItem(level));
  }
}

// The shop can be opened from here, so an item may arrive at any time.
Routine HintPopSetter::AwaitItem(int level) {
  while (ItemsHeld(level) == 0) co_await Seconds(0.2f);
  // The wait ends at any count but 0, yet only a count of exactly 1 opens the level. An item that
  // is already held skips the wait.
  if (ItemsHeld(level) != 1) co_return;
  LevelOf(level).isOn = true;
  RefreshButtons();
}

void HintPopSetter::ClickedBtnHint(int level) {
  const Level shown = LevelOf(level);
  if (shown.isOn) {
    PlaySfx(SoundCode::SFX_2);
  } else if (!Buy(level)) {
    // Too little cat food: the offer to get more opens instead, and the panel and its cover stay
    // hidden.
    return OpenChargePop(*this);
  }
  shown.hint->SetActive(true);
  hintCover->SetActive(true);
}

bool HintPopSetter::Buy(int level) {
  const LevelRules& rules = RulesOf(level);
  // Checked before anything changes, so a refusal leaves no trace. With a price of -3, holding 2
  // gives -1 and is refused, while holding 3 gives 0 and goes through.
  if (BoxManager::Instance().GetHavings(HaveID::Catfood) + rules.price < 0) return false;
  PlaySfx(SoundCode::SFX_26);
  ChangeCatfood(rules.price);
  // The running game is told as well as this popup, through the setter named in the level's rules.
  std::invoke(rules.setOn, *CurrentGame());
  LevelOf(level).isOn = true;
  RefreshButtons();
  return true;
}

void HintPopSetter::ClickedHintCheck(int index) {
  // Index 1 is level 2 and index 2 is level 3; other indexes are ignored.
  const int level = index + 1;
  if (level < 2 || level > kLevels) return;
  // The order of these checks matters. A held item passes by both the level below and the
  // question. After that the level below must be open, and a level that is already open needs no
  // question, since nothing will be spent.
  if (ItemsHeld(level) != 0) return ClickedBtnHint(level);
  if (!LevelOf(level - 1).isOn) return OpenNoticePop(*this, RulesOf(level).needsLevelBelow);
  if (LevelOf(level).isOn) return ClickedBtnHint(level);
  hintCover->SetActive(true);
  QuestionOf(level)->SetActive(true);
}

void HintPopSetter::ClosedHintCheck(int index) {
  hintCover->SetActive(false);
  // Entry 0 may be empty, so the question is tested before use, unlike in ClickedHintCheck.
  if (const Ref<Object> question = QuestionOf(index + 1)) question->SetActive(false);
}

void HintPopSetter::ClickedCloseHint(int level) {
  PlaySfx(SoundCode::SFX_2);
  LevelOf(level).hint->SetActive(false);
  hintCover->SetActive(false);
}

void HintPopSetter::ClickedHintImage(int level) {
  // In other games the picture is only a picture. Level 1 answers game 10044 and level 2 game 95;
  // the -1 of level 3 stands for no game.
  if (Global.currentGameID != RulesOf(level).answersGame) return;
  PlaySfx(SoundCode::SFX_2);
  LevelOf(level).btnImg->object().SetActive(false);
  LevelOf(level).imgSub->object().SetActive(true);
  popBlock->SetActive(true);
  StartRoutine(AnswerStage());
}

Routine HintPopSetter::AnswerStage() {
  co_await Seconds(0.5f);
  CurrentGame()->CustomResult(true);
  // The mark hangs on this popup's parent, not on the popup. Passing false for isEndObj means
  // ShowResultEffect will not remove it, hence the Destroy below.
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
  // Both placements pay the same HINT_ADS_CATFOOD, so an advert started from the shop row is worth
  // as much as one from the hint button.
  WatchAd(*this,
          {.placement = placement, .playsFailSound = true, .noticeParent = object().parent()},
          [this] { GrantAdCatfood(*this, Global.HINT_ADS_CATFOOD, "HintAds", "HintCatfood"); });
}

void HintPopSetter::CallbackSuccess(const std::string& rowId) {
  const auto row = DBManager::Instance().GetShopData(rowId);
  if (!row) throw Error("the shop has no row \"{}\"", rowId);
  // An advert row must leave here, before the cat food is added: its reward comes from the
  // callback in WatchAdAt.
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
