#pragma once

#include <map>
#include <optional>

#include "app/popups/popup.h"
#include "data/records/cat_definitions.h"
#include "data/records/progress.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace ww {

// The cat book: every cat of the save, by grade or by theme. Each load reads the save anew.
class CatBoxPopSetter final : public PopSetter {
 public:
  Ref<Object> popupParent;
  Ref<Object> prefThemeItem, prefRareItem, prefObj;
  Ref<Object> prefInfo, prefClosed, prefNollaBonus, prefNoCat;
  Ref<Image> bar;
  Ref<Label> catCounter;
  Ref<Object> btnSortTheme, btnSortRare;
  Ref<ScrollView> list;
  Ref<Object> viewPort;

  static void Describe(Type<CatBoxPopSetter>& type);

  // Before every opening. It scrolls to `catId`, unless that is empty.
  void Init(const std::string& catId);
  void LoadRare();
  void LoadTheme();
  void OpenInfo(const NewCats& cat);

  void ClickedSortTheme();
  void ClickedSortRare();
  void CallbackClickedBonus(const CatThemePriceData& theme);

 private:
  void Refresh();
  void ClearGroups();
  Ref<Object> CreateGroup(const Object& original, const std::string& key);
  void CreateRareItem(int grade);
  void CreateRareObject(const NewCats& cat, int idx);
  void CreateThemeItem(const CatThemePriceData& theme);
  void CreateThemeObject(const NewCats& cat);
  void CreateTile(const NewCats& cat, Object& parent, const char* callback, bool isOnGrade);

  void CreateCatInfoPop(const NewCats& cat);
  void CreateSimpleCatInfoPop(const NewCats& cat);
  void CreateClosedCatPop(const NewCats& cat);
  void CreateSimpleClosedCatPop(const NewCats& cat);

  void GrantCat(const std::string& catId, std::string_view popup);
  void CreateRescuePop(const std::string& catId, std::string_view popup);
  void CreateNollaBonusPop(const CatThemePriceData& theme);
  void CreateLowCoinNoticePop();
  void ClosedRescuePop();

  std::map<std::string, Ref<Object>> groups_;  // By grade or by theme.
  std::string focusCat_;
  int focusIdx_ = -1;
  std::optional<float> viewTop_;  // As the template has it.
};

}  // namespace ww
