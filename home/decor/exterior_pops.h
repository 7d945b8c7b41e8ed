// The exterior shop, which sells decorations, tiles, wall sets and parts of the house for coins,
// and the placement popup, which takes a stored decoration out onto the grid. Both have the same
// three tabs with their rows of sub-buttons, each filling one list from the catalogue.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/popups/popup.h"
#include "data/records/home_definitions.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {

// One entry of a list: a thumbnail, its price and how many are held.
class ExteriorItemSetter : public Component {
 public:
  // The Refs here are shared by every kind of entry; what differs is which of the optional rows
  // below is filled.
  Ref<Image> imgItem;
  Ref<Label> txtCost, txtEA;
  Ref<Object> target;
  std::string stringMethod;
  // Four separate optionals rather than one variant, so a reader must test the one it needs; all
  // start empty.
  std::optional<HomeItemData> homeItem;
  std::optional<HomeTileSQLData> homeTile;
  std::optional<HomeHouseData> homeHouse;
  std::optional<HomeWallData> homeWall;

  static void Describe(Type<ExteriorItemSetter>& type);

  // Takes the method name by value and moves it in, so a temporary costs no extra copy.
  void Init(Object* to, std::string method) {
    target = to;
    stringMethod = std::move(method);
  }
  void SetHomeItem(const HomeItemData& row);
  void SetHomeTile(const HomeTileSQLData& row);
  void SetHomeHouse(const HomeHouseData& row);
  void SetHomeWall(const HomeWallData& row);
  void RefreshHomeItemCount();
  void RefreshHomeTileCount();
  void RefreshHomeHouseCount();
  void RefreshHomeWallCount();
  void ClickedExteriorItem();
  // The getters test their optional first, so they can be asked of an entry of another kind: one
  // holding only a tile gives item id 0.
  int GetHomeItemID() const { return homeItem ? homeItem->ItemID : 0; }
  std::string GetHomeTileType() const { return homeTile ? homeTile->TileType : ""; }
  int GetHomeTileInID() const { return homeTile ? homeTile->InID : 0; }
  std::string GetHomeHouseGroup() const { return homeHouse ? homeHouse->HouseGroup : ""; }
  int GetHomeHouseInID() const { return homeHouse ? homeHouse->InID : 0; }
  // Falls back to 1, where the other id getters fall back to 0, so the result alone does not tell
  // wall 1 from an entry without a wall row.
  int GetHomeWallID() const { return homeWall ? homeWall->WallID : 1; }

  void OnDestroy() override;

 private:
  // Gets only the thumbnail and the cost text; the held count has its own Refresh method for each
  // kind of row.
  void Show(const std::string& thumb, const std::string& cost);
};

class ExteriorShopPopItemSetter final : public ExteriorItemSetter {
 public:
  static void Describe(Type<ExteriorShopPopItemSetter>& type) { type.Base<ExteriorItemSetter>(); }
};

class ExteriorPopItemSetter final : public ExteriorItemSetter {
 public:
  static void Describe(Type<ExteriorPopItemSetter>& type) { type.Base<ExteriorItemSetter>(); }
};

// What the two popups share: the tabs, the sub-buttons and the lists.
class ExteriorPopBase : public PopSetter {
 public:
  Ref<Object> popupParent;
  Ref<Object> prefItem;
  Ref<Label> title;
  Ref<Object> viewPort;
  std::vector<Ref<Object>> imgTabsOn, imgTabsOff;
  std::vector<Ref<Label>> txtTabs;
  Ref<Object> groupFields, groupHouses, groupRooms;
  std::vector<Ref<Object>> imgGroupFieldsOn, imgGroupFieldsOff;
  std::vector<Ref<Label>> txtGroupFields;
  std::vector<Ref<Object>> imgGroupHousesOn, imgGroupHousesOff;
  std::vector<Ref<Label>> txtGroupHouses;
  std::vector<Ref<Object>> imgGroupRoomsOn, imgGroupRoomsOff;
  std::vector<Ref<Label>> txtGroupRooms;
  Ref<Object> target;
  Color focusColor = Color::Rgb(0x360000);
  Color unfocusColor = Color::Rgb(0xEDE4D4);
  // The tab and the choice inside each tab are kept apart, so a choice under one tab need not
  // overwrite that of another.
  int selectedGroup = 0;
  int selectedInFields = 0, selectedInHouses = 0, selectedInRooms = 0;

  static void Describe(Type<ExteriorPopBase>& type);

  void Init(Object* to);
  void ClickedBtnFields();
  void ClickedBtnHouses();
  void ClickedBtnRooms();
  void ClickedItem();
  void ClickedBtnField();
  void ClickedBtnWall();
  void ClickedBtnGate();
  void ClickedBtnHouse();
  void ClickedBtnRoof();
  void ClickedBtnRoofTop();
  // The room numbers skip 4: room 5 is the fourth handler, index 3 when counted from 0, so number
  // minus one is not its place in the row.
  void ClickedBtnRoom1();
  void ClickedBtnRoom2();
  void ClickedBtnRoom3();
  void ClickedBtnRoom5();
  void ClickedBtnRoom6();
  void SetGroupUI(int group);
  // The index needs the group beside it, since index 0 exists under each tab.
  void SetInGroupUI(int group, int index);

  void OnDestroy() override { target = nullptr; }

 protected:
  virtual std::string Title() const = 0;
  // Text equal to the name of a callback declared in the subclass; rename the two together.
  virtual const char* ItemAnswer() const = 0;
  // The home's manager when the popup answers it, else none.
  Ref<class HomeSceneManager> Home() const;
  // Only declared here, so a source that uses it needs the definition in view or an explicit
  // instantiation.
  template <class Row>
  void BuildList(const std::vector<Row>& rows, const char* answer);
  void BuildItems();
  void BuildHouses(const char* group, const char* answer);
  // The field comes by reference, so one function can serve all three selectedIn members.
  void SubButton(int& field, int group, int index);
  void Toast(const std::string& text) const;
};

class ExteriorShopPopSetter final : public ExteriorPopBase {
 public:
  static void Describe(Type<ExteriorShopPopSetter>& type);

  void CallbackClickedExteriorShopItem(const HomeItemData& row);
  // Field and roof top share BuyTile, so what tells them apart there has to come from the row,
  // such as its TileType.
  void CallbackClickedHomeField(const HomeTileSQLData& row) { BuyTile(row); }
  void CallbackClickedHomeRoofTop(const HomeTileSQLData& row) { BuyTile(row); }
  void CallbackClickedHomeWall(const HomeWallData& row);
  void CallbackClickedHomeHouse(const HomeHouseData& row) { BuyHouse(row); }

 private:
  std::string Title() const override { return "배경상점"; }
  const char* ItemAnswer() const override { return "CallbackClickedExteriorShopItem"; }
  bool CanPay(const std::string& cost) const;
  void BuyTile(const HomeTileSQLData& row);
  void BuyHouse(const HomeHouseData& row);
  template <class Match>
  void RefreshFirst(Match match);
};

// Unlike the shop, this popup declares no callback for roof top, wall or house rows.
class ExteriorPopSetter final : public ExteriorPopBase {
 public:
  static void Describe(Type<ExteriorPopSetter>& type);

  // A piece created with isNew set is first stored by HomeItemObj::Done; its Delete writes nothing
  // to the box.
  void CallbackClickedHomeItem(const HomeItemData& row);
  void CallbackClickedHomeField(const HomeTileSQLData& row);
  void Ignore(const std::string& what);

 private:
  std::string Title() const override { return "배경설치"; }
  const char* ItemAnswer() const override { return "CallbackClickedHomeItem"; }
};

}  // namespace ww
