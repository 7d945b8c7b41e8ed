// The home: a picture to pan and pinch in which the rescued cats idle, with hearts to rub over a
// few of them, grandmas who come and go, and a photo mode without the buttons. The manager is
// created with its scene, enters itself as `AppManager::homeMgr` and builds the home when the
// application answers `InitComplete`. The sources are in home/scene/.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/records/home_progress.h"
#include "data/records/progress.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "home/decor/decor_objects.h"

namespace ww {

class PinchableScrollRect;

class HomeSceneManager final : public Component {
 public:
  // The decoration grid: the field on the ground and the roof on the house.
  static constexpr int MAP_TILE_W = 50, MAP_TILE_H = 40;
  static constexpr int ROOF_TILE_W = 25, ROOF_TILE_H = 8;
  // The roof has no cell where x > ROOF_EMPTY_X and y < ROOF_EMPTY_Y.
  static constexpr int ROOF_EMPTY_X = 17, ROOF_EMPTY_Y = 4;
  static constexpr float TILE_GAP_X = 103, TILE_LINEGAP_X = 44, TILE_GAP_Y = 70;
  static constexpr int HOME_ID = 90000;
  static constexpr int WALL_BACK_ID = 90001, WALL_LEFT_ID = 90002, WALL_RIGHT_ID = 90003,
                       WALL_FRONT_ID = 90004;

  Ref<Object> catRoot;  // One figure for each cat, named by its id.
  Ref<Object> catHeart;
  // Their world positions bound the band of the picture that is drawn: x from the first to the
  // second, y from the second up to the first.
  Ref<Object> markerTL, markerBR;
  Ref<Object> screenBlock;
  Ref<Object> mapList;
  Ref<Object> exit, catCount, photoClose, photoOpen, photoFrame;
  Ref<Label> catCountState;
  Ref<Object> homeShop, exterior;
  std::vector<Ref<Object>> grandmas;
  int minTime = 5, maxTime = 10;  // Seconds between two changes of grandma.
  // Where the house opens, as the scroll view counts it: the middle unless the scene says.
  Vec2 openAt{0.5f};
  Ref<Object> fieldZeroPoint;  // The field's origin, and the parent of what stands on it.
  Ref<Object> fieldTiles;      // The parent of the field's cells, at the same origin.
  Ref<Object> prefFiledTileObj;
  Ref<Object> roofZeroPoint;
  Ref<Object> selectedEditModeObj;
  // Cells by grid ("0" field, "1" roof), then by x and y as decimal text.
  std::map<std::string, DualKeyDictionary<std::string, std::string, HomeTileData>> mapTiles;
  // Every placed decoration, wall and the house, by ItemKey.
  std::map<std::string, Ref<Object>> homeItemChart;
  Ref<Object> prefAddCountEft;
  Ref<Object> popupParent;

  static void Describe(Type<HomeSceneManager>& type);

  void InitComplete();
  bool IsInit() const { return isInit_; }

  void ClickedExit();
  void ClickedBroadcast();
  void ClickedCatBox();
  // The photo button of the plain view is "close", since it closes the buttons.
  void ClickedPhotoClose();
  void ClickedPhotoOpen();
  void ClickedPhotoFrame();
  void LoadMainScene();
  void LoadBroadcastScene();
  void DelayLoadMainScene(float sec);

  void ScreenBlock();
  void ScreenRelease();
  bool IsScreenBlocked() const;
  bool IsAlbumMode() const { return isAlbumMode_; }

  void RefreshCatCount(int owned, int total);
  // One toast at a time: another text while it shows takes its place and begins its time anew.
  void CreateToastPop(const std::string& text, float duration, float y);
  void OpenToast(const std::string& text, float duration, float y);
  void OpenZoomMaxToast();
  void OpenZoomMinToast();
  void CreateCatBoxPop();
  void CreateCoinEffect(float x, float y, float z, const std::string& text);

  Ref<Object> GetTopLeftLimit() const { return markerTL; }
  Ref<Object> GetBottomRightLimit() const { return markerBR; }
  Ref<Object> GetMapList() const { return mapList; }
  // Whether a world position lies in the drawn band, bounds included.
  bool IsInBand(Vec2 position) const;

  // The heart round: when it ends, and the cats of it, in the order they were picked.
  const std::string& nextDearTime() const { return nextDearTime_; }
  const std::vector<std::string>& durivAdas() const { return durivAdas_; }

  // The decoration grid, in home/scene/decor.cpp.
  static Vec2 CellPosition(int x, int y) {
    return {TILE_GAP_X * x + TILE_LINEGAP_X * y, TILE_GAP_Y * y};
  }
  static std::string ItemKey(int itemId, int tileType, int x, int y);
  void CreateHomeTileObj(Object* parent, int tileType, int x, int y);
  void CreateHomeItem_Wall(int itemId, const std::string& name, int x, int y);
  Ref<Object> CreateHomeItem_House(int itemId, int x, int y);
  Ref<HomeItemObj> CreateHomeItem(int itemId, const std::string& name, int tileType, int x, int y,
                                  int w, int h, const std::string& cost, bool isEdit, bool isNew);
  void SetMapTile(int tileType, int x, int y, int w, int h, int itemId);
  bool IsBuildableMapTile(int tileType, int x, int y, int w, int h);
  bool IsOnMapTile(int tileType, TilePoint cell);
  bool IsFixedMapTile(int tileType, TilePoint cell);
  HomeTileData& MapTile(int tileType, int x, int y);
  void AddHomeItemChart(const std::string& key, Object* item);
  void RemoveHomeItemChart(int itemId, int tileType, int x, int y);
  Ref<Object> GetHomeItemChart(int itemId, int tileType, int x, int y);
  Ref<Object> GetFirstHomeItem() const;
  Ref<Object> GetFieldZeroPoint() const { return fieldZeroPoint; }
  Ref<Object> GetRoofZeroPoint() const { return roofZeroPoint; }
  Vec2 GetRoofZeroPosition() const;
  Vec2 GetDefaultTileSize();
  // The field cell nearest to a world position from which a footprint of w x h is free; (25, 20)
  // when there is none.
  TilePoint NearestFieldCell(Vec2 position, int w, int h);
  // Scrolls the map, as far as it goes, so that a world position off the view comes to its middle.
  void BringIntoView(Vec2 position);
  void ClickedHomeShop();
  void CreateExteriorShopPop();
  void ClickedExterior();
  void CreateExteriorPop();
  void SetEditModeObj(Object* item);
  void RemoveEditModeObj();
  bool IsEditMode() const { return static_cast<bool>(selectedEditModeObj); }

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  int DrawInterval() const;
  Routine GrandmaChanger();
  void GrandmaPass();
  void PlayGrandma(int index, std::string_view state);
  void SetAlbumMode(bool isOn);

  void BuildDecorGrid();
  void CreateSavedItem(const HomeItems& row);
  void SetEditImages(float alpha);

  // The heart rounds, in home/scene/hearts.cpp.
  void StartDearRound(const std::vector<NewCats>& owned);
  void OpenDearRound(const std::vector<NewCats>& owned);
  void PlaceHearts();
  void WriteDearRows();
  Routine DearCheckTimer();

  bool isInit_ = false;
  bool isAlbumMode_ = false;
  int grandmaIdx_ = -1;  // As many as there are grandmas means none shows.
  RoutineHandle coChanger_;
  Ref<Object> toast_;
  std::string nextDearTime_;
  std::vector<std::string> durivAdas_;
  RoutineHandle coDearCheck_;
};

// How many hearts a round has for that many owned cats.
int HeartCount(int ownedCats);

// On the photo frame: its animation ends photo mode.
class HomeFrameCloser final : public Component {
 public:
  Ref<HomeSceneManager> body;

  static void Describe(Type<HomeFrameCloser>& type);

  void EndFrame() {
    if (body) body->ClickedPhotoOpen();
  }
};

// The home's manager while the home is loaded, else none.
Ref<HomeSceneManager> HomeManager();

}  // namespace ww
