/*
 * Fills the settings popups from Global and writes the player's changes back to it. A switch first
 * gets its label and the name of a callback message, then slides silently to its stored side; a
 * later press comes back through that message, and Store sets the value and syncs the save. The
 * main popup opens the other three under its own parent. It gives the language popup its own
 * object, so that a new language can relabel the settings behind it.
 */
#include "app/settings/setting_pops.h"

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "base/debug_log.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"

namespace ww {
namespace {

// What the title's plate has beyond the title's own width.
constexpr float kTitleMargins = 188;

// Settings are floats of 1 or 0, so the two sound settings serve as volumes as they are: switching
// music off stores 0, and CallbackBGM passes that 0 on to SetVolume. The value has to be in Global
// before the sync is called.
void Store(float& setting, bool isOn) {
  setting = isOn ? 1 : 0;
  BoxManager::Instance().SyncSettings();
}

}  // namespace

WW_COMPONENT(SettingPopSetter);
WW_COMPONENT(LanguagePopSetter);
WW_COMPONENT(PushMsgPopSetter);
WW_COMPONENT(GameInfoPopSetter);

void SettingPopSetter::Describe(Type<SettingPopSetter>& type) {
  using Self = SettingPopSetter;
  // The methods below use these fields without a null check, which is why each is Required.
  type.Field("titleBg", &Self::titleBg).Required();
  type.Field("title", &Self::title).Required();
  type.Field("bgm", &Self::bgm).Required();
  type.Field("sfx", &Self::sfx).Required();
  type.Field("vibration", &Self::vibration).Required();
  type.Field("language", &Self::language).Required();
  type.Field("pushMsg", &Self::pushMsg).Required();
  type.Field("gameInfo", &Self::gameInfo).Required();
  type.Field("closeTxt", &Self::closeTxt).Required();
  // The toggle rows find their callbacks by these names, so a name must match the string that
  // RefreshText passes to the row's Init.
  type.Message("CallbackBGM", &Self::CallbackBGM);
  type.Message("CallbackSFX", &Self::CallbackSFX);
  type.Message("CallbackVibration", &Self::CallbackVibration);
  type.Message("ClickedLanguage", &Self::ClickedLanguage);
  type.Message("ClickedPushMsg", &Self::ClickedPushMsg);
  type.Message("ClickedGameInfo", &Self::ClickedGameInfo);
}

// RefreshText comes first because it gives the rows their callbacks. SetToggle then moves the
// knobs without calling them, so opening the popup saves nothing. Only a value of exactly 1 shows
// as on.
void SettingPopSetter::Init() {
  RefreshText();
  bgm->SetToggle(Global.bgmVal == 1);
  sfx->SetToggle(Global.sfxVal == 1);
  vibration->SetToggle(Global.vibrationVal == 1);
  PlaySfx(SoundCode::SFX_4);
}

// Also called by LanguagePopSetter::Choose while the popup is open. Running a row's Init again
// replaces its texts and callback but leaves its knob and state alone, so this may be repeated at
// any time.
void SettingPopSetter::RefreshText() {
  title->text = UiText("Setting");
  bgm->Init(UiText("BGM"), &object(), "CallbackBGM");
  sfx->Init(UiText("SFX"), &object(), "CallbackSFX");
  vibration->Init(UiText("Vibration"), &object(), "CallbackVibration");
  language->text = UiText("Language");
  pushMsg->text = UiText("PushMsg");
  gameInfo->text = UiText("GameInfo");
  closeTxt->text = UiText("Close");
}

void SettingPopSetter::CallbackBGM(bool isOn) {
  DebugLog("--CallbackBGM");
  Store(Global.bgmVal, isOn);
  SoundManager::Instance().SetVolume(SoundType::BGM, Global.bgmVal);
}

void SettingPopSetter::CallbackSFX(bool isOn) {
  DebugLog("--CallbackSFX");
  Store(Global.sfxVal, isOn);
  SoundManager::Instance().SetVolume(SoundType::SFX, Global.sfxVal);
}

void SettingPopSetter::CallbackVibration(bool isOn) {
  DebugLog("--CallbackVibration");
  Store(Global.vibrationVal, isOn);
  // Comes after Store, so the new value is already in Global when the vibration is asked for.
  if (isOn) AppManager::Instance().Vibration();
}

// The name decides both the log line and the prefab: "Language" logs "--ClickedLanguage" and loads
// "LanguagePop", whose setter must be of the type Setter. The further arguments go straight to
// that setter's Init, which fills the popup before it opens. Being private and used only by the
// three handlers below, the template can be defined here and not in the header.
template <class Setter, class... Arguments>
void SettingPopSetter::OpenBeside(std::string_view name, Arguments... arguments) {
  DebugLog("--Clicked{}", name);
  PlaySfx(SoundCode::SFX_2);
  const auto popup = CreatePopup<Setter>(Utility::GetPrefabs_MainPopup(fmt::format("{}Pop", name)),
                                         object().parent());
  popup->Init(arguments...);
  popup->Open();
}

void SettingPopSetter::ClickedLanguage() { OpenBeside<LanguagePopSetter>("Language", &object()); }
void SettingPopSetter::ClickedPushMsg() { OpenBeside<PushMsgPopSetter>("PushMsg"); }
void SettingPopSetter::ClickedGameInfo() { OpenBeside<GameInfoPopSetter>("GameInfo"); }

// The title's width changes with its text, and so with the language, so the plate is fitted again
// each frame. A title 300 wide gives 300 + 188 = 488.
void SettingPopSetter::OnLateUpdate() {
  titleBg->transform().sizeDelta.x = title->transform().size().x + kTitleMargins;
}

void LanguagePopSetter::Describe(Type<LanguagePopSetter>& type) {
  using Self = LanguagePopSetter;
  type.Field("english", &Self::english).Required();
  type.Field("chineseTraditional", &Self::chineseTraditional).Required();
  type.Field("japanese", &Self::japanese).Required();
  type.Field("korean", &Self::korean).Required();
  type.Field("closeTxt", &Self::closeTxt).Required();
  type.Message("ClickedEnglish", &Self::ClickedEnglish);
  type.Message("ClickedChineseTraditional", &Self::ClickedChineseTraditional);
  type.Message("ClickedJapanese", &Self::ClickedJapanese);
  type.Message("ClickedKorean", &Self::ClickedKorean);
}

// The target may be null; Choose then relabels this popup alone.
void LanguagePopSetter::Init(Object* target) {
  target_ = target;
  SetLanguages(Global.LANGUAGE);
  RefreshText();
  PlaySfx(SoundCode::SFX_4);
}

// Any code other than "ko", "tw" or "ja", an empty one included, marks the English button. The
// chosen button gets full alpha and the others half.
void LanguagePopSetter::SetLanguages(std::string_view lang) {
  const CanvasGroup* chosen = lang == "ko"   ? korean
                              : lang == "tw" ? chineseTraditional
                              : lang == "ja" ? japanese
                                             : english;
  for (const auto& button : {english, chineseTraditional, japanese, korean}) {
    button->alpha = button == chosen ? 1 : 0.5f;
  }
}

void LanguagePopSetter::RefreshText() { closeTxt->text = UiText("Close"); }

// The language comes from the name of the button's object, so renaming a button in the template
// changes what it selects. RefreshText takes no language, so Global.LANGUAGE must be set before
// either popup is relabelled. The buttons are marked from the stored code, not from the one
// pressed, and so show what was really saved in Global.
void LanguagePopSetter::Choose(const Component& button) {
  DebugLog("--Clicked{}", button.name());
  Global.LANGUAGE = Utility::ReturnLanguageCode(button.name());
  BoxManager::Instance().SyncSettings();
  RefreshText();
  if (const auto settings = target_ ? target_->GetComponent<SettingPopSetter>() : nullptr) {
    settings->RefreshText();
  }
  SetLanguages(Global.LANGUAGE);
}

void PushMsgPopSetter::Describe(Type<PushMsgPopSetter>& type) {
  using Self = PushMsgPopSetter;
  type.Field("pushOn", &Self::pushOn).Required();
  type.Field("adsPush", &Self::adsPush).Required();
  type.Field("nightPush", &Self::nightPush).Required();
  type.Field("closeTxt", &Self::closeTxt).Required();
  type.Message("CallbackPush", &Self::CallbackPush);
  type.Message("CallbackAdsPush", &Self::CallbackAdsPush);
  type.Message("CallbackNightPush", &Self::CallbackNightPush);
}

// Each row gets its callback before its value. As SetToggle reports nothing, showing the stored
// values does not store them again.
void PushMsgPopSetter::Init() {
  pushOn->Init(UiText("PushMsg"), &object(), "CallbackPush");
  pushOn->SetToggle(Global.pushVal == 1);
  adsPush->Init(UiText("AdsPush"), &object(), "CallbackAdsPush");
  adsPush->SetToggle(Global.pushAdsVal == 1);
  nightPush->Init(UiText("NightPush"), &object(), "CallbackNightPush");
  nightPush->SetToggle(Global.pushNightVal == 1);
  closeTxt->text = UiText("Close");
  PlaySfx(SoundCode::SFX_4);
}

void PushMsgPopSetter::CallbackPush(bool isOn) {
  DebugLog("--CallbackPush");
  // Switching off also cancels the notifications at once. Switching on only stores the value, and
  // neither way touches the ads and night settings.
  if (!isOn) AppManager::Instance().CancelAllNotification();
  Store(Global.pushVal, isOn);
}

void PushMsgPopSetter::CallbackAdsPush(bool isOn) {
  DebugLog("--CallbackAdsPush");
  Store(Global.pushAdsVal, isOn);
}

void PushMsgPopSetter::CallbackNightPush(bool isOn) {
  DebugLog("--CallbackNightPush");
  Store(Global.pushNightVal, isOn);
}

void GameInfoPopSetter::Describe(Type<GameInfoPopSetter>& type) {
  type.Field("title", &GameInfoPopSetter::title).Required();
  type.Field("about", &GameInfoPopSetter::about).Required();
  type.Field("closeTxt", &GameInfoPopSetter::closeTxt).Required();
}

void GameInfoPopSetter::Init() {
  title->text = UiText("GameInfo");
  about->text = UiText("GameAbout");
  closeTxt->text = UiText("Close");
  PlaySfx(SoundCode::SFX_4);
}

}  // namespace ww
