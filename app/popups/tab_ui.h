#pragma once

#include "engine/engine.h"
#include "engine/ui/button.h"

namespace ww {

struct TabData {
  Ref<Button> button;
  Ref<Toggle> toggle;
  std::vector<Ref<Object>> panels;

  static void Describe(Type<TabData>& type);
};

// A strip of tabs, each with its panels. It shows its default tab whenever it is enabled.
class TabUI final : public Component {
 public:
  std::vector<TabData> tabs;
  int defaultTabIndex = 0;
  Event onTab;

  static void Describe(Type<TabUI>& type);

  void OnEnable() override;

  // `pressed` is a tab's button or toggle.
  void OnTabSwitching(const Pressable* pressed);
  void OnTabSwitching(const TabData& selected, bool isInit);
};

}  // namespace ww
