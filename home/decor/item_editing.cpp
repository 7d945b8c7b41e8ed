// How a decoration is moved: a long press lifts it into edit mode, the finger carries it, a release
// snaps it to the grid, and done or delete ends the edit.
#include <algorithm>
#include <cmath>

#include "base/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/input/input.h"
#include "engine/templates/templates.h"
#include "engine/ui/graphic.h"
#include "home/home_scene_manager.h"
#include "home/zoom/pinch.h"

namespace ww {
namespace {

using Manager = HomeSceneManager;

constexpr float kCheckGap = 0.1f;
constexpr Color kAreaIdle{1, 1, 1, 0.5f}, kAreaLost{1, 0, 0, 0.7f};
// A piece carried into the band along the top or bottom of the view takes the view along, up to
// this many pixels a second at the very edge.
constexpr float kEdgeBand = 240, kCarrySpeed = 2000;

Manager& Home() { return *HomeManager(); }

Ref<PinchableScrollRect> Map() {
  const Ref<HomeSceneManager> home = HomeManager();
  return home && home->mapList ? home->mapList->GetComponent<PinchableScrollRect>() : nullptr;
}

bool Blocked() { return Home().IsScreenBlocked(); }

// Which corner of the footprint a cell is: 0 its origin, 1 the far one, 2 the far end of the first
// row, 3 the start of the last; -1 none.
int CornerOf(TilePoint cell, int w, int h) {
  if (cell == TilePoint{0, 0}) return 0;
  if (cell == TilePoint{w - 1, h - 1}) return 1;
  if (cell == TilePoint{w - 1, 0}) return 2;
  if (cell == TilePoint{0, h - 1}) return 3;
  return -1;
}

// The cell of one grid under a point, by undoing the cell formula: the cells tile each row without
// gaps, so the nearest one is the one a touch would hit, and no pick over two thousand cells is
// needed.
Ref<HomeTileObj> CellAt(Manager& home, const Object& origin, int tileType, Vec2 position) {
  const Vec2 local = origin.transform().toWorld().Inverse() * position;
  const int y = static_cast<int>(std::lround(local.y / Manager::TILE_GAP_Y));
  const int x =
      static_cast<int>(std::lround((local.x - Manager::TILE_LINEGAP_X * y) / Manager::TILE_GAP_X));
  if (home.IsOnMapTile(tileType, {x, y}) &&
      !home.mapTiles.at(std::to_string(tileType))
           .ContainsKey(std::to_string(x), std::to_string(y))) {
    return nullptr;
  }
  const Ref<Object> cell = home.MapTile(tileType, x, y).tile;
  return cell ? cell->GetComponent<HomeTileObj>() : nullptr;
}

}  // namespace

Ref<HomeTileObj> GetMatchedMapTile(Vec2 position) {
  Manager& home = Home();
  if (home.mapTiles.empty()) return nullptr;
  if (home.roofZeroPoint) {
    if (const Ref<HomeTileObj> roof = CellAt(home, *home.roofZeroPoint, 1, position)) return roof;
  }
  return home.fieldTiles ? CellAt(home, *home.fieldTiles, 0, position) : nullptr;
}

void HomeItemObj::OnPress(const PointerEvent& event) {
  isClicked = false;
  if (Blocked()) return;
  checkPos = event.position;
  isChecking = true;
  startTime = Time::Now();
  clickedPos = transform().position();
  offsetPos = clickedPos - event.position;
  isClicked = true;
}

void HomeItemObj::OnUpdate() {
  if (isEditMode) {
    CarryViewAlong();
    return;
  }
  if (!isChecking || Time::Now() - startTime <= triggerTime) return;
  Manager& home = Home();
  if (home.IsEditMode()) return;  // Another is being edited: this press waits its turn.
  isChecking = false;
  if (IsFixture()) return;
  lastTilePoint = tilePoint;
  SetEditMode(true);
  home.RemoveHomeItemChart(itemID, lastTileType, tilePoint.x, tilePoint.y);
  home.SetMapTile(lastTileType, tilePoint.x, tilePoint.y, tileW, tileH, -1);
  object().SetParent(&*home.GetFieldZeroPoint(), true);
  object().SetSiblingIndex(home.GetFieldZeroPoint()->childCount() - 1);
}

// The home is taller than the screen, so a piece goes from one floor to the other by being held
// near the edge until the view has come along.
void HomeItemObj::CarryViewAlong() {
  const Ref<PinchableScrollRect> map = Map();
  if (!isClicked || !map || !map->content || map->IsPinching() || Blocked()) return;
  const Rect view = map->transform().WorldBounds();
  const float range = map->content->transform().WorldBounds().size().y - view.size().y;
  if (range <= 0) return;
  const Vec2 pointer = Input::PointerPosition();
  const float push = std::clamp((pointer.y - (view.max.y - kEdgeBand)) / kEdgeBand, 0.0f, 1.0f) -
                     std::clamp((view.min.y + kEdgeBand - pointer.y) / kEdgeBand, 0.0f, 1.0f);
  if (push == 0) return;
  const float along = push * kCarrySpeed * Time::Delta() / range;
  map->SetNormalizedY(std::clamp(map->normalizedPosition().y + along, 0.0f, 1.0f));
  transform().SetPosition(pointer + offsetPos);
}

void HomeItemObj::OnBeginDrag(const PointerEvent& event) {
  if (Blocked() || isEditMode) return;
  if (const Ref<PinchableScrollRect> map = Map()) map->OnBeginDrag(event);
}

void HomeItemObj::OnDrag(const PointerEvent& event) {
  if (Blocked()) return;
  if (isEditMode) {
    transform().SetPosition(event.position + offsetPos);
    return;
  }
  if (const Ref<PinchableScrollRect> map = Map()) map->OnDrag(event);
  if (isChecking && glm::distance(event.position, checkPos) > triggerRange) isChecking = false;
}

void HomeItemObj::OnEndDrag(const PointerEvent& event) {
  if (Blocked() || isEditMode) return;
  if (const Ref<PinchableScrollRect> map = Map()) map->OnEndDrag(event);
}

void HomeItemObj::OnRelease(const PointerEvent&) {
  isClicked = false;
  isChecking = false;
  if (Blocked() || IsFixture()) return;
  SnapToGrid();
}

std::optional<HomeItemObj::Snap> HomeItemObj::FindSnap() const {
  for (const Ref<Object>& cell : tiles) {
    if (!cell) continue;
    const TilePoint offset = cell->GetComponent<HomeAreaTileObj>()->GetTilePos();
    const int corner = CornerOf(offset, tileW, tileH);
    if (corner < 0) continue;
    const Vec2 at = cell->transform().position();
    const Ref<HomeTileObj> hit = GetMatchedMapTile(at);
    if (!hit) continue;
    if (hit->GetTileType() == -1) return std::nullopt;
    TilePoint origin = hit->GetTilePos();
    if (corner == 1 || corner == 2) origin.x -= tileW - 1;
    if (corner == 1 || corner == 3) origin.y -= tileH - 1;
    // Past half a step, the drop counts for the next cell.
    const Vec2 half = Home().GetDefaultTileSize() * 0.5f;
    const Vec2 cellAt = hit->transform().position();
    if (at.x > cellAt.x + half.x) ++origin.x;
    if (at.y > cellAt.y + half.y) ++origin.y;
    return Snap{hit->GetTileType(), origin};
  }
  return std::nullopt;
}

void HomeItemObj::SnapToGrid() {
  if (const std::optional<Snap> snap = FindSnap()) {
    lastTileType = snap->tileType;
    lastTilePoint = snap->origin;
  }
  if (isEditMode) PlaceAt(lastTileType, lastTilePoint);
}

void HomeItemObj::PlaceAt(int tileType, TilePoint cell) {
  Manager& home = Home();
  object().SetParent(&*home.GetFieldZeroPoint(), false);
  const Vec2 at = Manager::CellPosition(cell.x, cell.y);
  transform().anchoredPosition = tileType == 1 ? home.GetRoofZeroPosition() + at : at;
}

void HomeItemObj::SetEditMode(bool isOn) {
  isEditMode = isOn;
  const Ref<CanvasGroup> group = itemRoot ? itemRoot->GetComponent<CanvasGroup>() : nullptr;
  coCheckArea.Stop();
  if (isOn) {
    Home().SetEditModeObj(&object());
    if (group) group->alpha = 0.8f;
    tiles.clear();
    if (itemRoot) {
      for (int y = 0; y < tileH; ++y) {
        for (int x = 0; x < tileW; ++x) CreateMyArea(x, y);
      }
    }
    coCheckArea = StartRoutine(CheckArea());
    if (myImage) CreateHomeItemUIGroup();
    return;
  }
  if (group) group->alpha = 1;
  if (itemUI) itemUI->Destroy();
  itemUI = nullptr;
  for (const Ref<Object>& cell : tiles) {
    if (cell) cell->Destroy();
  }
  tiles.clear();
}

void HomeItemObj::CreateMyArea(int x, int y) {
  const Ref<Object> cell =
      Instantiate(*Utility::GetPrefabs("Home/Object/HomeAreaTile"), &*itemRoot);
  cell->transform().scale = Vec2(1);
  cell->SetName(fmt::format("Area{}_{}", x, y));
  const Ref<HomeAreaTileObj> area = cell->GetComponent<HomeAreaTileObj>();
  area->Init(x, y);
  cell->transform().anchoredPosition = Manager::CellPosition(x, y);
  cell->SetAsFirstSibling();
  area->SetColor(kAreaIdle);
  tiles.push_back(cell);
}

void HomeItemObj::CreateHomeItemUIGroup() {
  const Ref<Object> made =
      Instantiate(*Utility::GetPrefabs("Home/Object/HomeItemUIGroup"), &object());
  made->transform().scale = Vec2(1);
  made->SetName("HomeItemUIGroup");
  const Ref<HomeItemUIGroup> buttons = made->GetComponent<HomeItemUIGroup>();
  buttons->Init(&object(), "CallbackHomeItemUIGroup");
  buttons->SetUI(myImage->transform().size());
  made->transform().anchoredPosition = myImage->transform().anchoredPosition;
  itemUI = made;
}

Routine HomeItemObj::CheckArea() {
  co_await Seconds(kCheckGap);
  Manager& home = Home();
  while (isEditMode) {
    const std::optional<Snap> snap = FindSnap();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
      if (!tiles[k]) continue;
      const Ref<HomeAreaTileObj> area = tiles[k]->GetComponent<HomeAreaTileObj>();
      if (!snap) {
        area->SetColor(kAreaLost);
        continue;
      }
      const TilePoint at = area->GetTilePos();
      const bool blocked =
          home.IsOnMapTile(snap->tileType, {snap->origin.x + at.x, snap->origin.y + at.y});
      const float alpha = k % 2 == 0 ? 0.75f : 0.4f;
      area->SetColor(blocked ? Color{1, 0, 0, alpha} : Color{0, 1, 0, alpha});
    }
    co_await Seconds(kCheckGap);
  }
}

void HomeItemObj::CallbackHomeItemUIGroup(const std::string& text) {
  if (text == "done") {
    Done();
  } else {
    Delete();
  }
}

void HomeItemObj::Done() {
  Manager& home = Home();
  if (!home.IsBuildableMapTile(lastTileType, lastTilePoint.x, lastTilePoint.y, tileW, tileH)) {
    home.OpenToast(UiText("BuildCaution"), 1.6f, -500);
    return;
  }
  SetEditMode(false);
  home.RemoveEditModeObj();
  home.SetMapTile(lastTileType, lastTilePoint.x, lastTilePoint.y, tileW, tileH, itemID);
  BoxManager& box = BoxManager::Instance();
  if (isNew) {
    box.UpdateHomeItems_New(itemID, lastTileType, lastTilePoint.x, lastTilePoint.y, 1);
  } else {
    box.UpdateHomeItems_Point(itemID, savedTileType, tilePoint.x, tilePoint.y, lastTileType,
                              lastTilePoint.x, lastTilePoint.y, 1);
  }
  isNew = false;
  savedTileType = lastTileType;
  tilePoint = lastTilePoint;
  const bool onRoof = lastTileType != 0;
  Object& parent = onRoof ? *home.GetRoofZeroPoint() : *home.GetFieldZeroPoint();
  object().SetParent(&parent, true);

  // It is the last child now. It is drawn just in front of the piece behind it, or where the
  // start-up build puts the first piece: after the left wall on the field, after the last cell on
  // the roof.
  const std::optional<HomeItems> behind =
      box.GetHomeItems_LastLowPointItem(lastTileType, tilePoint.x, tilePoint.y);
  if (behind) {
    if (const Ref<Object> other =
            home.GetHomeItemChart(behind->ItemID, behind->TileType, behind->TileX, behind->TileY)) {
      if (other->parent() == &parent) {
        object().SetSiblingIndex(other->siblingIndex() + 1);
      }
    }
  } else {
    int index = 0;
    if (onRoof) {
      for (const auto& child : parent.children()) {
        if (child->GetComponent<HomeTileObj>()) index = child->siblingIndex() + 1;
      }
    } else if (const Ref<Object> left = home.GetHomeItemChart(Manager::WALL_LEFT_ID, 0, -1, -1)) {
      index = left->siblingIndex() + 1;
    }
    object().SetSiblingIndex(index);
  }
  home.AddHomeItemChart(Manager::ItemKey(itemID, lastTileType, tilePoint.x, tilePoint.y),
                        &object());
}

void HomeItemObj::Delete() {
  coCheckArea.Stop();
  if (!isNew) {
    BoxManager::Instance().UpdateHomeItems_Point(itemID, savedTileType, tilePoint.x, tilePoint.y,
                                                 -1, -1, -1, 0);
  }
  Home().RemoveEditModeObj();
  object().Destroy();
}

void HomeItemObj::OnDestroy() {
  coCheckArea.Stop();
  tiles.clear();
  itemUI = nullptr;
}

}  // namespace ww
