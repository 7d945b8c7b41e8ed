// The decoration grid: its cells, the house, the walls and the decorations, built from the save in
// drawing order, and the rules of where a decoration may stand.
#include <algorithm>
#include <limits>

#include "app/sound/sound_manager.h"
#include "base/debug_log.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "engine/ui/graphic.h"
#include "home/decor/exterior_pops.h"
#include "home/home_scene_manager.h"
#include "home/zoom/pinch.h"

namespace ww {
namespace {

using Self = HomeSceneManager;

// Half-transparent tints for checking the grid by eye; nothing here uses them unless
// Global.isTestMapTile is on.
constexpr Color kTestField = Color::Rgb(0x3b6fd6, 0.5f), kTestRoof = Color::Rgb(0xe8c53a, 0.5f),
                kTestTaken = Color::Rgb(0x38d6d6, 0.5f), kTestFree = Color{1, 1, 1, 0.5f};

// mapTiles is keyed by text at each level: the grid, then x, then y.
std::string Key(int n) { return std::to_string(n); }

// Throws when the template is absent, which ends the whole build. CreateSavedItem therefore looks
// the template up before it lets a saved row get this far.
Ref<Object> Spawn(const std::string& name, Object* parent) {
  const Ref<Object> original = Utility::GetPrefabs("Home/Object/" + name);
  if (!original) throw Error("the home has no template Home/Object/{}", name);
  const Ref<Object> made = Instantiate(*original, parent);
  made->transform().scale = Vec2(1);
  made->SetName(name);
  return made;
}

// The roof is a rectangle with one corner cut out, where x is above ROOF_EMPTY_X and y is below
// ROOF_EMPTY_Y. Both bounds are strict: column ROOF_EMPTY_X and row ROOF_EMPTY_Y still belong to
// the roof.
bool OnRoof(int x, int y) {
  return x >= 0 && x < Self::ROOF_TILE_W && y >= 0 && y < Self::ROOF_TILE_H &&
         !(x > Self::ROOF_EMPTY_X && y < Self::ROOF_EMPTY_Y);
}

bool OnField(int x, int y) {
  return x >= 0 && x < Self::MAP_TILE_W && y >= 0 && y < Self::MAP_TILE_H;
}

// A save made without the decoration, or before it was switched on, lacks its tables.
void CreateMissingTables() {
  BoxManager& box = BoxManager::Instance();
  for (const auto create :
       {&BoxManager::TryCreateTable_HomeItems, &BoxManager::TryCreateTable_HomeTiles,
        &BoxManager::TryCreateTable_HomeHouses, &BoxManager::TryCreateTable_HomeWalls}) {
    // Anything but Failed is accepted, so a table that is already there does not stop the scene.
    if ((box.*create)() == TableCreation::Failed)
      throw Error("a table of the decoration was not made");
  }
  if (Global.isUseCoin && box.TryCreateTable_Coins() == TableCreation::Failed) {
    throw Error("the table of coins was not made");
  }
}

}  // namespace

// The place is part of the key, so two copies of one item stay apart. Item 7 on the field at 11,25
// is "7_0_11_25"; a piece that moves has to leave the chart under its old place and enter it under
// the new one.
std::string HomeSceneManager::ItemKey(int itemId, int tileType, int x, int y) {
  return fmt::format("{}_{}_{}_{}", itemId, tileType, x, y);
}

// The order matters twice over. Siblings made later are drawn over earlier ones, so the walls are
// split around the field pieces. The roof cells and roof pieces hang on a point that comes with
// the house, so they have to wait for it.
void HomeSceneManager::BuildDecorGrid() {
  CreateMissingTables();
  BoxManager& box = BoxManager::Instance();
  if (mapTiles.empty()) {
    // Naming a key creates its empty grid, so that MapTile, which looks grids up with at(), finds
    // both of them.
    mapTiles["0"];
    mapTiles["1"];
  }
  for (int x = 0; x < MAP_TILE_W; ++x) {
    for (int y = MAP_TILE_H - 1; y >= 0; --y) CreateHomeTileObj(&*fieldTiles, 0, x, y);
  }
  // A save without a house gets one at 11,25 on the field. The loop over the rows below needs it:
  // the roof point comes from no other row.
  if (!box.IsExistHomeItems(HOME_ID)) {
    box.AddAndSetHomeItems(
        {.ItemID = HOME_ID, .Prefab = "Home/Object/HomeItem_House", .Cost = "0", .LimitEA = 1}, 0,
        11, 25);
  }
  const HomeWalls walls = box.GetHomeWalls_Used();
  // A WallID of 0 stands for no walls in use.
  const bool hasWalls = walls.WallID != 0;
  if (hasWalls) {
    CreateHomeItem_Wall(WALL_BACK_ID, walls.PrefBack, -1, 40);
    CreateHomeItem_Wall(WALL_LEFT_ID, walls.PrefLeft, -1, -1);
  }
  for (const HomeItems& row : box.GetHomeItems_List(0)) {
    if (row.ItemID == HOME_ID) {
      // The house stands at its own place, whatever a spoilt row says.
      const bool fits = OnField(row.TileX, row.TileY) && OnField(row.TileX + 30, row.TileY + 14);
      // The house covers 31 by 15 cells, and the field is a plain rectangle, so testing two
      // opposite corners is enough. If either is off, both coordinates fall back together: 11,25
      // puts the far corner at 41,39.
      roofZeroPoint =
          CreateHomeItem_House(row.ItemID, fits ? row.TileX : 11, fits ? row.TileY : 25);
    } else {
      CreateSavedItem(row);
    }
  }
  if (hasWalls) {
    CreateHomeItem_Wall(WALL_RIGHT_ID, walls.PrefRight, 50, -1);
    CreateHomeItem_Wall(WALL_FRONT_ID, walls.PrefFront, -1, -1);
  }
  if (!roofZeroPoint) throw Error("the house is not on the field");
  for (int x = 0; x < ROOF_TILE_W; ++x) {
    for (int y = ROOF_TILE_H - 1; y >= 0; --y) {
      // The cut corner gets no cells at all, which is why IsOnMapTile asks OnRoof before it looks
      // a cell up.
      if (OnRoof(x, y)) CreateHomeTileObj(&*roofZeroPoint, 1, x, y);
    }
  }
  for (const HomeItems& row : box.GetHomeItems_List(1)) CreateSavedItem(row);
}

// A row that a spoilt save left off its grid, or that names a piece the game no longer has, is
// passed over so that the rest of the home is built; the row itself is kept.
void HomeSceneManager::CreateSavedItem(const HomeItems& row) {
  // Each cell the piece would cover is tested, because SetMapTile writes them later without a
  // check of its own. A width or height of 0 counts as 1 here, so at least the cell at TileX,
  // TileY has to be on the grid.
  bool isOnGrid = row.TileType == 0 || row.TileType == 1;
  for (int i = 0; i < std::max(row.TileH, 1) && isOnGrid; ++i) {
    for (int j = 0; j < std::max(row.TileW, 1) && isOnGrid; ++j) {
      const int x = row.TileX + j, y = row.TileY + i;
      isOnGrid = row.TileType == 0 ? OnField(x, y) : OnRoof(x, y);
    }
  }
  if (!isOnGrid || !Utility::GetPrefabs("Home/Object/" + row.Prefab)) {
    Log("the home passes over the piece {} at {},{} of grid {}", row.Prefab, row.TileX, row.TileY,
        row.TileType);
    return;
  }
  // Neither in edit mode nor new, so the piece takes its cells and enters the chart at once.
  CreateHomeItem(row.ItemID, row.Prefab, row.TileType, row.TileX, row.TileY, row.TileW, row.TileH,
                 row.Cost, false, false);
}

// Makes one cell and files it in mapTiles under its grid and place. Init gives the cell its own
// coordinates as well, and NearestFieldCell reads them back from there.
void HomeSceneManager::CreateHomeTileObj(Object* parent, int tileType, int x, int y) {
  const Ref<Object> cell = Instantiate(*prefFiledTileObj, parent);
  cell->transform().scale = Vec2(1);
  cell->SetName(fmt::format("Tile{}_{}_{}", tileType, x, y));
  const Ref<HomeTileObj> tile = cell->GetComponent<HomeTileObj>();
  tile->Init(tileType, x, y);
  cell->transform().anchoredPosition = CellPosition(x, y);
  // Cells are found by their place, not by touch, so unless the grid is being looked at they are
  // left out of every frame's walk over the picture.
  cell->SetActive(Global.isTestMapTile);
  // Tinting the cells with an even sum gives a checkerboard: 0,0 and 1,1 are coloured, 0,1 is not.
  if (Global.isTestMapTile && (x + y) % 2 == 0) {
    const Color c = tileType == 0 ? kTestField : kTestRoof;
    tile->SetColor(c.r, c.g, c.b, c.a);
  }
  mapTiles[Key(tileType)].Add(Key(x), Key(y), HomeTileData{.tile = cell});
}

// A wall is charted on grid 0 but marks no cells, so it does not stand in the way of a piece. Its
// place may lie off the grid, as -1 does, since it goes to CellPosition and the key and not to
// MapTile.
void HomeSceneManager::CreateHomeItem_Wall(int itemId, const std::string& name, int x, int y) {
  const Ref<Object> wall = Spawn(name, &*fieldZeroPoint);
  const Ref<HomeItemObj> item = wall->GetComponent<HomeItemObj>();
  item->Init(itemId, 0, x, y, false);
  item->SetEditMode(false);
  wall->transform().anchoredPosition = CellPosition(x, y);
  AddHomeItemChart(ItemKey(itemId, 0, x, y), &*wall);
  if (Global.isDebug) DebugLog("CreateHomeItem_Wall item_id = {} {} {} {}", itemId, name, x, y);
}

// Places the house, marks its cells as taken and returns the point that the roof grid is built on.
// The coordinates must already fit the field.
Ref<Object> HomeSceneManager::CreateHomeItem_House(int itemId, int x, int y) {
  const Ref<Object> made = Spawn("HomeItem_House", &*fieldZeroPoint);
  made->SetName("House");
  const Ref<HomeItemObj> item = made->GetComponent<HomeItemObj>();
  item->Init(itemId, 0, x, y, false);
  item->SetEditMode(false);
  made->transform().anchoredPosition = CellPosition(x, y);
  for (int i = 0; i <= 30; ++i) {
    for (int j = 0; j <= 14; ++j) {
      // The footprint is an L: columns 21 to 30 of rows 0 to 4 stay free. With the house at 11,25
      // those are x 32 to 41 and y 25 to 29, 50 of the 465 cells, and decorations may stand there.
      if (i >= 21 && j <= 4) continue;
      HomeTileData& cell = MapTile(0, x + i, y + j);
      cell.isFixed = true;
      cell.onItemID = itemId;
      if (Global.isTestMapTile) {
        cell.tile->GetComponent<HomeTileObj>()->SetColor(kTestTaken.r, kTestTaken.g, kTestTaken.b,
                                                         kTestTaken.a);
      }
    }
  }
  AddHomeItemChart(ItemKey(itemId, 0, x, y), &*made);
  return made->GetComponent<HomeItem_House>()->GetRoofZeroPoint();
}

Ref<HomeItemObj> HomeSceneManager::CreateHomeItem(int itemId, const std::string& name, int tileType,
                                                  int x, int y, int w, int h,
                                                  const std::string& cost, bool isEdit,
                                                  bool isNew) {
  // A new piece hangs on the field whatever its grid. One that is already placed on the roof needs
  // roofZeroPoint, so the house must have been built.
  Object* parent = tileType == 0 || isNew ? &*fieldZeroPoint : &*roofZeroPoint;
  const Ref<Object> made = Spawn(name, parent);
  const Ref<HomeItemObj> item = made->GetComponent<HomeItemObj>();
  item->Init(itemId, tileType, x, y, isNew);
  item->SetArea(w, h);
  item->SetCost(cost);
  item->SetEditMode(isEdit);
  // A new piece neither takes cells nor enters the chart, so it does not block itself when
  // IsBuildableMapTile is asked about the place under it.
  if (!isNew) {
    SetMapTile(tileType, x, y, w, h, itemId);
    AddHomeItemChart(ItemKey(itemId, tileType, x, y), &*made);
  }
  made->transform().anchoredPosition = CellPosition(x, y);
  return item;
}

// Hands out the stored cell itself, so writes go straight into the grid. The place is not checked
// here; callers have to keep to cells that were made.
HomeTileData& HomeSceneManager::MapTile(int tileType, int x, int y) {
  return mapTiles.at(Key(tileType))(Key(x), Key(y));
}

// Marks the w by h cells that start at x,y and run towards greater x and y. An itemId of -1 gives
// them up again, since IsOnMapTile takes -1 for a free cell.
void HomeSceneManager::SetMapTile(int tileType, int x, int y, int w, int h, int itemId) {
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      HomeTileData& cell = MapTile(tileType, x + j, y + i);
      cell.isFixed = true;
      cell.onItemID = itemId;
      if (!Global.isTestMapTile) continue;
      // Freed cells go back to a checkerboard: 3,4 has an odd sum and turns kTestFree, while 3,5
      // takes the tint of its grid.
      const bool odd = (x + j + y + i) % 2 != 0;
      const Color c = itemId != -1    ? kTestTaken
                      : odd           ? kTestFree
                      : tileType == 0 ? kTestField
                                      : kTestRoof;
      cell.tile->GetComponent<HomeTileObj>()->SetColor(c.r, c.g, c.b, c.a);
    }
  }
}

// True when each covered cell is on the grid and free. With a width or height of 0 there is
// nothing to test, and the answer is true for any grid but -1.
bool HomeSceneManager::IsBuildableMapTile(int tileType, int x, int y, int w, int h) {
  if (Global.isDebug) DebugLog("---tile_type = {} {} {} {} {}", tileType, x, y, w, h);
  if (tileType == -1) return false;
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      if (IsOnMapTile(tileType, {x + j, y + i})) return false;
    }
  }
  return true;
}

// True means that the cell cannot be used: it is taken, off its grid, or on a grid that does not
// exist. The bounds come first so that MapTile is asked just for cells that were made.
bool HomeSceneManager::IsOnMapTile(int tileType, TilePoint cell) {
  if (tileType == 1 && !OnRoof(cell.x, cell.y)) return true;
  if (tileType == 0 && !OnField(cell.x, cell.y)) return true;
  if (tileType != 0 && tileType != 1) return true;
  return MapTile(tileType, cell.x, cell.y).onItemID != -1;
}

bool HomeSceneManager::IsFixedMapTile(int tileType, TilePoint cell) {
  MapTile(tileType, cell.x, cell.y).isFixed = true;
  return true;
}

void HomeSceneManager::AddHomeItemChart(const std::string& key, Object* item) {
  // A second piece under the same key replaces the first in the chart; the earlier object itself
  // is left as it is.
  homeItemChart.insert_or_assign(key, item);
  if (Global.isDebug) DebugLog("---Add homeItemChart c = {}", homeItemChart.size());
}

void HomeSceneManager::RemoveHomeItemChart(int itemId, int tileType, int x, int y) {
  // A key that is not in the chart is passed over in silence.
  if (homeItemChart.erase(ItemKey(itemId, tileType, x, y)) && Global.isDebug) {
    DebugLog("---Remove homeItemChart c = {}", homeItemChart.size());
  }
}

// Gives null when nothing is charted under exactly this item, grid and place.
Ref<Object> HomeSceneManager::GetHomeItemChart(int itemId, int tileType, int x, int y) {
  if (Global.isDebug) DebugLog("---GetHomeItemChart item_id = {} {} {} {}", itemId, tileType, x, y);
  const auto found = homeItemChart.find(ItemKey(itemId, tileType, x, y));
  return found == homeItemChart.end() ? nullptr : found->second;
}

Ref<Object> HomeSceneManager::GetFirstHomeItem() const {
  if (!fieldZeroPoint) return nullptr;
  const Ref<HomeItemObj> first = fieldZeroPoint->GetComponentInChildren<HomeItemObj>();
  return first ? &first->object() : nullptr;
}

// Adds the place of the roof point's parent to the point's own offset. The parent's scale is not
// applied, and roofZeroPoint must be set, which BuildDecorGrid does.
Vec2 HomeSceneManager::GetRoofZeroPosition() const {
  return roofZeroPoint->parent()->transform().anchoredPosition +
         roofZeroPoint->transform().anchoredPosition;
}

// The step from cell 0,0 to cell 1,1 holds the width and the height of one cell. It is taken from
// world positions, so it follows the scale of whatever the cells hang on.
Vec2 HomeSceneManager::GetDefaultTileSize() {
  const Ref<Object> origin = MapTile(0, 0, 0).tile, step = MapTile(0, 1, 1).tile;
  return step->transform().position() - origin->transform().position();
}

// Finds the free spot for a w by h piece whose starting cell is closest to a world position. When
// there is no grid yet, or the piece fits nowhere, the answer is 25,20, which is then not checked
// for being free.
TilePoint HomeSceneManager::NearestFieldCell(Vec2 position, int w, int h) {
  TilePoint nearest{25, 20};
  if (!fieldTiles || !mapTiles.contains("0")) return nearest;
  // CellPosition gives places within fieldTiles, so the world position is brought into the same
  // space before distances are compared.
  const Vec2 local = fieldTiles->transform().toWorld().Inverse() * position;
  float best = std::numeric_limits<float>::max();
  for (const HomeTileData* cell : mapTiles.at("0").Values()) {
    const Ref<HomeTileObj> tile = cell->tile ? cell->tile->GetComponent<HomeTileObj>() : nullptr;
    if (!tile) continue;
    const TilePoint at = tile->GetTilePos();
    bool fits = true;
    // One index walks the whole area row by row: with w at 3, i = 4 is the cell one right and one
    // up in y. If w is 0 the body is not entered, so nothing is divided by it.
    for (int i = 0; i < w * h && fits; ++i) fits = !IsOnMapTile(0, {at.x + i % w, at.y + i / w});
    if (!fits) continue;
    const float distance = glm::distance(CellPosition(at.x, at.y), local);
    // The strict comparison keeps the first of two equally near cells.
    if (distance < best) best = distance, nearest = at;
  }
  return nearest;
}

void HomeSceneManager::BringIntoView(Vec2 position) {
  const Ref<PinchableScrollRect> map =
      mapList ? mapList->GetComponent<PinchableScrollRect>() : nullptr;
  if (!map || !map->content) return;
  const Rect view = map->transform().WorldBounds();
  // A piece near the edge is still hard to take hold of, so the middle part of the view counts.
  const Vec2 margin = view.size() * 0.2f;
  // With a fifth taken off each side, a view 1000 wide leaves a piece alone between 200 and 800.
  if (Rect{view.min + margin, view.max - margin}.Contains(position)) return;
  const Vec2 range = map->content->transform().WorldBounds().size() - view.size();
  Vec2 at = map->normalizedPosition();
  // The normalized position runs from 0 to 1 over the part of the content that exceeds the view.
  // With content 3000 wide and a view of 1000 the range is 2000, so a piece 500 right of the
  // centre adds 0.25.
  const Vec2 off = position - view.centre();
  for (int axis = 0; axis < 2; ++axis) {
    // An axis on which the content does not exceed the view has nowhere to scroll, and is skipped
    // so as not to divide by 0. The clamp stops at the edge of the map.
    if (range[axis] > 0) at[axis] = std::clamp(at[axis] + off[axis] / range[axis], 0.0f, 1.0f);
  }
  // Scrolling that is still under way would carry the map off the place set next.
  map->StopMovement();
  map->SetNormalizedPosition(at);
}

// The shop and the placement popup.

void HomeSceneManager::ClickedHomeShop() {
  PlaySfx(SoundCode::SFX_2);
  CreateExteriorShopPop();
}

void HomeSceneManager::CreateExteriorShopPop() {
  const auto popup = CreatePopup<ExteriorShopPopSetter>(
      Utility::GetPrefabs_HomePopup("ExteriorShopPop"), popupParent);
  popup->object().SetName("ExteriorShopPop");
  popup->transform().SetOffsets(Vec2(0), Vec2(0));
  popup->Init(&object());
  popup->Open();
}

void HomeSceneManager::ClickedExterior() {
  PlaySfx(SoundCode::SFX_2);
  CreateExteriorPop();
}

void HomeSceneManager::CreateExteriorPop() {
  const auto popup =
      CreatePopup<ExteriorPopSetter>(Utility::GetPrefabs_HomePopup("ExteriorPop"), popupParent);
  popup->object().SetName("ExteriorPop");
  popup->transform().SetOffsets(Vec2(0), Vec2(0));
  popup->Init(&object());
  popup->Open();
}

void HomeSceneManager::SetEditImages(float alpha) {
  for (const Ref<Object>& grandma : grandmas) {
    if (!grandma) continue;
    // A figure drawn in parts fades them together by its group.
    const Ref<Object> picture = Utility::FindGameObject(*grandma, "Image");
    if (!picture) continue;
    // The colour is overwritten with white at the given alpha, so a tint set on the picture does
    // not survive this.
    if (const Ref<Graphic> image = picture->GetComponent<Graphic>())
      image->color = Color{1, 1, 1, alpha};
    if (const Ref<CanvasGroup> group = picture->GetComponent<CanvasGroup>()) group->alpha = alpha;
  }
}

// Clears the view for placing a piece: the grandmas turn transparent and both shop buttons go.
// RemoveEditModeObj has to follow, as it brings all of them back.
void HomeSceneManager::SetEditModeObj(Object* item) {
  selectedEditModeObj = item;
  SetEditImages(0);
  homeShop->SetActive(false);
  exterior->SetActive(false);
}

void HomeSceneManager::RemoveEditModeObj() {
  selectedEditModeObj = nullptr;
  SetEditImages(1);
  homeShop->SetActive(true);
  exterior->SetActive(true);
}

}  // namespace ww
