/*
 * Fills the cat book with groups and tiles, by grade or by theme, and opens the popups that its
 * tiles and bonuses lead to. Init and Refresh read the save once and pass that list to LoadRare or
 * LoadTheme, where BeginLoad decides between refilling and rebuilding, then the groups are set up,
 * then the tiles inside them. Tiles and theme groups answer through messages named by strings,
 * which reach OpenInfo and CallbackClickedBonus. A bonus changes the save first, and its popup
 * waits in WhenKept.
 */
#include "mainscene/book/cat_box.h"

#include "app/catfood.h"
#include "app/popups/notices.h"
#include "app/sound/sound_manager.h"
#include "base/debug_log.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "mainscene/book/cat_box_items.h"
#include "mainscene/book/cat_cards.h"
#include "mainscene/book/cat_info.h"
#include "mainscene/book/rescue_pop.h"
#include "services/firebase_manager.h"
#include "stage/rewards.h"

namespace ww {
namespace {

// Grades run from 1 to this. A cat of another grade finds no group in the rarity view and gets no
// tile there, though the counter still includes it.
constexpr int kHighestGrade = 4;

}  // namespace

WW_COMPONENT(CatBoxPopSetter);
WW_COMPONENT(NoCatNoticePopSetter);

void CatBoxPopSetter::Describe(Type<CatBoxPopSetter>& type) {
  using Self = CatBoxPopSetter;
  type.Field("popupParent", &Self::popupParent).Required();
  type.Field("prefThemeItem", &Self::prefThemeItem).Required();
  type.Field("prefRareItem", &Self::prefRareItem).Required();
  type.Field("prefObj", &Self::prefObj).Required();
  type.Field("prefInfo", &Self::prefInfo).Required();
  type.Field("prefClosed", &Self::prefClosed).Required();
  type.Field("prefNollaBonus", &Self::prefNollaBonus).Required();
  type.Field("prefNoCat", &Self::prefNoCat).Required();
  type.Field("prefSimpleInfo", &Self::prefSimpleInfo).Required();
  type.Field("prefSimpleClosed", &Self::prefSimpleClosed).Required();
  type.Field("bar", &Self::bar).Required();
  type.Field("catCounter", &Self::catCounter).Required();
  type.Field("btnSortTheme", &Self::btnSortTheme).Required();
  type.Field("btnSortRare", &Self::btnSortRare).Required();
  type.Field("list", &Self::list).Required();
  type.Field("viewPort", &Self::viewPort).Required();
  // The names from here on are a contract with strings elsewhere: the tiles get the two OpenInfo
  // names, the theme groups CallbackClickedBonus, the info card CallbackBuyEnd, and OpenRescuePop
  // builds the last two itself.
  type.Message("Init", &Self::Init);
  type.Message("ClickedSortTheme", &Self::ClickedSortTheme);
  type.Message("ClickedSortRare", &Self::ClickedSortRare);
  type.Message("CallbackRareOpenInfo", &Self::OpenInfo);
  type.Message("CallbackThemeOpenInfo", &Self::OpenInfo);
  type.Message("CallbackClickedBonus", &Self::CallbackClickedBonus);
  type.Message("CallbackBuyEnd", &Self::Refresh);
  type.Message("ClosedRescuePop", &Self::ClosedRescuePop);
  type.Message("ClosedRescuePop_Nolla", &Self::ClosedRescuePop);
}

void CatBoxPopSetter::Init(const std::string& catId) {
  focusCat_ = catId;
  Transform& view = viewPort->transform();
  // Kept from the first call only, so that repeated openings start from the same top. With a top
  // of -100 and an inset of 40, each Init gives -140; reading the moved value back would give -180
  // the second time.
  if (!viewTop_) viewTop_ = view.offsetMax().y;
  view.SetOffsets(view.offsetMin(), {view.offsetMax().x, *viewTop_ - Utility::saftyTopH});
  // Only the rarity view can scroll to a cat.
  if (!catId.empty()) btnSortRare->SetActive(false);
  Refresh();
  PlaySfx(SoundCode::SFX_4);
}

// The counter and the view in use, which offers the button of the other. One reading of the save
// serves the counter, the groups and the tiles.
void CatBoxPopSetter::Refresh() {
  const std::vector<NewCats> cats = BoxManager::Instance().GetNewCats_ListAll();
  const auto owned = std::ranges::count(cats, 1, &NewCats::Home);
  catCounter->text = fmt::format("{}/{}", owned, cats.size());
  // The cast keeps this from being an integer division, which would give 0 until the book is full:
  // 12 of 40 fills 0.3. An empty list is caught first, as it would divide by zero.
  bar->fillAmount = cats.empty() ? 0 : static_cast<float>(owned) / cats.size();
  // The button of the rarity view is on only while the theme view is in use, so it doubles as the
  // record of which view to load.
  btnSortRare->IsActive() ? LoadTheme(cats) : LoadRare(cats);
}

void CatBoxPopSetter::LoadRare() { LoadRare(BoxManager::Instance().GetNewCats_ListAll()); }

void CatBoxPopSetter::LoadTheme() { LoadTheme(BoxManager::Instance().GetNewCats_ListAll()); }

void CatBoxPopSetter::LoadRare(const std::vector<NewCats>& cats) {
  BeginLoad(View::Rare, cats);
  // The groups come before the tiles, which look theirs up in groups_. The highest grade is made
  // first and so comes first under popupParent.
  for (int grade = kHighestGrade; grade > 0; --grade) CreateRareItem(grade, cats);
  // Set again by CreateRareObject if the cat of focusCat_ gets a tile; left at -1, the list is not
  // scrolled.
  focusIdx_ = -1;
  for (int idx = 0; idx < std::ssize(cats); ++idx) CreateRareObject(cats[idx], idx);
  btnSortTheme->SetActive(!Global.isOnlyUseRareCatBox);
  btnSortRare->SetActive(false);
  if (focusIdx_ < 0) return;
  // Index 0 gives 1, and later cats come closer to 0: index 10 of 40 gives 0.75. The position
  // follows from the place in the list, not from the tile's measured place. The list cannot be
  // empty here, since an index was found.
  list->SetNormalizedPosition({0, 1 - static_cast<float>(focusIdx_) / cats.size()});
}

void CatBoxPopSetter::LoadTheme(const std::vector<NewCats>& cats) {
  BeginLoad(View::Theme, cats);
  // Init of a theme group sets its count back to 0, so all groups must be set up before the tiles
  // count their owned cats.
  for (const auto& theme : DBManager::Instance().GetCatThemePriceList()) CreateThemeItem(theme);
  for (const NewCats& cat : cats) CreateThemeObject(cat);
  btnSortTheme->SetActive(false);
  btnSortRare->SetActive(true);
}

void CatBoxPopSetter::ClickedSortTheme() {
  PlaySfx(SoundCode::SFX_2);
  LoadTheme();
}

void CatBoxPopSetter::ClickedSortRare() {
  PlaySfx(SoundCode::SFX_2);
  LoadRare();
}

// The groups and tiles that a load makes follow from the view and, in order, the cats' names,
// grades and themes alone (the grades and themes that have groups are game data): all else that a
// tile shows, its Init sets. A tile is 14 objects: making those of every cat anew, and freeing the
// last ones, took most of the time of the book's opening.
void CatBoxPopSetter::BeginLoad(View view, const std::vector<NewCats>& cats) {
  std::vector<std::string> shown;
  shown.reserve(cats.size());
  for (const NewCats& cat : cats) {
    shown.push_back(fmt::format("{}/{}/{}", cat.CatID, cat.Rare, cat.ThemeID));
  }
  // Whether a cat is owned is left out of the comparison, so a cat that has just been gained still
  // refills the tiles. A changed order, grade or theme rebuilds them.
  isRefilling_ = view == view_ && shown == viewCats_;
  nextTile_ = 0;
  if (isRefilling_) return;
  ClearGroups();
  // Set only after ClearGroups, which resets view_ to None.
  view_ = view;
  viewCats_ = std::move(shown);
}

void CatBoxPopSetter::ClearGroups() {
  groups_.clear();
  tiles_.clear();
  // No load asks for None, so the next one cannot take the cleared groups for its own, although
  // viewCats_ still holds the old entries.
  view_ = View::None;
  Utility::ClearActiveChilds(*popupParent);
}

Ref<Object> CatBoxPopSetter::CreateGroup(const Object& original, const std::string& key) {
  // A refill asks for the same keys as the load that made the groups; at() throws if one is
  // missing.
  if (isRefilling_) return groups_.at(key);
  const Ref<Object> group = Instantiate(original, &*popupParent);
  group->SetName(key);
  groups_.emplace(key, group);
  return group;
}

void CatBoxPopSetter::CreateRareItem(int grade, const std::vector<NewCats>& cats) {
  CreateGroup(*prefRareItem, ToText(grade))
      ->GetComponent<CatBoxPopItem_RareSetter>()
      ->Init(grade, cats);
}

void CatBoxPopSetter::CreateRareObject(const NewCats& cat, int idx) {
  // The key must be written as in CreateRareItem, through ToText, or the cat finds no group.
  const auto group = groups_.find(ToText(cat.Rare));
  if (group == groups_.end()) return;
  const auto item = group->second->GetComponent<CatBoxPopItem_RareSetter>();
  // The group's heading shows the grade already, so the tile leaves it out; tiles in the theme
  // view show it.
  CreateTile(cat, *item->GetObjRoot(), "CallbackRareOpenInfo", false);
  if (cat.CatID == focusCat_) focusIdx_ = idx;
}

void CatBoxPopSetter::CreateThemeItem(const CatThemePriceData& theme) {
  CreateGroup(*prefThemeItem, theme.ThemeID)
      ->GetComponent<CatBoxPopItem_ThemeSetter>()
      ->Init(theme, &object(), "CallbackClickedBonus");
}

void CatBoxPopSetter::CreateThemeObject(const NewCats& cat) {
  const auto group = groups_.find(cat.ThemeID);
  if (group == groups_.end()) return;
  const auto item = group->second->GetComponent<CatBoxPopItem_ThemeSetter>();
  CreateTile(cat, *item->GetObjRoot(), "CallbackThemeOpenInfo", true);
  if (cat.Home == 1) item->CountUp();
}

void CatBoxPopSetter::CreateTile(const NewCats& cat, Object& parent, const char* callback,
                                 bool isOnGrade) {
  // Tiles are taken in the order in which they were made. Cats without a group are skipped in both
  // kinds of load, which keeps the two in step: if B of A, B, C has none, tiles_ holds A and C,
  // and a refill takes slot 0 for A and slot 1 for C.
  if (isRefilling_) return tiles_.at(nextTile_++)->Init(&object(), callback, cat, isOnGrade);
  const Ref<Object> tile = Instantiate(*prefObj, &parent);
  tile->SetName(cat.CatID);
  const auto setter = tile->GetComponent<CatBoxPopObjSetter>();
  setter->Init(&object(), callback, cat, isOnGrade);
  tiles_.push_back(setter);
}

// Ownership picks between the info card and the closed one, and the grades-only book picks the
// simple pair. Only the full info card gets a way to refresh the book.
void CatBoxPopSetter::OpenInfo(const NewCats& cat) {
  if (Global.isOnlyUseRareCatBox) {
    cat.Home == 1 ? CreateSimpleCatInfoPop(cat) : CreateSimpleClosedCatPop(cat);
  } else {
    cat.Home == 1 ? CreateCatInfoPop(cat) : CreateClosedCatPop(cat);
  }
}

void CatBoxPopSetter::CreateCatInfoPop(const NewCats& cat) {
  CreatePopup<CatInfoPopSetter>(prefInfo, object().parent())
      ->Init(&object(), "CallbackBuyEnd", cat);
}

void CatBoxPopSetter::CreateSimpleCatInfoPop(const NewCats& cat) {
  CreatePopup<SimpleCatInfoPopSetter>(prefSimpleInfo, object().parent())->Init(cat);
}

void CatBoxPopSetter::CreateClosedCatPop(const NewCats& cat) {
  CreatePopup<ClosedCatPopSetter>(prefClosed, object().parent())->Init(cat);
}

void CatBoxPopSetter::CreateSimpleClosedCatPop(const NewCats& cat) {
  CreatePopup<SimpleClosedCatPopSetter>(prefSimpleClosed, object().parent())->Init(cat);
}

// Pays out a theme's bonus. The theme group sends this from inside its own transaction, after it
// has noted the claim. An item of another name pays nothing and only refreshes the book.
void CatBoxPopSetter::CallbackClickedBonus(const CatThemePriceData& theme) {
  if (theme.Item == "Cat") {
    GrantCat(DrawFixedCat(), false);
  } else if (theme.Item == "SPCat") {
    GrantCat(DrawSpecialCat(), true);
  } else if (theme.Item == "Coin") {
    BoxManager::Instance().Transaction([&] { BoxManager::Instance().AddCoins(ToText(theme.EA)); });
    // The theme is captured by value, since the popup may be made after this call has returned and
    // the reference is gone.
    BoxManager::Instance().WhenKept([this, theme] { CreateNollaBonusPop(theme); });
  } else if (theme.Item == "Catfood") {
    ChangeCatfood(theme.EA);
    BoxManager::Instance().WhenKept([this, theme] { CreateNollaBonusPop(theme); });
  }
  Refresh();
}

void CatBoxPopSetter::GrantCat(const std::string& catId, bool isSpecial) {
  // An empty id means that no cat was drawn: the notice opens, and no cat is written.
  if (catId.empty()) return CreateLowCoinNoticePop();
  BoxManager::Instance().Transaction([&] { BoxManager::Instance().SetNewCats_Home(catId); });
  // The bonus that pays for it may still be on its way to the disk.
  BoxManager::Instance().WhenKept([this, catId, isSpecial] {
    PlaySfx(SoundCode::SFX_24);
    isSpecial ? CreateRescuePop_Nolla(catId) : CreateRescuePop(catId);
    FirebaseManager::Instance().CatCollect(catId);
  });
}

void CatBoxPopSetter::CreateRescuePop(const std::string& catId) {
  OpenRescuePop(catId, "RescuePop");
}

void CatBoxPopSetter::CreateRescuePop_Nolla(const std::string& catId) {
  OpenRescuePop(catId, "RescuePop_Nolla");
}

void CatBoxPopSetter::OpenRescuePop(const std::string& catId, std::string_view popup) {
  const auto rescue =
      CreatePopup<RescuePopSetter>(Utility::GetPrefabs_GamePopup(popup), object().parent());
  rescue->Init(catId);
  // One name serves for the prefab and for the message on closing: RescuePop gives
  // ClosedRescuePop, and RescuePop_Nolla gives ClosedRescuePop_Nolla. A further popup needs its
  // message in Describe as well.
  rescue->SetCallback(&object(), fmt::format("Closed{}", popup));
  rescue->Open();
}

// Only logs; the book is refreshed by CallbackClickedBonus, not by the popup's closing.
void CatBoxPopSetter::ClosedRescuePop() { DebugLog("-----ClosedRescuePop"); }

void CatBoxPopSetter::CreateNollaBonusPop(const CatThemePriceData& theme) {
  PlaySfx(SoundCode::SFX_24);
  const Ref<Object> popup = PlacePopup(prefNollaBonus, object().parent());
  // The prize is set before OpenPopup is sent, so that the popup has its content when it opens.
  popup->GetComponent<ChancePrizePopup>()->Init(theme.Item, theme.EA);
  popup->Send("OpenPopup");
}

// Beside the book, since the shared book covers the scene's own popups.
void CatBoxPopSetter::CreateLowCoinNoticePop() {
  CreatePopup<LowCoinNoticePopSetter>(prefNoCat, object().parent())->Init("NoCat");
}

void NoCatNoticePopSetter::Describe(Type<NoCatNoticePopSetter>& type) {
  type.Field("comment", &NoCatNoticePopSetter::comment).Required();
  type.Message("ClickedClose", &NoCatNoticePopSetter::ClickedClose);
}

}  // namespace ww
