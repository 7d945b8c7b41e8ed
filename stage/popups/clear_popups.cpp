/*
 * Fills the popups that follow a clear and carries the player's choice out of them. Both clear
 * popups are filled through Fill, which shows the IQ sums and the rescued cat and keeps the cat's
 * id for the home button. Home and next note in Global what the map should do, block the screen,
 * and then send the callback stored by SetCallback, so that must be set before either is pressed.
 * The roulette button leaves the popup open and shows an ad, while the bonus popup answers and
 * finishes by itself.
 */
#include "stage/popups/clear_popups.h"

#include "app/popups/public_popup_manager.h"
#include "app/sound/sound_manager.h"
#include "base/utility.h"
#include "data/db_manager.h"
#include "data/records/progress.h"
#include "services/ads/watch_ad.h"
#include "stage/game_scene_manager.h"
#include "stage/popups/ad_catfood.h"

namespace ww {
namespace {

void PlayLeavingSounds() {
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_5);
}

// Tells the map to walk on, and to ask for a review where the stage says so.
void MarkProgress() {
  // A replay leaves isNextMove as it is, but can still turn the review flag on.
  if (!Global.isReplay) Global.isNextMove = true;
  if (Global.currentStageData && Global.currentStageData->Review == 1) Global.isReviewOn = true;
}

void ShowGain(Label& label, int gain) {
  // The text is written even for 0, but then its object is hidden, so "+0" is not seen.
  label.text = Format("+{0}", gain);
  label.object().SetActive(gain != 0);
}

}  // namespace

// ClearPopSetter is not registered: it is only a base, described through Base in the two popups
// that derive from it.
WW_COMPONENT(IQBonusPopSetter);
WW_COMPONENT(NoCoinCorrectPopSetter);
WW_COMPONENT(CorrectPopSetter);

void IQBonusPopSetter::Describe(Type<IQBonusPopSetter>& type) {
  type.Field("popAni", &IQBonusPopSetter::popAni).Required();
  type.Field("bonusIQ", &IQBonusPopSetter::bonusIQ).Required();
  type.Message("ClickedBtnClose", &IQBonusPopSetter::ClickedBtnClose);
}

void IQBonusPopSetter::Init(int bonus_iq) {
  bonusIQ->text = Format("+{0}", bonus_iq);
  PlaySfx(SoundCode::SFX_4);
  PlaySfx(SoundCode::SFX_32);
  popAni->Play("Start");
}

void IQBonusPopSetter::ClickedBtnClose() {
  PlayLeavingSounds();
  Answer();
  Finish();
}

void ClearPopSetter::Describe(Type<ClearPopSetter>& type) {
  type.Field("comment", &ClearPopSetter::comment).Required();
  type.Field("goHome", &ClearPopSetter::goHome).Required();
  type.Field("cat", &ClearPopSetter::cat).Required();
  type.Field("rescueBox", &ClearPopSetter::rescueBox).Required();
  type.Field("popBgPanel", &ClearPopSetter::popBgPanel).Required();
  type.Field("btnRoulette", &ClearPopSetter::btnRoulette).Required();
  type.Field("objIQ", &ClearPopSetter::objIQ).Required();
  type.Field("objBonusIQ", &ClearPopSetter::objBonusIQ).Required();
  type.Field("plusPoint", &ClearPopSetter::plusPoint).Required();
  type.Field("bonusPoint", &ClearPopSetter::bonusPoint).Required();
  type.Field("nextPoint", &ClearPopSetter::nextPoint).Required();
  type.Message("ClickedBtnGoHome", &ClearPopSetter::ClickedBtnGoHome);
  type.Message("ClickedBtnNextLv", &ClearPopSetter::ClickedBtnNextLv);
  type.Message("ClickedBtnRoulette", &ClearPopSetter::ClickedBtnRoulette);
  // The name must match the `reply` that ClickedBtnRoulette passes to WatchAd.
  DescribeAdReply(type, "OnAdMobResult_Correct");
}

void ClearPopSetter::SetCallback(Object* target, std::string callbackGoHome, const std::string&,
                                 std::string callbackNextLv) {
  callbackGoHome_ = {target, std::move(callbackGoHome)};
  callbackNextLv_ = {target, std::move(callbackNextLv)};
}

void ClearPopSetter::Fill(const std::string& correct_txt, int iq, int plus, int bonus,
                          const std::string& cat_id) {
  PlaySfx(SoundCode::SFX_20);
  catID_ = cat_id;
  comment->text = correct_txt;
  goHome->text = "<sprite=0>" + DBManager::Instance().GetUIText("GoHome");
  ShowIQ(iq, plus, bonus);
  ShowCat();
}

void ClearPopSetter::ShowIQ(int iq, int plus, int bonus) {
  ShowGain(*plusPoint, plus);
  ShowGain(*bonusPoint, bonus);
  // `iq` leaves out both gains, so they are added here: 100 held, 10 gained and a bonus of 5 show
  // 115.
  nextPoint->text = ToText(iq + plus + bonus);
  // The larger gain has the larger circle.
  objIQ->transform().SetSize(Vec2(plus == bonus ? 180 : plus > bonus ? 190 : 140));
  // Gains of 10 and 5 give circles of 190 and 150, gains of 5 and 10 give 140 and 200. Equal gains
  // give 180 and 190, so the bonus circle stays slightly ahead.
  objBonusIQ->transform().SetSize(Vec2(plus == bonus ? 190 : plus > bonus ? 150 : 200));
  // Without a bonus its circle is hidden, and the IQ circle moves 81 units to the right.
  objIQ->transform().anchoredPosition.x = bonus != 0 ? -236 : -155;
  objBonusIQ->SetActive(bonus != 0);
}

void ClearPopSetter::ShowCat() {
  const bool hasCat = !catID_.empty();
  rescueBox->SetActive(hasCat);
  // The panel is 476 units taller when the rescue box is shown.
  popBgPanel->transform().sizeDelta.y = hasCat ? 2256 : 1780;
  if (const auto picture = DBManager::Instance().GetCatImgData(catID_)) {
    cat->sprite = LoadSprite("Sprites/CatBig/" + picture->Thumb);
    cat->transform().SetSize(Vec2(picture->ThumbW, picture->ThumbH));
  }
  // An image without a sprite is switched off, so that no blank box is drawn.
  cat->SetEnabled(static_cast<bool>(cat->sprite));
}

void ClearPopSetter::ClickedBtnGoHome() {
  PlayLeavingSounds();
  MarkProgress();
  // This way out opens the cat box for the cat kept by Fill and returns early: the screen is not
  // blocked and the home callback is not sent.
  if (Global.isOnlyUseRareCatBox) return PublicPopupManager::Instance().OpenCatBox(catID_);
  CurrentGame()->AbsoluteScreenBlock();
  callbackGoHome_.Send("");
}

void ClearPopSetter::ClickedBtnNextLv() {
  PlayLeavingSounds();
  // Unlike the home button, this marks progress only while the stage's Win is still 0. With any
  // other value, or without stage data, both flags in Global stay as they were.
  if (Global.currentStageData && Global.currentStageData->Win == 0) MarkProgress();
  CurrentGame()->AbsoluteScreenBlock();
  callbackNextLv_.Send("");
}

void ClearPopSetter::ClickedBtnRoulette() {
  PlaySfx(SoundCode::SFX_2);
  WatchAd(*this,
          {.placement = AdPlacement::Roulette,
           .reply = "OnAdMobResult_Correct",
           .playsFailSound = true},
          [this] { GrantAdCatfood(*this, 1, "CorrectAds", "CorrectAds"); });
}

void NoCoinCorrectPopSetter::Describe(Type<NoCoinCorrectPopSetter>& type) {
  type.Base<ClearPopSetter>();
  type.Message("Gomain", &NoCoinCorrectPopSetter::Gomain);
}

// Goes straight to the game, without marking progress or sending the home callback.
void NoCoinCorrectPopSetter::Gomain() { CurrentGame()->ClickedGoMain(); }

void CorrectPopSetter::Describe(Type<CorrectPopSetter>& type) {
  type.Base<ClearPopSetter>();
  type.Field("plusCoin", &CorrectPopSetter::plusCoin).Required();
  type.Field("nextCoin", &CorrectPopSetter::nextCoin).Required();
}

void CorrectPopSetter::Init(const std::string& correct_txt, int iq, int plus, int bonus,
                            const std::string& coin, int plus_coin, const std::string& cat_id) {
  Fill(correct_txt, iq, plus, bonus, cat_id);
  ShowGain(*plusCoin, plus_coin);
  // The held coins come as text, so the gain is turned into text before the two are combined.
  nextCoin->text = Utility::CombineStringNumber(coin, ToText(plus_coin));
}

}  // namespace ww
