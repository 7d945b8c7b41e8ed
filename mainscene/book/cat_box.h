#pragma once

#include <map>
#include <optional>

#include "app/popups/popup.h"
#include "data/db_manager.h"
#include "data/records/cat_definitions.h"
#include "data/records/progress.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "mainscene/book/cat_box_items.h"

namespace ww {

// The cat book: every cat of the save, by grade or by theme. Each load reads the save anew; where
// it finds the same cats in the same groups as the view that is shown, it fills the groups and
// tiles that are there again rather than making them anew.
class CatBoxPopSetter final : public PopSetter {
 public:
  Ref<Object> popupParent;
  Ref<Object> prefThemeItem, prefRareItem, prefObj;
  Ref<Object> prefInfo, prefClosed, prefNollaBonus, prefNoCat;
  Ref<Object> prefSimpleInfo, prefSimpleClosed;  // The cards of a book that shows grades only.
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
  void LoadRare(const std::vector<NewCats>& cats);
  void LoadTheme(const std::vector<NewCats>& cats);
  enum class View { None, Rare, Theme };
  // Keeps what is shown if it is `view` of the same cats, else clears it for a new one.
  void BeginLoad(View view, const std::vector<NewCats>& cats);
  void ClearGroups();
  Ref<Object> CreateGroup(const Object& original, const std::string& key);
  void CreateRareItem(int grade, const std::vector<NewCats>& cats);
  void CreateRareObject(const NewCats& cat, int idx);
  void CreateThemeItem(const CatThemePriceData& theme);
  void CreateThemeObject(const NewCats& cat);
  void CreateTile(const NewCats& cat, Object& parent, const char* callback, bool isOnGrade);

  void CreateCatInfoPop(const NewCats& cat);
  void CreateSimpleCatInfoPop(const NewCats& cat);
  void CreateClosedCatPop(const NewCats& cat);
  void CreateSimpleClosedCatPop(const NewCats& cat);

  // The special cats come with the character's own rescue popup.
  void GrantCat(const std::string& catId, bool isSpecial);
  void CreateRescuePop(const std::string& catId);
  void CreateRescuePop_Nolla(const std::string& catId);
  void OpenRescuePop(const std::string& catId, std::string_view popup);
  void CreateNollaBonusPop(const CatThemePriceData& theme);
  void CreateLowCoinNoticePop();
  void ClosedRescuePop();

  std::map<std::string, Ref<Object>> groups_;  // By grade or by theme.
  View view_ = View::None;
  std::vector<std::string> viewCats_;           // Each cat of `view_`, with its grade and theme.
  std::vector<Ref<CatBoxPopObjSetter>> tiles_;  // In the order in which they were made.
  size_t nextTile_ = 0;                         // While a load fills those that are there.
  bool isRefilling_ = false;
  std::string focusCat_;
  int focusIdx_ = -1;
  std::optional<float> viewTop_;  // As the template has it.
};

// Says that a bonus found no cat. The book's notice does the same with the low-coin notice's
// component, and this one is there for a template that wants it under its own name.
class NoCatNoticePopSetter final : public PopSetter {
 public:
  Ref<Label> comment;

  static void Describe(Type<NoCatNoticePopSetter>& type);

  void Init(std::string_view textId) { comment->text = UiText(textId); }
  void ClickedClose() { object().Destroy(); }
};

}  // namespace ww
