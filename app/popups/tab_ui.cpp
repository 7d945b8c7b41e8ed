/*
 * Switches a strip between its tabs. A press, or the enabling of the strip, picks a tab; one pass
 * then locks that tab's button and toggle, frees the others, and shows or hides the panels before
 * the event is raised.
 */
#include "app/popups/tab_ui.h"

namespace ww {

WW_COMPONENT(TabUI);

void TabData::Describe(Type<TabData>& type) {
  type.Field("button", &TabData::button);
  type.Field("toggle", &TabData::toggle);
  type.Field("panels", &TabData::panels);
}

void TabUI::Describe(Type<TabUI>& type) {
  type.Field("tabs", &TabUI::tabs).Required();
  type.Field("defaultTabIndex", &TabUI::defaultTabIndex);
  type.Field("onTab", &TabUI::onTab);
  type.Message(
      "OnTabSwitching", +[](TabUI& strip, Pressable* pressed) { strip.OnTabSwitching(pressed); });
}

// An index outside the list, or an empty list, makes `at` throw.
void TabUI::OnEnable() { OnTabSwitching(tabs.at(defaultTabIndex), true); }

void TabUI::OnTabSwitching(const Pressable* pressed) {
  if (!object().IsActiveInTree()) return;
  for (const TabData& tab : tabs) {
    if (tab.button.get() == pressed || tab.toggle.get() == pressed) OnTabSwitching(tab, false);
  }
}

void TabUI::OnTabSwitching(const TabData& selected, bool isInit) {
  for (const TabData& tab : tabs) {
    // Compared by address, so `selected` must be an element of `tabs`. A copy would match no tab,
    // and the panels of all of them would be hidden.
    const bool isSelected = &tab == &selected;
    if (tab.button) tab.button->interactable = !isSelected;
    if (tab.toggle) tab.toggle->interactable = !isSelected;
    if (tab.toggle && isInit) tab.toggle->SetOnSilently(isSelected);
    for (const Ref<Object>& panel : tab.panels) panel->SetActive(isSelected);
  }
  onTab.Raise();
}

}  // namespace ww
