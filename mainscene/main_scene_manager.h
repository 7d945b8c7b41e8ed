#pragma once

#include "app/scenes/fades.h"
#include "engine/engine.h"
#include "engine/ui/label.h"

namespace ww {

// Runs the main scene: its start-up, its counters and its buttons.
class MainSceneManager final : public Component {
 public:
  Ref<LoadingFadeOutPopSetter> loadingFadeOut;  // Optional.
  Ref<Label> iqNumber, catFoodCount;
  Ref<Object> popupParent;

  static void Describe(Type<MainSceneManager>& type);

  bool IsInit() const { return isInit_; }
  Ref<Object> GetPopupParent() const { return popupParent; }

  void RefreshCatFood(int ea) { catFoodCount->text = ToText(ea); }
  void RefreshIQ(int iq) { iqNumber->text = ToText(iq); }

  void ClickedCatBox();
  void ClickedCatFood();
  void ClickedSetting();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void InitComplete();
  void CreateSettingPop();
  Ref<Object> CreateQuitPop();

  bool isInit_ = false;
  Ref<Object> quitPop_;
};

}  // namespace ww
