/*
 * Brings the broadcast scene up, keeps its top bar and cooldown current, and takes it down again.
 * OnCreate registers the scene with AppManager; OnStart then creates missing save tables, resets
 * the session's counters, works out the cooldown from the saved end time and furnishes the room.
 * The cooldown rests on nextBroadcastTime alone, which a polling routine compares with the clock
 * until the wait panel can give way to the start button. Popups are opened through one shared
 * helper and answer by message name, so the names registered in Describe are what join them to the
 * methods here.
 */
#include "app/app_manager.h"
#include "app/popups/floating_texts.h"
#include "app/popups/popup.h"
#include "app/qw_scene_manager.h"
#include "app/sound/sound_manager.h"
#include "base/debug_log.h"
#include "base/utility.h"
#include "broadcast/broadcast_scene_manager.h"
#include "broadcast/popups/quit_pop.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "services/android_manager.h"

namespace ww {
namespace {

constexpr Color kNameBrown = Color::Rgb(0x563C2E);  // (86, 60, 46)

// The save tables that the scene reads, whichever flags the save was made with.
constexpr TableCreation (BoxManager::*kBroadcastTables[])() = {
    &BoxManager::TryCreateTable_BroadcastInfo, &BoxManager::TryCreateTable_BroadcastInteriors,
    &BoxManager::TryCreateTable_BroadcastRecs, &BoxManager::TryCreateTable_BroadcastFans,
    &BoxManager::TryCreateTable_BroadcastSubjects};

// A time span's parts as the wait panel reads them: hours within the day, minutes, seconds, all
// negative for a span in the past. Whole days and fractions of a second do not count.
struct SpanParts {
  long long hours, minutes, seconds;
};

// Works in whole seconds, cut towards zero: 3,725,400 ms gives 3725 s, which is 1 hour, 2 minutes
// and 5 seconds. A span of 900 ms or of -900 ms gives three zeros.
SpanParts PartsOf(std::chrono::milliseconds span) {
  const long long total = span.count() / 1000;
  return {total / 3600 % 24, total / 60 % 60, total % 60};
}

void CreateMissingTables() {
  BoxManager& box = BoxManager::Instance();
  for (const auto create : kBroadcastTables) {
    // A failed table goes to Error here, while the coin table below is merely logged.
    if ((box.*create)() == TableCreation::Failed) Error("a table of the broadcast was not made");
  }
  // The order of the condition matters: with isUseCoin off, the coin table is not even attempted.
  if (Global.isUseCoin && box.TryCreateTable_Coins() == TableCreation::Failed) {
    LogError("the table of coins was not made");
  }
}

}  // namespace

WW_COMPONENT(BroadcastSceneManager);

// Valid between OnCreate, which sets broadcastMgr, and OnDestroy, which clears it; outside that
// span there is no scene to refer to.
BroadcastSceneManager& BroadcastScene() { return *AppManager::Instance().broadcastMgr; }

// Binds text names to members. A name must stay the same as the text used elsewhere: SetCallback
// and Init calls pass strings such as "ClickedResult", and the compiler does not notice when one
// side is renamed. Fields without Required may be unset; screenBlock, the tab labels and
// txtUploadTitle are tested for that before use.
void BroadcastSceneManager::Describe(Type<BroadcastSceneManager>& type) {
  using Self = BroadcastSceneManager;
  type.Field("markerTL", &Self::markerTL);
  type.Field("markerBR", &Self::markerBR);
  type.Field("screenBlock", &Self::screenBlock);
  type.Field("commentList", &Self::commentList).Required();
  type.Field("commentRoot", &Self::commentRoot).Required();
  type.Field("interiorRoot", &Self::interiorRoot);
  type.Field("uploadRoot", &Self::uploadRoot);
  type.Field("prefItemComment", &Self::prefItemComment);
  type.Field("prefItemInterior", &Self::prefItemInterior);
  type.Field("prefItemUpload", &Self::prefItemUpload);
  type.Field("prefObjBuff", &Self::prefObjBuff);
  type.Field("content", &Self::content);
  type.Field("imgGrandMa", &Self::imgGrandMa).Required();
  type.Field("imgGrandMaLeft", &Self::imgGrandMaLeft).Required();
  type.Field("groupFeverUI", &Self::groupFeverUI).Required();
  type.Field("sliderFever", &Self::sliderFever).Required();
  type.Field("txtFeverCount", &Self::txtFeverCount).Required();
  type.Field("prefabPoints", &Self::prefabPoints).Required();
  type.Field("chairArmPoint", &Self::chairArmPoint).Required();
  type.Field("imgProfileBg", &Self::imgProfileBg).Required();
  type.Field("imgLiveGrade", &Self::imgLiveGrade).Required();
  type.Field("txtProfile", &Self::txtProfile).Required();
  type.Field("imgBtnPeople", &Self::imgBtnPeople).Required();
  type.Field("imgPeople", &Self::imgPeople).Required();
  type.Field("txtPeople", &Self::txtPeople).Required();
  type.Field("peopleEftPos", &Self::peopleEftPos).Required();
  type.Field("imgBtnCoin", &Self::imgBtnCoin).Required();
  type.Field("imgCoin", &Self::imgCoin).Required();
  type.Field("txtCoin", &Self::txtCoin).Required();
  type.Field("buffPos", &Self::buffPos).Required();
  type.Field("btnBack", &Self::btnBack).Required();
  type.Field("btnEnd", &Self::btnEnd).Required();
  type.Field("botUI", &Self::botUI).Required();
  type.Field("groupLiveStreamBtns", &Self::groupLiveStreamBtns).Required();
  type.Field("btnLiveStream", &Self::btnLiveStream).Required();
  type.Field("imgBtnLiveStreamIcon", &Self::imgBtnLiveStreamIcon);
  type.Field("txtBtnLiveStream", &Self::txtBtnLiveStream);
  type.Field("groupWaitPanel", &Self::groupWaitPanel).Required();
  type.Field("txtWaitTime", &Self::txtWaitTime).Required();
  type.Field("groupLiveStreamPanel", &Self::groupLiveStreamPanel).Required();
  type.Field("imgHeart", &Self::imgHeart).Required();
  type.Field("goOnAirTime", &Self::goOnAirTime).Required();
  type.Field("txtOnAirTime", &Self::txtOnAirTime).Required();
  type.Field("sliderTime", &Self::sliderTime).Required();
  type.Field("txtHeartFamous", &Self::txtHeartFamous).Required();
  type.Field("groupBotUIPanel", &Self::groupBotUIPanel).Required();
  type.Field("effectTop", &Self::effectTop).Required();
  type.Field("prefStartCountEft", &Self::prefStartCountEft);
  type.Field("prefAddCountEft", &Self::prefAddCountEft);
  type.Field("goUpgrade", &Self::goUpgrade).Required();
  type.Field("txtBtnCameraOn", &Self::txtBtnCameraOn);
  type.Field("txtBtnCameraOff", &Self::txtBtnCameraOff);
  type.Field("txtBtnComputerOn", &Self::txtBtnComputerOn);
  type.Field("txtBtnComputerOff", &Self::txtBtnComputerOff);
  type.Field("txtBtnStandOn", &Self::txtBtnStandOn);
  type.Field("txtBtnStandOff", &Self::txtBtnStandOff);
  type.Field("txtBtnMicOn", &Self::txtBtnMicOn);
  type.Field("txtBtnMicOff", &Self::txtBtnMicOff);
  type.Field("imgUpgradeItem", &Self::imgUpgradeItem);
  type.Field("txtUpgradeEft1", &Self::txtUpgradeEft1);
  type.Field("txtUpgradeEft2", &Self::txtUpgradeEft2);
  type.Field("txtUpgradeCost", &Self::txtUpgradeCost);
  type.Field("goCharacter", &Self::goCharacter).Required();
  type.Field("txtBtnGrandmaOn", &Self::txtBtnGrandmaOn);
  type.Field("txtBtnGrandmaOff", &Self::txtBtnGrandmaOff);
  type.Field("txtBtnCatOn", &Self::txtBtnCatOn);
  type.Field("txtBtnCatOff", &Self::txtBtnCatOff);
  type.Field("txtBtnFeverOn", &Self::txtBtnFeverOn);
  type.Field("txtBtnFeverOff", &Self::txtBtnFeverOff);
  type.Field("imgCharacterItem", &Self::imgCharacterItem);
  type.Field("txtCharacterEft1", &Self::txtCharacterEft1);
  type.Field("txtCharacterEft2", &Self::txtCharacterEft2);
  type.Field("txtCharacterCost", &Self::txtCharacterCost);
  type.Field("goInterior", &Self::goInterior).Required();
  type.Field("iconBedOn", &Self::iconBedOn);
  type.Field("iconBedOff", &Self::iconBedOff);
  type.Field("iconShelfOn", &Self::iconShelfOn);
  type.Field("iconShelfOff", &Self::iconShelfOff);
  type.Field("iconWindowOn", &Self::iconWindowOn);
  type.Field("iconWindowOff", &Self::iconWindowOff);
  type.Field("iconDeskOn", &Self::iconDeskOn);
  type.Field("iconDeskOff", &Self::iconDeskOff);
  type.Field("iconChairOn", &Self::iconChairOn);
  type.Field("iconChairOff", &Self::iconChairOff);
  type.Field("iconCameraOn", &Self::iconCameraOn);
  type.Field("iconCameraOff", &Self::iconCameraOff);
  type.Field("iconMicOn", &Self::iconMicOn);
  type.Field("iconMicOff", &Self::iconMicOff);
  type.Field("iconLightOn", &Self::iconLightOn);
  type.Field("iconLightOff", &Self::iconLightOff);
  type.Field("iconNotebookOn", &Self::iconNotebookOn);
  type.Field("iconNotebookOff", &Self::iconNotebookOff);
  type.Field("iconKeyboardOn", &Self::iconKeyboardOn);
  type.Field("iconKeyboardOff", &Self::iconKeyboardOff);
  type.Field("goUpload", &Self::goUpload).Required();
  type.Field("txtUploadTitle", &Self::txtUploadTitle);
  type.Field("imgRecCaution", &Self::imgRecCaution).Required();
  type.Field("popupParent", &Self::popupParent).Required();
  type.Field("autoTapSec", &Self::autoTapSec);
  type.Field("feverMax", &Self::feverMax);

  // These are the methods that can be reached by name. A new popup callback needs a line here as
  // well as its method.
  type.Message("InitComplete", &Self::InitComplete);
  type.Message("SetTopUI", &Self::SetTopUI);
  type.Message("RefreshRecToken", &Self::RefreshRecToken);
  type.Message("ClickedBack", &Self::ClickedBack);
  type.Message("ClickedEnd", &Self::ClickedEnd);
  type.Message("CallbackBroadcastQuitPop", &Self::CallbackBroadcastQuitPop);
  type.Message("ClickedBtnLiveStream", &Self::ClickedBtnLiveStream);
  type.Message("CallbackChannelNamePop", &Self::CallbackChannelNamePop);
  type.Message("ClickedStartLiveStream", &Self::ClickedStartLiveStream);
  type.Message("EndStartCount", &Self::EndStartCount);
  type.Message("ClickedItemComment", &Self::ClickedItemComment);
  type.Message("OnPointerDownBackground", &Self::OnPointerDownBackground);
  type.Message("OnPointerUpBackground", &Self::OnPointerUpBackground);
  type.Message("ClickedBackground", &Self::ClickedBackground);
  type.Message("ClickedResult", &Self::ClickedResult);
  type.Message("ClickedBtnUpgrade", &Self::ClickedBtnUpgrade);
  type.Message("ClickedBtnCharacter", &Self::ClickedBtnCharacter);
  type.Message("ClickedBtnInterior", &Self::ClickedBtnInterior);
  type.Message("ClickedBtnUpload", &Self::ClickedBtnUpload);
  type.Message("ClickedBtnCamera", &Self::ClickedBtnCamera);
  type.Message("ClickedBtnComputer", &Self::ClickedBtnComputer);
  type.Message("ClickedBtnStand", &Self::ClickedBtnStand);
  type.Message("ClickedBtnMic", &Self::ClickedBtnMic);
  type.Message("ClickedBtnGrandma", &Self::ClickedBtnGrandma);
  type.Message("ClickedBtnCat", &Self::ClickedBtnCat);
  type.Message("ClickedBtnFever", &Self::ClickedBtnFever);
  type.Message("ClickedBtnUpgradeItem", &Self::ClickedBtnUpgradeItem);
  type.Message("ClickedBtnUpgradeCharacter", &Self::ClickedBtnUpgradeCharacter);
  type.Message("ItemUpgradeSuccess", &Self::ItemUpgradeSuccess);
  type.Message("ItemUpgradeFail", &Self::ItemUpgradeFail);
  type.Message("CharacterUpgradeSuccess", &Self::CharacterUpgradeSuccess);
  type.Message("CharacterUpgradeFail", &Self::CharacterUpgradeFail);
  type.Message("ClickedBtnBed", &Self::ClickedBtnBed);
  type.Message("ClickedBtnShelf", &Self::ClickedBtnShelf);
  type.Message("ClickedBtnWindow", &Self::ClickedBtnWindow);
  type.Message("ClickedBtnDesk", &Self::ClickedBtnDesk);
  type.Message("ClickedBtnChair", &Self::ClickedBtnChair);
  type.Message("ClickedBtnCameraDeco", &Self::ClickedBtnCameraDeco);
  type.Message("ClickedBtnMicDeco", &Self::ClickedBtnMicDeco);
  type.Message("ClickedBtnLight", &Self::ClickedBtnLight);
  type.Message("ClickedBtnNotebook", &Self::ClickedBtnNotebook);
  type.Message("ClickedBtnKeyboard", &Self::ClickedBtnKeyboard);
  type.Message("OpenedItemInterior", &Self::OpenedItemInterior);
  type.Message("ClickedItemInterior", &Self::ClickedItemInterior);
  type.Message("ClickedItemUpload", &Self::ClickedItemUpload);
}

void BroadcastSceneManager::OnCreate() {
  AppManager& app = AppManager::Instance();
  app.Init(&object(), "InitComplete");
  // From here on BroadcastScene() resolves to this object.
  app.broadcastMgr = this;
  AndroidManager::Instance().ResetKeyLog();
}

void BroadcastSceneManager::OnStart() {
  // LoadHomeScene sets the same global to Home on the way out, so it tells which of the two scenes
  // is current.
  Global.scene = Scene::Broadcast;
  // The home's button always leads here, also from a save made while the mode was off.
  CreateMissingTables();

  // The session's figures start from zero each time the scene starts. People and revenue are kept
  // as decimal text, hence "0" and not 0.
  mySatisfy = 0;
  feverCount = 0;
  myPeople = "0";
  myRevenue = "0";
  tabCount = 0;
  tabPeopleCount = 0;
  feverTime = 0;
  txtPeople->text = Utility::GetStringNumberAsCompressedUnitNumber(myPeople);
  txtCoin->text = BoxManager::Instance().GetCoins();

  groupBotUIPanel->alpha = 0;
  groupBotUIPanel->object().SetActive(false);
  groupLiveStreamBtns->alpha = 1;
  groupLiveStreamBtns->object().SetActive(true);
  groupLiveStreamPanel->alpha = 0;
  groupLiveStreamPanel->object().SetActive(false);
  imgGrandMa->SetActive(false);
  imgGrandMaLeft->SetActive(false);
  groupFeverUI->SetActive(false);
  btnBack->SetActive(true);
  btnEnd->SetActive(false);

  const BroadcastInfo info = BoxManager::Instance().GetBroadcastInfo();
  // Besides filling the page, this loads the effect of the selected item at its saved level, for
  // instance tabPeopleLimit for the camera.
  SetUpgradeTabUI(selectedUpgradeTab, info);

  // This date stands when no end time was saved or when test broadcasts are on. The check for an
  // empty EndTime also keeps ReturnDate from being given empty text.
  nextBroadcastTime = Utility::ReturnDate(kZeroDate);
  if (!Global.isTestBroadcastRecNow && !info.EndTime.empty()) {
    // The same sum as in ClickedResult, but from the saved time, so the cooldown goes on after the
    // scene was left. With an end time of 12:00:00 and a gap of 300, the next start would be
    // 12:05:00.
    nextBroadcastTime =
        Utility::ReturnDate(info.EndTime) + std::chrono::seconds(NEXT_BROADCAST_TIMEGAP);
  }
  // Needs nextBroadcastTime, so it has to come after the lines above.
  ShowStartOrWait();

  // Replaces the figures written to txtPeople and txtCoin above with the channel's subscribers and
  // the player's coins.
  SetTopUI(false);
  selectedUpgradeTab = 0;

  DBManager& data = DBManager::Instance();
  fanListAll = data.GetBroadcastFanNameDataList_All();
  // The first argument picks the kind of comment: 0 normal, 1 good, 2 hate. OnDestroy empties
  // these lists again.
  normalComments = data.GetBroadcastCommentDataList_FanType(0, 0);
  goodComments = data.GetBroadcastCommentDataList_FanType(1, 0);
  hateComments = data.GetBroadcastCommentDataList_FanType(2, 0);

  // Two parallel lists: entry i here and entry i of offs are the two looks of one button and get
  // the same text. A tab must be added to both at the same position. The entries point to the Ref
  // members, so an unset label can be skipped.
  const std::pair<Ref<Label>*, const char*> tabs[] = {
      {&txtBtnCameraOn, "CameraTab"},  {&txtBtnComputerOn, "ComputerTab"},
      {&txtBtnStandOn, "StandTab"},    {&txtBtnMicOn, "MicTab"},
      {&txtBtnGrandmaOn, "GranmaTab"}, {&txtBtnCatOn, "CatTab"},
      {&txtBtnFeverOn, "FeverTab"}};
  const Ref<Label>* offs[] = {&txtBtnCameraOff,  &txtBtnComputerOff, &txtBtnStandOff, &txtBtnMicOff,
                              &txtBtnGrandmaOff, &txtBtnCatOff,      &txtBtnFeverOff};
  for (size_t i = 0; i < std::size(tabs); ++i) {
    const std::string text = "<sprite=0>" + UiText(tabs[i].second);
    if (*tabs[i].first) (*tabs[i].first)->text = text;
    if (*offs[i]) (*offs[i])->text = text;
  }
  if (txtUploadTitle) txtUploadTitle->text = UiText("ContentUpload");

  // The position in this list is the group number, so it must follow prefabPoints and the
  // constants in room.cpp: Desk is 3, Chair 4, MicDeco 6 and Light 7. Inserting an entry in the
  // middle would put furnishings in the wrong places.
  const int choices[] = {info.Bed,        info.Shelf,   info.Window, info.Desk,     info.Chair,
                         info.CameraDeco, info.MicDeco, info.Light,  info.Notebook, info.Keyboard};
  // Desk, microphone and lamp each start a routine that waits for the end of the frame, so their
  // final places are worked out after this loop has set up all ten groups.
  for (int group = 0; group < 10; ++group) SetBgInteriorImage(group, choices[group]);

  RefreshRecToken(static_cast<int>(BoxManager::Instance().GetBroacastRecs_List().size()));
}

void BroadcastSceneManager::OnDestroy() {
  toast = nullptr;
  // Stopped before the comment and fan lists are emptied, so that these routines do not run on
  // with cleared data.
  StopRoutines();
  sb.clear();
  fanListAll.clear();
  normalComments.clear();
  goodComments.clear();
  hateComments.clear();
  AppManager& app = AppManager::Instance();
  // Cleared only while it still points here; if another instance has registered itself in the
  // meantime, its entry is kept.
  if (app.broadcastMgr == this) app.broadcastMgr = nullptr;
}

void BroadcastSceneManager::StopRoutines() {
  // The loop goes over pointers so that the member handles themselves are reset. Copies would be
  // stopped while the members kept their old handles.
  for (RoutineHandle* routine : {&coOnAir, &coOnAirAutoTab, &coBotUIAnimation, &coFeverTime}) {
    routine->Stop();
    *routine = {};
  }
}

bool BroadcastSceneManager::IsCoolingDown() const {
  const SpanParts left =
      PartsOf(std::chrono::duration_cast<std::chrono::milliseconds>(nextBroadcastTime - Now()));
  // One positive part is enough. With 1500 ms left, seconds is 1 and the wait goes on; with 900 ms
  // left all parts are 0 and it is over. Once the time has passed the parts are zero or negative,
  // which also means over.
  return left.hours > 0 || left.minutes > 0 || left.seconds > 0;
}

void BroadcastSceneManager::ShowStartOrWait() {
  if (IsCoolingDown()) {
    btnLiveStream->SetActive(false);
    // The panel has to be active before RefreshBroadcastCoolTime, which returns at once when it is
    // not; the text would then stay stale until the routine's first tick.
    groupWaitPanel->SetActive(true);
    groupLiveStreamBtns->alpha = 1;
    groupLiveStreamBtns->object().SetActive(true);
    RefreshBroadcastCoolTime();
    StartRoutine(StartRestWaitTime());
  } else {
    btnLiveStream->SetActive(true);
    groupWaitPanel->SetActive(false);
  }
}

void BroadcastSceneManager::RefreshBroadcastCoolTime() {
  // An inactive panel means that no wait is being shown, so neither the text nor the start button
  // is touched.
  if (!groupWaitPanel->IsActive()) return;
  const SpanParts left =
      PartsOf(std::chrono::duration_cast<std::chrono::milliseconds>(nextBroadcastTime - Now()));
  txtWaitTime->text = fmt::format("방송시작까지 {}m {}s", left.minutes, left.seconds);
  // At the end a fixed text replaces the computed one, which could show negative parts such as
  // -1s. The start button comes back in the same step that hides the panel.
  if (!IsCoolingDown()) {
    txtWaitTime->text = "방송시작까지 0m 0s";
    btnLiveStream->SetActive(true);
    groupWaitPanel->SetActive(false);
  }
}

// Polls ten times a second and ends by itself, so no handle is kept. The countdown is recomputed
// from the clock on each pass, so a late or dropped tick does not make it drift.
Routine BroadcastSceneManager::StartRestWaitTime() {
  co_await Seconds(0.1f);
  while (true) {
    RefreshBroadcastCoolTime();
    // Checked after the refresh, because the refresh is what hides the panel when the time is up.
    // Hiding the panel from elsewhere ends the routine in the same way.
    if (!groupWaitPanel->IsActive()) co_return;
    co_await Seconds(0.1f);
  }
}

// The same two fields have two meanings: during a broadcast they show this session's viewers and
// revenue from myPeople and myRevenue, otherwise the saved subscribers and coins. Callers
// therefore have to call it again whenever the mode or the saved figures change.
void BroadcastSceneManager::SetTopUI(bool is_broadcast) {
  const BroadcastInfo info = BoxManager::Instance().GetBroadcastInfo();
  // Tested on each call, in both modes, so the popup is asked for again until a name has been
  // saved.
  if (IsBlankChannelName(info.LiveName)) CreateBroadcastChannelNamePop();

  // Grades 0 to 4 have an icon. Another value gives an empty sprite instead of a path built from a
  // number out of range, such as icon_grade5.
  imgLiveGrade->sprite =
      info.LiveGrade >= 0 && info.LiveGrade <= 4
          ? LoadSprite(fmt::format("Sprites/Broadcast/icon_grade{}", info.LiveGrade))
          : Sprite();
  imgProfileBg->color = Color::Rgb(0xFFFFFF);
  txtProfile->color = kNameBrown;
  txtProfile->text = ShortChannelName(info.LiveName);
  txtProfile->object().SetActive(true);

  if (is_broadcast) {
    imgBtnPeople->color = Color{0, 0, 0, 0.8f};
    imgBtnCoin->color = Color{0, 0, 0, 0.8f};
    txtPeople->color = Color::Rgb(0xFFFFFF);
    txtCoin->color = Color::Rgb(0xFFFFFF);
    txtPeople->text = Utility::GetStringNumberAsCompressedUnitNumber(myPeople);
    txtCoin->text = Utility::GetStringNumberAsCompressedUnitNumber(myRevenue);
    imgPeople->sprite = LoadSprite("Sprites/Broadcast/icon_visitor");
    imgCoin->sprite = LoadSprite("Sprites/Broadcast/icon_revenue");
  } else {
    imgBtnPeople->color = Color::Rgb(0xFFFFFF);
    imgBtnCoin->color = Color::Rgb(0xFFFFFF);
    txtPeople->color = kNameBrown;
    txtCoin->color = kNameBrown;
    txtPeople->text = Utility::GetStringNumberAsCompressedUnitNumber(info.Subscribe);
    txtCoin->text =
        Utility::GetStringNumberAsCompressedUnitNumber(BoxManager::Instance().GetCoins());
    imgPeople->sprite = LoadSprite("Sprites/Broadcast/icon_people");
    imgCoin->sprite = LoadSprite("Sprites/Broadcast/icon_coin");
  }
}

void BroadcastSceneManager::RefreshRecToken(int count) {
  // Callers pass the number of saved recordings; the mark shows as soon as there is one.
  imgRecCaution->object().SetActive(count > 0);
}

void BroadcastSceneManager::ScreenBlock() {
  if (screenBlock) screenBlock->SetActive(true);
}

void BroadcastSceneManager::ScreenRelease() {
  if (screenBlock) screenBlock->SetActive(false);
}

bool BroadcastSceneManager::IsScreenBlocked() const {
  // Without a screenBlock object the answer is false, in line with ScreenBlock and ScreenRelease,
  // which then do nothing.
  return screenBlock && screenBlock->IsActive();
}

void BroadcastSceneManager::LoadHomeScene() {
  // Raised before the load is requested and not released here, so it stays up while the scene is
  // on its way out.
  ScreenBlock();
  Global.scene = Scene::Home;
  QW_SceneManager::Instance().LoadScene(Scene::Home, false);
}

void BroadcastSceneManager::ClickedBack() {
  PlaySfx(SoundCode::SFX_3);
  PlaySfx(SoundCode::SFX_10_2);
  LoadHomeScene();
}

void BroadcastSceneManager::ClickedEnd() {
  PlaySfx(SoundCode::SFX_3);
  // Holds the broadcast while the player decides. CallbackBroadcastQuitPop lifts the pause, for
  // "quit" as well as for "closed".
  isBroadcastPause = true;
  CreateBroadcastQuitPop();
}

void BroadcastSceneManager::CreateBroadcastQuitPop() {
  const Ref<Object> popup = OpenPopupObject("BroadcastQuitPop");
  if (!popup) return;
  const auto setter = popup->GetComponent<BroadcastQuitPopSetter>();
  setter->Init(&object(), "CallbackBroadcastQuitPop");
  setter->Open();
}

// Takes two answers: "quit" ends the broadcast and shows its result, "closed" lets it go on. Other
// text changes nothing and leaves the pause in place.
void BroadcastSceneManager::CallbackBroadcastQuitPop(const std::string& msg) {
  if (msg == "quit") {
    isBroadcastPause = false;
    EndOnAir();
    coOnAir.Stop();
    coOnAir = {};
    // The time played is the limit less what is left, rounded up to whole seconds: with
    // onAirTimeMax 60 and onAirTime 17.4 the popup gets 43.
    CreateBroadcastResultPop(std::ceil(onAirTimeMax - onAirTime));
  } else if (msg == "closed") {
    isBroadcastPause = false;
  }
}

// Keeps one toast at a time. While one exists, a new call gives it the new text and duration, so
// quick repeats do not pile up; y counts only when a toast is made.
void BroadcastSceneManager::CreateToastPop(const std::string& text, float duration, float y) {
  if (toast) {
    toast->GetComponent<ToastPopSetter>()->UpdateComment(text, duration);
    return;
  }
  const Ref<Object> made = Instantiate(*Utility::GetPrefabs_Public("ToastPop"), &*popupParent);
  made->transform().scale = Vec2(1);
  made->SetAsLastSibling();
  made->SetName("ToastPop");
  made->transform().anchoredPosition = Vec2(0, y);
  made->GetComponent<ToastPopSetter>()->Init(text, duration);
  // Remembered so that the next call finds it; OnDestroy drops the reference.
  toast = made;
}

// Returns null, after logging, when the prefab is missing, and each caller must test for it before
// asking for the setter. The popup is placed but not yet opened: callers first call Init on its
// setter, set callbacks where needed, and call Open last.
Ref<Object> BroadcastSceneManager::OpenPopupObject(std::string_view name) {
  const Ref<Object> original = Utility::GetPrefabs_BroadcastPopup(name);
  if (!original) {
    LogError("the popup {} is missing", name);
    return nullptr;
  }
  const Ref<Object> popup = PlacePopup(original, popupParent);
  // Last among its siblings, so that it comes after popups already under popupParent.
  popup->SetAsLastSibling();
  return popup;
}

}  // namespace ww
