// The settings popup and those that it opens. Every change goes to Global and the save at once.
#pragma once

#include "app/popups/popup.h"
#include "app/settings/toggle_setter.h"

namespace ww {

// Sound and vibration, and the way to the other three.
class SettingPopSetter final : public PopSetter {
 public:
  Ref<Object> titleBg;
  Ref<Label> title;
  Ref<ToggleSetter> bgm, sfx, vibration;
  Ref<Label> language, pushMsg, gameInfo, closeTxt;

  static void Describe(Type<SettingPopSetter>& type);

  void Init();
  void RefreshText();

  void CallbackBGM(bool isOn);
  void CallbackSFX(bool isOn);
  void CallbackVibration(bool isOn);
  void ClickedLanguage();
  void ClickedPushMsg();
  void ClickedGameInfo();

  void OnLateUpdate() override;

 private:
  template <class Setter, class... Arguments>
  void OpenBeside(std::string_view name, Arguments... arguments);
};

// Chooses the language. Each button is named after its language: "Korean".
class LanguagePopSetter final : public PopSetter {
 public:
  Ref<CanvasGroup> english, chineseTraditional, japanese, korean;
  Ref<Label> closeTxt;

  static void Describe(Type<LanguagePopSetter>& type);

  // `target` is the settings popup, which is relabelled after a change.
  void Init(Object* target);
  void SetLanguages(std::string_view lang);
  void RefreshText();

  void ClickedEnglish() { Choose(*english); }
  void ClickedChineseTraditional() { Choose(*chineseTraditional); }
  void ClickedJapanese() { Choose(*japanese); }
  void ClickedKorean() { Choose(*korean); }

 private:
  void Choose(const Component& button);

  Ref<Object> target_;
};

// Which notifications the player wants.
class PushMsgPopSetter final : public PopSetter {
 public:
  Ref<ToggleSetter> pushOn, adsPush, nightPush;
  Ref<Label> closeTxt;

  static void Describe(Type<PushMsgPopSetter>& type);

  void Init();
  void CallbackPush(bool isOn);
  void CallbackAdsPush(bool isOn);
  void CallbackNightPush(bool isOn);
};

// A few words about the game.
class GameInfoPopSetter final : public PopSetter {
 public:
  Ref<Label> title, about, closeTxt;

  static void Describe(Type<GameInfoPopSetter>& type);

  void Init();
};

}  // namespace ww
