/*
 * Runs two popups over the home's exterior goods, one that sells them and one that puts owned
 * pieces into the home, on tabs and lists they share. Init keeps the target and opens the
 * remembered tab, and each tab handler rebuilds the list from DBManager's rows. A clicked entry
 * sends its row back to the popup under the message name given to BuildList, so those names and
 * row types must match what the popups register in Describe. The shop then pays and stores through
 * BoxManager and refreshes the entry, while the other popup creates the piece through
 * HomeSceneManager.
 */
#include "home/decor/exterior_pops.h"

#include "app/sound/sound_manager.h"
#include "base/debug_log.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "home/home_scene_manager.h"

namespace ww {
namespace {

// Toast hands both to OpenToast, so the messages sent through it share one duration and height.
constexpr float kToastTime = 1.6f, kToastHeight = -500;

std::string HeldText(int count) { return fmt::format("보유량: {0}", count); }

// Runs to the longer of labels and on, and checks each list for its own length and for empty
// references, so lists of unequal length are allowed. With selected 1 of three tabs, on[1] shows
// and off[1] hides, and 0 and 2 are the other way round. An index outside the lists leaves no tab
// lit.
void Highlight(const std::vector<Ref<Object>>& on, const std::vector<Ref<Object>>& off,
               const std::vector<Ref<Label>>& labels, int selected, Color focus, Color unfocus) {
  for (std::size_t i = 0; i < labels.size() || i < on.size(); ++i) {
    const bool isOn = static_cast<int>(i) == selected;
    if (i < on.size() && on[i]) on[i]->SetActive(isOn);
    if (i < off.size() && off[i]) off[i]->SetActive(!isOn);
    if (i < labels.size() && labels[i]) labels[i]->color = isOn ? focus : unfocus;
  }
}

}  // namespace

WW_COMPONENT(ExteriorShopPopItemSetter);
WW_COMPONENT(ExteriorPopItemSetter);
WW_COMPONENT(ExteriorShopPopSetter);
WW_COMPONENT(ExteriorPopSetter);

// The entries.

void ExteriorItemSetter::Describe(Type<ExteriorItemSetter>& type) {
  using Self = ExteriorItemSetter;
  type.Field("imgItem", &Self::imgItem).Required();
  type.Field("txtCost", &Self::txtCost).Required();
  type.Field("txtEA", &Self::txtEA).Required();
  type.Message("ClickedExteriorItem", &Self::ClickedExteriorItem);
}

void ExteriorItemSetter::Show(const std::string& thumb, const std::string& cost) {
  // The sprite has to be in place before SetNativeSize, which sizes the image by it. A Thumb of
  // "bench" loads "Sprites/HomeObj/bench".
  imgItem->sprite = LoadSprite("Sprites/HomeObj/" + thumb);
  imgItem->SetNativeSize();
  txtCost->text = "<sprite=5>" + cost;
}

void ExteriorItemSetter::SetHomeItem(const HomeItemData& row) {
  // The row is stored before the refresh, which does nothing while the record is empty. BuildList
  // calls just one of the four setters on a new entry, so an entry holds one kind of row.
  homeItem = row;
  Show(row.Thumb, row.Cost);
  RefreshHomeItemCount();
}

void ExteriorItemSetter::SetHomeTile(const HomeTileSQLData& row) {
  homeTile = row;
  Show(row.Thumb, row.Cost);
  RefreshHomeTileCount();
}

void ExteriorItemSetter::SetHomeHouse(const HomeHouseData& row) {
  homeHouse = row;
  Show(row.Thumb, row.Cost);
  RefreshHomeHouseCount();
}

void ExteriorItemSetter::SetHomeWall(const HomeWallData& row) {
  homeWall = row;
  Show(row.Thumb, row.Cost);
  RefreshHomeWallCount();
}

// Shows the usable count, the same one the placement popup checks before it creates a piece; the
// shop's limit goes by GetHomeItems_Count instead.
void ExteriorItemSetter::RefreshHomeItemCount() {
  if (homeItem)
    txtEA->text = HeldText(BoxManager::Instance().GetHomeItems_UsableCount(homeItem->ItemID));
}

void ExteriorItemSetter::RefreshHomeTileCount() {
  if (homeTile) {
    // What IsExistHomeTiles returns is shown as the number held, while the shop reads it as a yes
    // or no. A tile is identified by TileType and InID together.
    txtEA->text =
        HeldText(BoxManager::Instance().IsExistHomeTiles(homeTile->TileType, homeTile->InID));
  }
}

void ExteriorItemSetter::RefreshHomeHouseCount() {
  if (homeHouse) {
    txtEA->text =
        HeldText(BoxManager::Instance().IsExistHomeHouses(homeHouse->HouseGroup, homeHouse->InID));
  }
}

void ExteriorItemSetter::RefreshHomeWallCount() {
  if (homeWall) txtEA->text = HeldText(BoxManager::Instance().IsExistHomeWalls(homeWall->WallID));
}

// The record that is set decides the type of the row sent, so the handler registered under
// stringMethod must take that same type. Without a target or a name the click is dropped.
void ExteriorItemSetter::ClickedExteriorItem() {
  if (!target || stringMethod.empty()) return;
  if (homeItem) return target->Send(stringMethod, *homeItem);
  if (homeTile) return target->Send(stringMethod, *homeTile);
  if (homeHouse) return target->Send(stringMethod, *homeHouse);
  if (homeWall) target->Send(stringMethod, *homeWall);
}

void ExteriorItemSetter::OnDestroy() {
  // Once the target is gone, a late click ends at the first check of ClickedExteriorItem.
  target = nullptr;
  homeItem.reset();
  homeTile.reset();
  homeHouse.reset();
  homeWall.reset();
}

// The tabs and lists.

void ExteriorPopBase::Describe(Type<ExteriorPopBase>& type) {
  using Self = ExteriorPopBase;
  type.Field("popupParent", &Self::popupParent).Required();
  type.Field("prefItem", &Self::prefItem).Required();
  type.Field("title", &Self::title).Required();
  type.Field("viewPort", &Self::viewPort);
  type.Field("imgTabsOn", &Self::imgTabsOn);
  type.Field("imgTabsOff", &Self::imgTabsOff);
  type.Field("txtTabs", &Self::txtTabs);
  type.Field("groupFields", &Self::groupFields).Required();
  type.Field("groupHouses", &Self::groupHouses).Required();
  type.Field("groupRooms", &Self::groupRooms).Required();
  type.Field("imgGroupFieldsOn", &Self::imgGroupFieldsOn);
  type.Field("imgGroupFieldsOff", &Self::imgGroupFieldsOff);
  type.Field("txtGroupFields", &Self::txtGroupFields);
  type.Field("imgGroupHousesOn", &Self::imgGroupHousesOn);
  type.Field("imgGroupHousesOff", &Self::imgGroupHousesOff);
  type.Field("txtGroupHouses", &Self::txtGroupHouses);
  type.Field("imgGroupRoomsOn", &Self::imgGroupRoomsOn);
  type.Field("imgGroupRoomsOff", &Self::imgGroupRoomsOff);
  type.Field("txtGroupRooms", &Self::txtGroupRooms);
  // The first three messages switch between the groups; the rest each open one list inside a
  // group.
  type.Message("ClickedBtnFields", &Self::ClickedBtnFields);
  type.Message("ClickedBtnHouses", &Self::ClickedBtnHouses);
  type.Message("ClickedBtnRooms", &Self::ClickedBtnRooms);
  type.Message("ClickedItem", &Self::ClickedItem);
  type.Message("ClickedBtnField", &Self::ClickedBtnField);
  type.Message("ClickedBtnWall", &Self::ClickedBtnWall);
  type.Message("ClickedBtnGate", &Self::ClickedBtnGate);
  type.Message("ClickedBtnHouse", &Self::ClickedBtnHouse);
  type.Message("ClickedBtnRoof", &Self::ClickedBtnRoof);
  type.Message("ClickedBtnRoofTop", &Self::ClickedBtnRoofTop);
  type.Message("ClickedBtnRoom1", &Self::ClickedBtnRoom1);
  type.Message("ClickedBtnRoom2", &Self::ClickedBtnRoom2);
  type.Message("ClickedBtnRoom3", &Self::ClickedBtnRoom3);
  type.Message("ClickedBtnRoom5", &Self::ClickedBtnRoom5);
  type.Message("ClickedBtnRoom6", &Self::ClickedBtnRoom6);
}

// Looked up anew at each call. It is empty when there is no target or the target carries no
// HomeSceneManager, so callers test it before they act.
Ref<HomeSceneManager> ExteriorPopBase::Home() const {
  return target ? target->GetComponent<HomeSceneManager>() : nullptr;
}

void ExteriorPopBase::Init(Object* to) {
  target = to;
  title->text = Title();
  // Lowers the top edge by saftyTopH, counted from where the edge is now, so Init belongs once to
  // each popup. With a saftyTopH of 40, a top offset of -100 becomes -140, and another call would
  // make it -180.
  if (viewPort) {
    Transform& view = viewPort->transform();
    view.SetOffsets(view.offsetMin(), view.offsetMax() - Vec2(0, Utility::saftyTopH));
  }
  BuildItems();
  PlaySfx(SoundCode::SFX_4);
  // This ends in the click handler of the remembered sub tab, whose list takes the place of the
  // one built above.
  SetGroupUI(selectedGroup);
}

// The row type picks the entry's setter at compile time. A new row type would compile without a
// branch of its own, but its entries would then have no picture, no cost and no row to send.
template <class Row>
void ExteriorPopBase::BuildList(const std::vector<Row>& rows, const char* answer) {
  Utility::ClearActiveChilds(*popupParent);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Ref<Object> made = Instantiate(*prefItem, &*popupParent);
    made->transform().scale = Vec2(1);
    made->SetName(std::to_string(i));
    made->SetActive(true);
    const Ref<ExteriorItemSetter> entry = made->GetComponent<ExteriorItemSetter>();
    // The entry answers to this popup's own object, not to the popup's target, so a click comes
    // back here first.
    entry->Init(&object(), answer);
    if constexpr (std::is_same_v<Row, HomeItemData>) entry->SetHomeItem(rows[i]);
    if constexpr (std::is_same_v<Row, HomeTileSQLData>) entry->SetHomeTile(rows[i]);
    if constexpr (std::is_same_v<Row, HomeHouseData>) entry->SetHomeHouse(rows[i]);
    if constexpr (std::is_same_v<Row, HomeWallData>) entry->SetHomeWall(rows[i]);
  }
  // A list with no goods says so, rather than leaving the player before a blank page.
  if (const Ref<Object> note = Utility::FindGameObject(object(), "EmptyNote")) {
    note->SetActive(rows.empty());
  }
}

void ExteriorPopBase::BuildItems() {
  // ItemAnswer supplies the message name for this list alone. The other lists use fixed names,
  // which both popups therefore register.
  BuildList(DBManager::Instance().GetHomeItemList(), ItemAnswer());
}

// All the parts of the house and the gate share one row type, so the group text selects the rows
// and the answer tells the handlers apart.
void ExteriorPopBase::BuildHouses(const char* group, const char* answer) {
  BuildList(DBManager::Instance().GetHomeHouseList(group), answer);
}

// Shows one group's sub tabs and reopens the one last chosen there by calling its click handler.
// The group is not stored here, and those handlers read selectedGroup, so it must already hold the
// same value; the group buttons assign it in the argument, before the call. With group 1 and
// selectedInHouses 1, ClickedBtnRoof runs and the "Roof" rows are listed.
void ExteriorPopBase::SetGroupUI(int group) {
  groupFields->SetActive(group == 0);
  groupHouses->SetActive(group == 1);
  groupRooms->SetActive(group == 2);
  Highlight(imgTabsOn, imgTabsOff, txtTabs, group, focusColor, unfocusColor);
  if (group == 0) {
    SetInGroupUI(0, selectedInFields);
    switch (selectedInFields) {
      case 0:
        return ClickedItem();
      case 1:
        return ClickedBtnField();
      case 2:
        return ClickedBtnWall();
      // Whatever is not 0, 1 or 2 opens the gate list. The rooms' switch below differs: an index
      // it does not know leaves the list as it was.
      default:
        return ClickedBtnGate();
    }
  }
  if (group == 1) {
    SetInGroupUI(1, selectedInHouses);
    if (selectedInHouses == 0) return ClickedBtnHouse();
    return selectedInHouses == 1 ? ClickedBtnRoof() : ClickedBtnRoofTop();
  }
  SetInGroupUI(group, selectedInRooms);
  // The index is the tab's place in the row, not the number in the room's name: 3 opens Room5 and
  // 4 opens Room6.
  switch (selectedInRooms) {
    case 0:
      return ClickedBtnRoom1();
    case 1:
      return ClickedBtnRoom2();
    case 2:
      return ClickedBtnRoom3();
    case 3:
      return ClickedBtnRoom5();
    case 4:
      return ClickedBtnRoom6();
    default:
      return;
  }
}

void ExteriorPopBase::SetInGroupUI(int group, int index) {
  if (group == 0) {
    Highlight(imgGroupFieldsOn, imgGroupFieldsOff, txtGroupFields, index, focusColor, unfocusColor);
  } else if (group == 1) {
    Highlight(imgGroupHousesOn, imgGroupHousesOff, txtGroupHouses, index, focusColor, unfocusColor);
  } else {
    Highlight(imgGroupRoomsOn, imgGroupRoomsOff, txtGroupRooms, index, focusColor, unfocusColor);
  }
}

void ExteriorPopBase::ClickedBtnFields() {
  PlaySfx(SoundCode::SFX_2);
  SetGroupUI(selectedGroup = 0);
}

void ExteriorPopBase::ClickedBtnHouses() {
  PlaySfx(SoundCode::SFX_2);
  SetGroupUI(selectedGroup = 1);
}

void ExteriorPopBase::ClickedBtnRooms() {
  PlaySfx(SoundCode::SFX_2);
  SetGroupUI(selectedGroup = 2);
}

// The field is one of the three remembered sub tabs, one for each group, so the choice outlasts a
// change of group: pick the roof, go to the rooms and back, and the roof list opens again.
void ExteriorPopBase::SubButton(int& field, int group, int index) {
  PlaySfx(SoundCode::SFX_2);
  field = index;
  SetInGroupUI(group, index);
}

void ExteriorPopBase::ClickedItem() {
  // Highlighting goes by selectedGroup, not by a fixed group, so a sub tab's handler relies on its
  // own group being the selected one. The same holds for the handlers below.
  SubButton(selectedInFields, selectedGroup, 0);
  BuildItems();
}

void ExteriorPopBase::ClickedBtnField() {
  SubButton(selectedInFields, selectedGroup, 1);
  BuildList(DBManager::Instance().GetHomeTileList("FieldBot"), "CallbackClickedHomeField");
}

void ExteriorPopBase::ClickedBtnWall() {
  SubButton(selectedInFields, selectedGroup, 2);
  BuildList(DBManager::Instance().GetHomeWallList(), "CallbackClickedHomeWall");
}

void ExteriorPopBase::ClickedBtnGate() {
  SubButton(selectedInFields, selectedGroup, 3);
  BuildHouses("Gate", "CallbackClickedHomeGate");
}

void ExteriorPopBase::ClickedBtnHouse() {
  SubButton(selectedInHouses, selectedGroup, 0);
  BuildHouses("House", "CallbackClickedHomeHouse");
}

void ExteriorPopBase::ClickedBtnRoof() {
  SubButton(selectedInHouses, selectedGroup, 1);
  BuildHouses("Roof", "CallbackClickedHomeRoof");
}

void ExteriorPopBase::ClickedBtnRoofTop() {
  SubButton(selectedInHouses, selectedGroup, 2);
  // The roof top sits among the house tabs, yet its rows are tiles. Its handler must take
  // HomeTileSQLData, unlike those of the house and the roof beside it.
  BuildList(DBManager::Instance().GetHomeTileList("RoofTop"), "CallbackClickedHomeRoofTop");
}

void ExteriorPopBase::ClickedBtnRoom1() {
  SubButton(selectedInRooms, selectedGroup, 0);
  BuildHouses("Room1", "CallbackClickedHomeRoom1");
}

void ExteriorPopBase::ClickedBtnRoom2() {
  SubButton(selectedInRooms, selectedGroup, 1);
  BuildHouses("Room2", "CallbackClickedHomeRoom2");
}

void ExteriorPopBase::ClickedBtnRoom3() {
  SubButton(selectedInRooms, selectedGroup, 2);
  BuildHouses("Room3", "CallbackClickedHomeRoom3");
}

void ExteriorPopBase::ClickedBtnRoom5() {
  SubButton(selectedInRooms, selectedGroup, 3);
  BuildHouses("Room5", "CallbackClickedHomeRoom5");
}

void ExteriorPopBase::ClickedBtnRoom6() {
  SubButton(selectedInRooms, selectedGroup, 4);
  BuildHouses("Room6", "CallbackClickedHomeRoom6");
}

void ExteriorPopBase::Toast(const std::string& text) const {
  // Without a home manager the text is dropped without a sign.
  if (const Ref<HomeSceneManager> home = Home()) home->OpenToast(text, kToastTime, kToastHeight);
}

// The shop.

void ExteriorShopPopSetter::Describe(Type<ExteriorShopPopSetter>& type) {
  using Self = ExteriorShopPopSetter;
  // The tab handlers and fields come from the base. Added here are the answers that the lists
  // send, each with the row type of its list.
  type.Base<ExteriorPopBase>();
  type.Message("CallbackClickedExteriorShopItem", &Self::CallbackClickedExteriorShopItem);
  type.Message("CallbackClickedHomeField", &Self::CallbackClickedHomeField);
  type.Message("CallbackClickedHomeRoofTop", &Self::CallbackClickedHomeRoofTop);
  type.Message("CallbackClickedHomeWall", &Self::CallbackClickedHomeWall);
  type.Message("CallbackClickedHomeHouse", &Self::CallbackClickedHomeHouse);
  // These seven parts share one handler, since each row carries its own HouseGroup. The unary plus
  // turns the lambda, which captures nothing, into a plain function pointer.
  for (const char* part :
       {"CallbackClickedHomeGate", "CallbackClickedHomeRoof", "CallbackClickedHomeRoom1",
        "CallbackClickedHomeRoom2", "CallbackClickedHomeRoom3", "CallbackClickedHomeRoom5",
        "CallbackClickedHomeRoom6"}) {
    type.Message(
        part, +[](Self& self, const HomeHouseData& row) { self.BuyHouse(row); });
  }
}

bool ExteriorShopPopSetter::CanPay(const std::string& cost) const {
  // Coins and costs are texts, compared as numbers. An equal amount is enough: 300 coins pay a
  // cost of 300. The toast is shown here, so a caller simply returns on false.
  if (Utility::CompareStringNumber(BoxManager::Instance().GetCoins(), cost) >= 0) return true;
  Toast(UiText("NeedCoin"));
  return false;
}

// Stops at the first entry that matches. All four refreshes are called because each does nothing
// unless its own kind of record is set, so the caller need not say which kind it sold.
template <class Match>
void ExteriorShopPopSetter::RefreshFirst(Match match) {
  for (const Ref<ExteriorItemSetter>& entry :
       popupParent->GetComponentsInChildren<ExteriorItemSetter>()) {
    if (!match(*entry)) continue;
    entry->RefreshHomeItemCount();
    entry->RefreshHomeTileCount();
    entry->RefreshHomeHouseCount();
    entry->RefreshHomeWallCount();
    return;
  }
}

void ExteriorShopPopSetter::CallbackClickedExteriorShopItem(const HomeItemData& row) {
  if (!Home() || !CanPay(row.Cost)) return;
  BoxManager& box = BoxManager::Instance();
  // A LimitEA of 0 means no limit. With a limit of 3, a player who has 2 may buy another and one
  // who has 3 is refused. The price was tested first, so a player who also lacks the coins is told
  // about those.
  if (row.LimitEA != 0 && box.GetHomeItems_Count(row.ItemID) >= row.LimitEA) {
    return Toast(UiText("ItemLimitEA"));
  }
  box.AddHomeItems(row);
  // The cost is a text, so the minus sign is simply put in front: a cost of "500" is added as
  // "-500".
  box.AddCoins("-" + row.Cost);
  // Comes after the purchase is stored, so that the entry reads the new count.
  RefreshFirst([&](const ExteriorItemSetter& e) { return e.GetHomeItemID() == row.ItemID; });
}

void ExteriorShopPopSetter::BuyTile(const HomeTileSQLData& row) {
  if (!Home() || !CanPay(row.Cost)) return;
  BoxManager& box = BoxManager::Instance();
  // A tile can be held once, so owning it is the whole limit and the row needs no LimitEA. Walls
  // and house parts follow the same rule.
  if (box.IsExistHomeTiles(row.TileType, row.InID)) return Toast(UiText("ItemLimitEA"));
  box.AddHomeTiles(row);
  box.AddCoins("-" + row.Cost);
  RefreshFirst([&](const ExteriorItemSetter& e) {
    return e.GetHomeTileType() == row.TileType && e.GetHomeTileInID() == row.InID;
  });
}

void ExteriorShopPopSetter::CallbackClickedHomeWall(const HomeWallData& row) {
  if (!Home() || !CanPay(row.Cost)) return;
  BoxManager& box = BoxManager::Instance();
  if (box.IsExistHomeWalls(row.WallID)) return Toast(UiText("ItemLimitEA"));
  box.AddHomeWalls(row);
  box.AddCoins("-" + row.Cost);
  RefreshFirst([&](const ExteriorItemSetter& e) { return e.GetHomeWallID() == row.WallID; });
}

void ExteriorShopPopSetter::BuyHouse(const HomeHouseData& row) {
  if (!Home() || !CanPay(row.Cost)) return;
  BoxManager& box = BoxManager::Instance();
  if (box.IsExistHomeHouses(row.HouseGroup, row.InID)) return Toast(UiText("ItemLimitEA"));
  box.AddHomeHouses(row);
  box.AddCoins("-" + row.Cost);
  // Both parts of the key are compared, as in the ownership test above, so that an entry agreeing
  // in only one of them is not taken for the one sold.
  RefreshFirst([&](const ExteriorItemSetter& e) {
    return e.GetHomeHouseGroup() == row.HouseGroup && e.GetHomeHouseInID() == row.InID;
  });
}

// The placement popup.

void ExteriorPopSetter::Describe(Type<ExteriorPopSetter>& type) {
  using Self = ExteriorPopSetter;
  type.Base<ExteriorPopBase>();
  type.Message("CallbackClickedHomeItem", &Self::CallbackClickedHomeItem);
  type.Message("CallbackClickedHomeField", &Self::CallbackClickedHomeField);
  // The walls, roof tops and house parts can be listed here too, but a click on one changes
  // nothing and leaves the popup open; Ignore writes a line in debug mode.
  type.Message(
      "CallbackClickedHomeWall", +[](Self& self, const HomeWallData&) { self.Ignore("Wall"); });
  type.Message(
      "CallbackClickedHomeRoofTop",
      +[](Self& self, const HomeTileSQLData&) { self.Ignore("RoofTop"); });
  for (const char* part :
       {"CallbackClickedHomeGate", "CallbackClickedHomeHouse", "CallbackClickedHomeRoof",
        "CallbackClickedHomeRoom1", "CallbackClickedHomeRoom2", "CallbackClickedHomeRoom3",
        "CallbackClickedHomeRoom5", "CallbackClickedHomeRoom6"}) {
    type.Message(
        part, +[](Self& self, const HomeHouseData& row) { self.Ignore(row.HouseGroup); });
  }
}

void ExteriorPopSetter::Ignore(const std::string& what) {
  if (Global.isDebug) DebugLog("---ExteriorPop ignores {}", what);
}

// Creates a piece in the home from an owned item. The popup closes only after the piece exists:
// with none usable, or when CreateHomeItem gives nothing, it stays open and the player can choose
// again.
void ExteriorPopSetter::CallbackClickedHomeItem(const HomeItemData& row) {
  const Ref<HomeSceneManager> home = Home();
  if (!home) return;
  if (BoxManager::Instance().GetHomeItems_UsableCount(row.ItemID) == 0) {
    return Toast(UiText("NotExistItem"));
  }
  // The new piece appears over the cell under the popup. A roof cell's numbers count from the
  // roof's origin, so its place on the field is taken from there; its grid stays unknown until
  // the first snap.
  // Away from both grids it is the nearest field cell where it fits, so the piece never starts
  // where the player cannot see it.
  const Ref<HomeTileObj> cell = GetMatchedMapTile(transform().position());
  const TilePoint at = cell ? cell->GetTilePos()
                            : home->NearestFieldCell(transform().position(), row.TileW, row.TileH);
  const Ref<HomeItemObj> made = home->CreateHomeItem(row.ItemID, row.Prefab, -1, at.x, at.y,
                                                     row.TileW, row.TileH, row.Cost, true, true);
  if (!made) return;
  // Type 1 is the roof's grid. A piece over roof cell (2, 1) is first created by those numbers
  // with no grid named, then moved by the roof's origin to lie over the cell that was found.
  if (cell && cell->GetTileType() == 1) {
    made->transform().anchoredPosition += home->GetRoofZeroPosition();
  }
  // Has to follow the shift above, or the view would be brought to the place the piece has just
  // left.
  home->BringIntoView(made->transform().position());
  GetComponent<UI_PopupBehaviour>()->ClosePopup();
}

void ExteriorPopSetter::CallbackClickedHomeField(const HomeTileSQLData& row) {
  if (!Home()) return;
  // An owned tile closes the popup; otherwise it stays open under the toast.
  if (BoxManager::Instance().IsExistHomeTiles(row.TileType, row.InID)) {
    GetComponent<UI_PopupBehaviour>()->ClosePopup();
    return;
  }
  Toast("아이템이 없습니다");
}

}  // namespace ww
