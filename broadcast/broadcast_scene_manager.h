// The broadcast scene: a cat channel run from Grandma's room. The manager owns all of the scene's
// state; its popups and list items reach it through `AppManager::broadcastMgr` or as their answer
// target. It lives as long as the scene. The sources are in broadcast/scene/.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "broadcast/setter_sender.h"
#include "data/records/home_definitions.h"
#include "data/records/home_progress.h"
#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "platform/services/calendar.h"

namespace ww {

struct PointerEvent;

class BroadcastSceneManager final : public Component {
 public:
  Ref<Object> markerTL, markerBR;
  Ref<Object> screenBlock;  // Shown while input is blocked.
  Ref<ScrollView> commentList;
  Ref<Object> commentRoot;
  Ref<Object> interiorRoot;
  Ref<Object> uploadRoot;
  Ref<Object> prefItemComment, prefItemInterior, prefItemUpload, prefObjBuff;
  Ref<Object> content;
  Ref<Object> imgGrandMa, imgGrandMaLeft;  // Shown only on air.
  Ref<Object> groupFeverUI;
  Ref<Slider> sliderFever;
  Ref<Label> txtFeverCount;
  std::vector<Ref<Object>> prefabPoints;  // One anchor per furnishing group, in drawing order.
  Ref<Object> chairArmPoint;
  Ref<Image> imgProfileBg, imgLiveGrade;
  Ref<Label> txtProfile;
  Ref<Image> imgBtnPeople, imgPeople;
  Ref<Label> txtPeople;
  Ref<Object> peopleEftPos;
  Ref<Image> imgBtnCoin, imgCoin;
  Ref<Label> txtCoin;
  Ref<Object> buffPos;
  Ref<Object> btnBack, btnEnd, botUI;
  Ref<CanvasGroup> groupLiveStreamBtns;
  Ref<Object> btnLiveStream;
  Ref<Image> imgBtnLiveStreamIcon;
  Ref<Label> txtBtnLiveStream;
  Ref<Object> groupWaitPanel;
  Ref<Label> txtWaitTime;
  Ref<CanvasGroup> groupLiveStreamPanel;  // Taps count only while it is shown.
  Ref<Object> imgHeart;
  Ref<Object> goOnAirTime;
  Ref<Label> txtOnAirTime;
  Ref<Slider> sliderTime;
  Ref<Label> txtHeartFamous;
  Ref<CanvasGroup> groupBotUIPanel;
  Ref<Object> effectTop;
  Ref<Object> prefStartCountEft, prefAddCountEft;
  Ref<Object> goUpgrade;
  Ref<Label> txtBtnCameraOn, txtBtnCameraOff, txtBtnComputerOn, txtBtnComputerOff, txtBtnStandOn,
      txtBtnStandOff, txtBtnMicOn, txtBtnMicOff;
  Ref<Image> imgUpgradeItem;
  Ref<Label> txtUpgradeEft1, txtUpgradeEft2, txtUpgradeCost;
  Ref<Object> goCharacter;
  Ref<Label> txtBtnGrandmaOn, txtBtnGrandmaOff, txtBtnCatOn, txtBtnCatOff, txtBtnFeverOn,
      txtBtnFeverOff;
  Ref<Image> imgCharacterItem;
  Ref<Label> txtCharacterEft1, txtCharacterEft2, txtCharacterCost;
  Ref<Object> goInterior;
  Ref<Object> iconBedOn, iconBedOff, iconShelfOn, iconShelfOff, iconWindowOn, iconWindowOff,
      iconDeskOn, iconDeskOff, iconChairOn, iconChairOff, iconCameraOn, iconCameraOff, iconMicOn,
      iconMicOff, iconLightOn, iconLightOff, iconNotebookOn, iconNotebookOff, iconKeyboardOn,
      iconKeyboardOff;
  Ref<Object> goUpload;
  Ref<Label> txtUploadTitle;
  Ref<Image> imgRecCaution;  // Shown while recordings are kept.
  Ref<Object> popupParent;

  std::string sb;  // Scratch for formatted labels.
  bool isInit = false;
  bool isBroadcastPause = false;  // While the quit popup is open.
  int tabCount = 0;
  int tabPeopleCount = 0;
  std::string myPeople = "0";
  std::string myRevenue = "0";
  float mySatisfy = 0;
  int feverCount = 0;
  int feverMax = 100;
  float feverTime = 0;
  float feverTimeMax = 10;
  BroadcastSetterSender selectedOnAirData;
  float onAirTime = 60;
  float onAirTimeMax = 60;
  int revenueAdder = 0;
  int tabPeopleLimit = 10;
  float satisfyLimit = 100;
  float autoTapSec = 10;
  int autoTapAdder = 0;
  RoutineHandle coOnAir, coUploadTimer, coOnAirAutoTab, coBotUIAnimation, coFeverTime;
  int opendTapUI = -1;
  int selectedUpgradeTab = 0;
  int selectedCharacterTab = 0;
  int selectedInteriorTab = 0;
  std::string selctedLiveCat;
  std::vector<BroadcastFanNameData> fanListAll;
  std::vector<BroadcastCommentData> normalComments, goodComments, hateComments;
  static constexpr int NEXT_BROADCAST_TIMEGAP = 60;
  LocalTime nextBroadcastTime;
  Ref<Object> toast;
  bool isClickedBackground = false;

  static void Describe(Type<BroadcastSceneManager>& type);

  // The shell and the idle screen.
  void InitComplete(const std::string&) {}  // The idle screen is built at the start.
  bool IsInit() const { return isInit; }
  Ref<Object> GetTopLeftLimit() const { return markerTL; }
  Ref<Object> GetBottomRightLimit() const { return markerBR; }
  void SetTopUI(bool is_broadcast);
  void RefreshBroadcastCoolTime();
  Routine StartRestWaitTime();
  void RefreshRecToken(int count);
  void ScreenBlock();
  void ScreenRelease();
  bool IsScreenBlocked() const;
  void LoadHomeScene();
  void ClickedBack();
  void ClickedEnd();
  void CreateBroadcastQuitPop();
  void CallbackBroadcastQuitPop(const std::string& msg);
  void CreateToastPop(const std::string& text, float duration = 1.6f, float y = -500);
  // Whether the cooldown before the next broadcast is running at this moment.
  bool IsCoolingDown() const;

  // The setup popup and the channel's name.
  void ClickedBtnLiveStream();
  void CreateBroadcastSettingPop(const std::string& subscribe);
  void CreateBroadcastChannelNamePop();
  void CallbackChannelNamePop(const std::string& msg);

  // A broadcast: start, tick, chat and end.
  void ClickedStartLiveStream(const BroadcastSetterSender& msg_data);
  Routine StartOnAirAnimation();
  void CreateBroadcastBuffObj(const std::string& str_name, const std::string& str_effect);
  void CreateEffectObj_StartCount();
  void EndStartCount(const std::string& msg);
  Routine StartOnAir();
  void CreateBroadcastItem_Comment(const BroadcastFans& data, const std::string& text);
  void ClickedItemComment(const BroadcastFans&) {}  // A tapped chat line asks for nothing.
  void CreateBroadcastResultPop(float play_time);

  // Taps, fever and automatic gains.
  void OnPointerDownBackground(const PointerEvent& event);
  void OnPointerUpBackground(const PointerEvent& event);
  void ClickedBackground();
  void TabResult();
  Routine StartHeartAnimation();
  Routine StartFever();
  Routine StartOnAirAutoTab();
  void CreateEffectObj_AddHeart(Vec3 pos);
  void CreateEffectObj_AddPeopleCount(const std::string& num);
  void CreateEffectObj_AddGold(Vec3 pos, const std::string& num, bool isPopRoot);

  // The result.
  void ClickedResult(const std::string& msg);

  // The bottom tabs and upgrades.
  void ClickedBtnUpgrade();
  void ClickedBtnCharacter();
  void ClickedBtnInterior();
  void ClickedBtnUpload();
  void SetBotUIAction(int target_ui);
  void SetBotUI(int selected);
  Routine StartBotUIAnimation();
  void ClickedBtnCamera();
  void ClickedBtnComputer();
  void ClickedBtnStand();
  void ClickedBtnMic();
  void ClickedBtnGrandma();
  void ClickedBtnCat();
  void ClickedBtnFever();
  void SetUpgradeTabUI(int selected, const BroadcastInfo& info);
  void SetCharacterTabUI(int selected, const BroadcastInfo& info);
  void ClickedBtnUpgradeItem();
  void ClickedBtnUpgradeCharacter();
  void CreateBroadcastUpgradePop(int item_type, int up_rate, const std::string& cost,
                                 Object* target, const std::string& successCallback,
                                 const std::string& failCallback);
  void ItemUpgradeSuccess(const std::string& msg);
  void ItemUpgradeFail(const std::string& msg);
  void CharacterUpgradeSuccess(const std::string& msg);
  void CharacterUpgradeFail(const std::string& msg);

  // Interiors.
  void ClickedBtnBed();
  void ClickedBtnShelf();
  void ClickedBtnWindow();
  void ClickedBtnDesk();
  void ClickedBtnChair();
  void ClickedBtnCameraDeco();
  void ClickedBtnMicDeco();
  void ClickedBtnLight();
  void ClickedBtnNotebook();
  void ClickedBtnKeyboard();
  void SetInteriorTabUI(int selected, const BroadcastInfo& info);
  void RefreshInteriorUI(int selected_tab, const BroadcastInfo& info);
  void CreateBroadcastItem_Interior(int selected_in_idx, const BroadcastInteriors& data);
  void OpenedItemInterior(const std::string& msg);
  void ClickedItemInterior(const BroadcastInteriors& data);
  void SetBgInteriorImage(int group, int in_group);
  Routine DelayRefreshLightPosition();
  Routine DelayRefreshMicPosition();

  // Recordings and upload slots.
  void RefreshUploadUI();
  void CreateBroadcastItem_Upload(int idx, const std::optional<BroadcastRecs>& data);
  Routine StartUploadTimer();
  void ClickedItemUpload(const std::string& msg);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // Opens a popup of Prefabs/Broadcast/Popup stretched over `popupParent`.
  Ref<Object> OpenPopupObject(std::string_view name);
  // Shows the start button, or the wait panel while the cooldown runs.
  void ShowStartOrWait();
  void StopRoutines();
  void ShowOnAirTime();
  // Writes a line of that viewer's kind; false when there is none to write.
  bool Chat(const BroadcastFans& fan);
  // Takes Grandma off the air and stops the gains and the fever.
  void EndOnAir();

  void ClickedTab(int tab);
  void PickInteriorGroup(int group);
  void RestartBotUIAnimation();
  void PickUpgrade(int item);
  void PickCharacter(int item);
  void RequestUpgrade(bool is_character);
  // Shows the coins that are left, and how the roll went.
  void AfterUpgrade(bool is_success);

  RoutineHandle coHeart_;
};

// The manager of the loaded broadcast scene.
BroadcastSceneManager& BroadcastScene();

// Whether the name is empty once the white space of any script is taken from both ends.
bool IsBlankChannelName(std::string_view name);
// The name as the top bar shows it: cut after 7 UTF-16 units, never inside a character, with "..".
std::string ShortChannelName(std::string_view name);

}  // namespace ww
