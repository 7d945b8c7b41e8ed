/*
 * Works out what a finished broadcast earned, shows it, and pays it after a click on one of two
 * buttons. Init computes the amounts once and stores them undoubled; both buttons lead to
 * BroadcastResult, which pays, updates subscribers and grade, and then either answers "0" or opens
 * the upload offer. In the second case the answer waits until ClosedBroadcastUploadPop receives
 * the player's choice. The flag isPaying_ is shared by the buttons and the ad's reward, so the
 * first to arrive pays and later ones do nothing.
 */
#include "broadcast/popups/result_pops.h"

#include "app/sound/sound_manager.h"
#include "base/utility.h"
#include "broadcast/broadcast_scene_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/input/input.h"
#include "services/ads/watch_ad.h"

namespace ww {

WW_COMPONENT(BroadcastResultPopSetter);
WW_COMPONENT(BroadcastUploadPopSetter);

void BroadcastResultPopSetter::Describe(Type<BroadcastResultPopSetter>& type) {
  using Self = BroadcastResultPopSetter;
  // The labels share one member type and can be registered in a loop. The first entry spells out
  // std::pair so that the type of the braced entries after it can be deduced.
  for (const auto& [name, field] : {std::pair("title", &Self::title),
                                    {"txtOnAir", &Self::txtOnAir},
                                    {"txtOnAirTime", &Self::txtOnAirTime},
                                    {"txtViewer", &Self::txtViewer},
                                    {"txtViewerCount", &Self::txtViewerCount},
                                    {"txtAddSubscriber", &Self::txtAddSubscriber},
                                    {"txtAddSubscriberCount", &Self::txtAddSubscriberCount},
                                    {"txtAddStar", &Self::txtAddStar},
                                    {"txtAddStarCount", &Self::txtAddStarCount},
                                    {"txtResultRevenue", &Self::txtResultRevenue},
                                    {"txtResultRevenueCount", &Self::txtResultRevenueCount},
                                    {"txtBtnAds", &Self::txtBtnAds},
                                    {"txtBtnGetResult", &Self::txtBtnGetResult}}) {
    type.Field(name, field).Required();
  }
  type.Field("imgResult", &Self::imgResult).Required();
  type.Field("btnAds", &Self::btnAds).Required();
  type.Field("btnGetResult", &Self::btnGetResult).Required();
  type.Message("ClickedBtnGetResult", &Self::ClickedBtnGetResult);
  type.Message("ClickedBtnAds", &Self::ClickedBtnAds);
  type.Message("ClosedBroadcastUploadPop", &Self::ClosedBroadcastUploadPop);
  DescribeAdReply(type, "OnAdMobResult_FailCatfood");
}

void BroadcastResultPopSetter::Init(float onair_time, const std::string& viewer,
                                    const std::string& revenue, float satisfy,
                                    const BroadcastSetterSender& given) {
  data = given;
  PlaySfx(SoundCode::SFX_20);
  title->text = UiText("BroadcastResult");
  txtOnAir->text = UiText("OnAirTime");
  txtViewer->text = UiText("Subscriber");
  txtAddSubscriber->text = UiText("AddSubscriber");
  txtAddStar->text = UiText("AddRevenue");
  txtResultRevenue->text = UiText("ResultRevene");
  txtBtnAds->text = UiText("DoubleRevene");
  txtBtnGetResult->text = UiText("GetResult");

  // The fraction of a second is dropped and the seconds get no leading zero: 125.9 shows as
  // "2m5s".
  const int seconds = static_cast<int>(onair_time);
  txtOnAirTime->text = Format("{0}m{1}s", seconds / 60, seconds % 60);
  txtViewerCount->text = Utility::GetStringNumberAsCompressedUnitNumber(viewer);

  const BroadcastInfo info = BoxManager::Instance().GetBroadcastInfo();
  if (const auto mic = DBManager::Instance().GetBroadcastMic(info.Mic)) {
    // The microphone's Subscribe value is a percentage of the viewers: 1000 viewers at 5 bring 50
    // subscribers. If the level has no row, subscribe keeps its initial "0" and the result can
    // still be paid.
    subscribe = Utility::MultiplyStringNumber(viewer, mic->Subscribe * 0.01f);
  } else {
    Log("broadcast: BroadcastMic has no level {}; no subscribers are won", info.Mic);
  }
  txtAddSubscriberCount->text = Utility::GetStringNumberAsCompressedUnitNumber(subscribe);

  // Satisfaction is rewarded in one of two ways. With the star bonus it gives stars and leaves the
  // revenue alone: none up to and including 40, one up to 60, and from there 2 plus a random part
  // whose range is wider above 80.
  if (Global.isSatisfyStarBonus) {
    resultStar = satisfy <= 40   ? 0
                 : satisfy <= 60 ? 1
                 : satisfy <= 80 ? 2 + Random::Int(0, 2)
                                 : 2 + Random::Int(0, 4);
    txtAddStarCount->text = ToText(resultStar);
    resultRevenue = revenue;
  } else {
    // Without the star bonus, satisfaction is a percentage added to the revenue: 1000 at 50 gives
    // a bonus of 500 and a total of 1500. The bonus takes the place of the star count on the
    // label, and no stars are paid.
    const std::string bonus = Utility::MultiplyStringNumber(revenue, satisfy * 0.01f);
    txtAddStarCount->text = Utility::GetStringNumberAsCompressedUnitNumber(bonus);
    resultStar = 0;
    resultRevenue = Utility::CombineStringNumber(revenue, bonus);
  }
  txtResultRevenueCount->text = Utility::GetStringNumberAsCompressedUnitNumber(resultRevenue);

  // The upper bounds are inclusive, so 20 still picks picture 1 and 80 picture 4; anything above
  // 80 gets picture 5.
  const int picture = satisfy <= 20   ? 1
                      : satisfy <= 40 ? 2
                      : satisfy <= 60 ? 3
                      : satisfy <= 80 ? 4
                                      : 5;
  imgResult->sprite = LoadSprite(fmt::format("Sprites/Broadcast/img_brc_result{}", picture));

  btnAds->interactable = true;
  btnAds->SetEnabled(true);
  txtBtnAds->color.a = 1;
  btnGetResult->interactable = true;
}

void BroadcastResultPopSetter::TakeGoldPos() {
  const Vec2 p = Input::PointerPosition();
  // The pointer is scaled to an area of 1440 by 2560 with its origin in the middle, so the centre
  // of the screen gives 0, 0 and pointer position 0, 0 gives -720, -1280.
  goldPos = Vec3(p.x / kScreenSize.x * 1440 - 720, p.y / kScreenSize.y * 2560 - 1280, 0);
}

void BroadcastResultPopSetter::ClickedBtnGetResult() {
  if (isPaying_) return;
  PlaySfx(SoundCode::SFX_2);
  // The position is taken at the click, as the coin effect is created later, for the other button
  // possibly after an ad.
  TakeGoldPos();
  printRevenue = resultRevenue;
  StartRoutine(BroadcastResult(false, false));
}

void BroadcastResultPopSetter::ClickedBtnAds() {
  if (isPaying_) return;
  PlaySfx(SoundCode::SFX_2);
  TakeGoldPos();
  // The doubled amount is for the coin effect's text alone. BroadcastResult doubles resultRevenue
  // itself when paying, so resultRevenue must stay undoubled here.
  printRevenue = Utility::MultiplyStringNumber(resultRevenue, 2);
  if (Global.isTestSkipAds) {
    StartRoutine(BroadcastResult(true, true));
    return;
  }
  // Asking disables nothing: an ad closed early never answers, and there is no other way out.
  WatchAd(*this, {.placement = AdPlacement::FailCatfood, .rewardDelay = 0}, [this] {
    // While the ad runs, the other button may already have paid; the reward then has to be
    // ignored.
    if (!isPaying_) StartRoutine(BroadcastResult(true, true));
  });
}

Routine BroadcastResultPopSetter::BroadcastResult(bool is_double, bool) {
  // A result pays once, whichever button or late reward comes second.
  isPaying_ = true;
  btnGetResult->interactable = false;
  InActiveAdsButton();
  const Ref<Object> answerTo = target();
  // The coin effect needs a target that carries the scene manager. With any other target, or none,
  // it is left out and the payment goes on as usual.
  if (answerTo) {
    if (const auto scene = answerTo->GetComponent<BroadcastSceneManager>()) {
      scene->CreateEffectObj_AddGold(
          goldPos, "<sprite=5>" + Utility::GetStringNumberAsCompressedUnitNumber(printRevenue),
          true);
    }
  }
  co_await Seconds(0.5f);
  PlaySfx(SoundCode::SFX_5);
  BoxManager& box = BoxManager::Instance();
  // The record is read after the wait, so the changes below build on its state at the time of
  // payment.
  BroadcastInfo info = box.GetBroadcastInfo();
  const std::string gained = is_double ? Utility::MultiplyStringNumber(subscribe, 2) : subscribe;
  // Coins, stars, subscribers and grade are written in one transaction, so that they change
  // together. An empty subscriber count is taken as "0" before the new ones are added.
  box.Transaction([&] {
    box.AddCoins(is_double ? Utility::MultiplyStringNumber(resultRevenue, 2) : resultRevenue);
    box.AddHavings(HaveID::Star, is_double ? resultStar * 2 : resultStar);
    info.Subscribe =
        Utility::CombineStringNumber(info.Subscribe.empty() ? "0" : info.Subscribe, gained);
    const int max = DBManager::Instance().GetBroadcastGrade_MaxSubscribe();
    // The count is text and can outgrow an int, so it is parsed only when it is below the highest
    // count the grades need. With a maximum of 1000, "999" is parsed to 999, while "5000000000" is
    // replaced by 1000 without parsing.
    const int value = Utility::CompareStringNumber(info.Subscribe, ToText(max)) < 0
                          ? *ParseInt(info.Subscribe)
                          : max;
    info.LiveGrade = DBManager::Instance().GetBroadcastGrade(value);
    box.SetBroadcastInfo(info);
  });
  // There is one slot more than the upload level: at level 2 there are 3, so with 2 recordings the
  // offer opens and with 3 the popup answers "0" at once.
  if (static_cast<int>(box.GetBroacastRecs_List().size()) < info.UploadLv + 1) {
    // The routine ends here without an answer; ClosedBroadcastUploadPop gives it once the player
    // has chosen.
    CreateBroadcastUploadPop(info.UploadLv + 1);
    co_return;
  }
  Answer("0");
  Finish();
}

void BroadcastResultPopSetter::InActiveAdsButton() {
  btnAds->interactable = false;
  txtBtnAds->color.a = 0.5f;
}

void BroadcastResultPopSetter::CreateBroadcastUploadPop(int slot_count) {
  const Ref<Object> original = Utility::GetPrefabs_BroadcastPopup("BroadcastUploadPop");
  if (!original) {
    LogError("the popup BroadcastUploadPop is missing");
    return;
  }
  const Ref<Object> popup = PlacePopup(original, object().parent());
  popup->SetAsLastSibling();
  const auto offer = popup->GetComponent<BroadcastUploadPopSetter>();
  offer->Init(slot_count);
  // Init of the offer takes just the slot number, so the callback is set separately, before Open
  // lets the player choose. Its text must match the message name registered in Describe.
  offer->SetCallback(&object(), "ClosedBroadcastUploadPop");
  offer->Open();
}

void BroadcastResultPopSetter::ClosedBroadcastUploadPop(const std::string& msg) {
  // The recording stores the plain revenue and stars, even when an ad doubled the payment. Either
  // way the message is passed on unchanged, so this popup's target receives the same "1" or "0".
  if (msg == "1") {
    BoxManager::Instance().AddBroadcastRecs(data.subject, data.catID, resultRevenue, resultStar,
                                            DateText(Now()));
  }
  Answer(msg);
  Finish();
}

void BroadcastUploadPopSetter::Describe(Type<BroadcastUploadPopSetter>& type) {
  using Self = BroadcastUploadPopSetter;
  type.Field("title", &Self::title).Required();
  type.Field("comment", &Self::comment).Required();
  type.Field("skip", &Self::skip).Required();
  type.Field("upload", &Self::upload).Required();
  type.Message("ClickedBtnSkip", &Self::ClickedBtnSkip);
  type.Message("ClickedBtnUpload", &Self::ClickedBtnUpload);
}

void BroadcastUploadPopSetter::Init(int upload_slot) {
  // The number put into the question is the total of slots at the current level, as handed over by
  // BroadcastResult.
  comment->text = Format(UiText("ContentUploadQ"), upload_slot);
  title->text = UiText("ContentUpload");
  skip->text = UiText("Next");
  upload->text = UiText("Upload");
  PlaySfx(SoundCode::SFX_4);
}

void BroadcastUploadPopSetter::ClickedBtnSkip() {
  PlaySfx(SoundCode::SFX_2);
  // Skipping gives the same "0" that the result popup answers when no slot is free, so its target
  // sees no difference.
  Answer("0");
  Finish();
}

void BroadcastUploadPopSetter::ClickedBtnUpload() {
  // Once closing, it has answered: a second answer would pay, or end, twice.
  if (!GetComponent<UI_PopupBehaviour>()->isOpend()) return;
  PlaySfx(SoundCode::SFX_2);
  Answer("1");
  Finish();
}

}  // namespace ww
