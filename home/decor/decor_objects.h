// What stands on the home's decoration grid: the cells of the field and the roof, the decorations,
// the walls and the house, with the footprint cells and the done and delete buttons of the editor.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/handlers.h"
#include "engine/ui/image.h"

namespace ww {

struct TilePoint {
  int x = 0, y = 0;
  bool operator==(const TilePoint&) const = default;
};

// A map of maps. Reading a pair that is missing throws, as a plain map's lookup does.
template <class K1, class K2, class V>
class DualKeyDictionary {
 public:
  V& operator()(const K1& first, const K2& second) { return outer_.at(first).at(second); }
  void Add(const K1& first, const K2& second, V value) {
    outer_[first].insert_or_assign(second, std::move(value));
  }
  bool ContainsKey(const K1& first, const K2& second) const {
    const auto inner = outer_.find(first);
    return inner != outer_.end() && inner->second.contains(second);
  }
  std::vector<V*> Values() {
    std::vector<V*> all;
    for (auto& [key, inner] : outer_) {
      for (auto& [key2, value] : inner) all.push_back(&value);
    }
    return all;
  }
  std::map<K2, V>& at(const K1& first) { return outer_.at(first); }
  void Clear() { outer_.clear(); }

 private:
  std::map<K1, std::map<K2, V>> outer_;
};

// One cell of a grid.
struct HomeTileData {
  int onItemID = -1;  // -1 while free.
  bool isFixed = false;
  Ref<Object> tile;
};

// On a cell object: its grid and place, which a dragged decoration reads when it snaps.
class HomeTileObj final : public Component {
 public:
  int tileType = 0;
  TilePoint tilePos;

  static void Describe(Type<HomeTileObj>& type);

  void Init(int type, int x, int y) {
    tileType = type;
    tilePos = {x, y};
  }
  int GetTileType() const { return tileType; }
  TilePoint GetTilePos() const { return tilePos; }
  void SetColor(float r, float g, float b, float a);
};

// A cell of a decoration's footprint, coloured by whether it may be placed there.
class HomeAreaTileObj final : public Component {
 public:
  TilePoint tile_pos;

  static void Describe(Type<HomeAreaTileObj>& type);

  void Init(int x_idx, int y_idx) { tile_pos = {x_idx, y_idx}; }
  TilePoint GetTilePos() const { return tile_pos; }
  void SetColor(Color color);
};

// The done and delete buttons over a decoration in edit mode.
class HomeItemUIGroup final : public Component {
 public:
  Ref<Object> target;
  std::string stringMethod;

  static void Describe(Type<HomeItemUIGroup>& type);

  void Init(Object* to, std::string method) {
    target = to;
    stringMethod = std::move(method);
  }
  void SetUI(Vec2 size) { transform().sizeDelta = size; }
  void ClickedDone() { Answer("done"); }
  void ClickedDelete() { Answer("delete"); }

 private:
  void Answer(const char* what);
};

// The house: its pictures come from its template, and it carries the roof grid's origin.
class HomeItem_House final : public Component {
 public:
  Ref<Object> house, room1, room2, room3, room5, room6, roof, roofTop, stairs;
  Ref<Object> roofZeroPoint;

  static void Describe(Type<HomeItem_House>& type);

  Ref<Object> GetRoofZeroPoint() const { return roofZeroPoint; }
  void SetHouse(int) {}
  void SetRoom1(int) {}
  void SetRoom2(int) {}
  void SetRoom3(int) {}
  void SetRoom5(int) {}
  void SetRoom6(int) {}
  void SetRoof(int) {}
  void SetRoofTop(int) {}
  void SetStairs(int) {}
};

// On every decoration, wall and the house. A long press lifts a decoration into edit mode: it
// follows the finger, snaps to the grid under its footprint's corners when let go, and is kept or
// stored by its done and delete buttons. The house and the walls are never edited.
class HomeItemObj final : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Object> myImage;
  Ref<Object> itemRoot;
  float triggerTime = 1.5f;
  float triggerRange = 20;  // Screen pixels.
  int itemID = -1;
  TilePoint tilePoint;
  int tileW = 0, tileH = 0;
  std::string cost = "0";
  bool isEditMode = false;
  std::vector<Ref<Object>> tiles;
  bool isClicked = false;
  Vec2 offsetPos{0}, clickedPos{0}, checkPos{0};
  float startTime = 0;
  bool isChecking = false;
  RoutineHandle coCheckArea;
  int lastTileType = -1;
  TilePoint lastTilePoint{25, 20};
  // The grid that the save holds it on, kept apart from the candidate of each snap.
  int savedTileType = -1;
  bool isNew = false;
  Ref<Object> itemUI;

  static void Describe(Type<HomeItemObj>& type);

  void Init(int item_id, int tile_type, int x_idx, int y_idx, bool is_new) {
    itemID = item_id;
    lastTileType = tile_type;
    savedTileType = tile_type;
    tilePoint = {x_idx, y_idx};
    isNew = is_new;
  }
  void SetArea(int w, int h) {
    tileW = w;
    tileH = h;
  }
  void SetCost(std::string text) { cost = std::move(text); }
  TilePoint GetTilePos() const { return tilePoint; }
  bool IsFixture() const { return itemID >= 90000 && itemID <= 90004; }
  void SetEditMode(bool isOn);
  void CallbackHomeItemUIGroup(const std::string& text);

  void OnUpdate() override;
  void OnDestroy() override;
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  struct Snap {
    int tileType = -1;
    TilePoint origin;
  };
  // The grid cell under the first corner of the footprint that lies over one, and the footprint's
  // origin there.
  std::optional<Snap> FindSnap() const;
  void SnapToGrid();
  void CarryViewAlong();
  void PlaceAt(int tileType, TilePoint cell);
  Routine CheckArea();
  void CreateMyArea(int x, int y);
  void CreateHomeItemUIGroup();
  void Done();
  void Delete();
};

// The cell of either grid at a point of the screen, the roof's first since it is drawn over the
// field; none off both grids.
Ref<HomeTileObj> GetMatchedMapTile(Vec2 position);

}  // namespace ww
