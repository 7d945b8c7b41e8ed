// Games 99 and 10099: a sliding maze of plain and arrow tiles, steered with four buttons, one touch
// a press. In 99 arrows are frozen and thaw under a held finger; in 10099 plain tiles are soil to
// dig, and a shake buries the arrows around a dug tile.
#pragma once

#include <vector>

#include "engine/input/handlers.h"
#include "engine/ui/image.h"
#include "stage/answers/subjects.h"

namespace ww {

// One decimal digit of the maze's layout.
enum class IceTileType { Plain = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

// A tile of game 99. Holding it thaws an arrow one level every two seconds; at level 0 it is plain.
class IceTileGameItem final : public Component, public PressHandler {
 public:
  static constexpr float UnfreezeTime = 2.0f;

  std::vector<Sprite> tileImgs;  // Level 0 (plain or thawed), 1 and 2.
  Ref<Image> thawRing;           // Fills as the hold nears the next level; hidden at rest.
  int tileType = 0;
  int idxX = 0, idxY = 0;
  float pressedTime = 0;
  RoutineHandle coLongPress;
  int freezeLv = 0;

  static void Describe(Type<IceTileGameItem>& type);

  void Init(int x, int y, int type);
  Routine StartLongPress();
  int GetTileType() const { return tileType; }
  int GetX() const { return idxX; }
  int GetY() const { return idxY; }

  void OnPress(const PointerEvent&) override;
  void OnRelease(const PointerEvent&) override;

 private:
  void ShowLevel();
  void ShowThaw(float share);  // Of the way to the next level.
};

// A tile of game 10099. A plain tile is solid soil until it has been tapped `targetClickCount`
// times; its first child shows the soil.
class IceTileGameItem2 final : public Component, public PressHandler {
 public:
  std::vector<Sprite> tileImgs;  // 0 plain, 1 arrow.
  std::vector<Sprite> soilImgs;  // 1 dug, 2 loose soil.
  int tileType = 0;
  int idxX = 0, idxY = 0;
  int targetClickCount = 3;
  Ref<Image> soil;
  bool isShaked = true;
  int clickCount = 0;
  int freezeLv = 0;
  int soilLv = 0;  // 0 solid, 1 dug, 2 loose: only 0 blocks.

  static void Describe(Type<IceTileGameItem2>& type);

  void Init(int x, int y, int type);
  // A dug tile that a shake has cleared.
  void SetTileNormal();
  // An arrow that a shake has buried.
  void SetTileSoil();
  int GetTileType() const { return tileType; }
  int GetSoilLv() const { return soilLv; }
  int GetX() const { return idxX; }
  int GetY() const { return idxY; }

  void OnPress(const PointerEvent&) override;
};

// The maze, on the stage's root: builds the grid at its first update and moves the player.
class IceTileGame final : public Component, public Shakeable {
 public:
  Ref<Object> prefItem;
  Ref<Object> tileGrid;  // Its rectangle is the board, cut into columns and rows.
  Ref<Object> player;
  Ref<Object> goal;
  Ref<Object> clearObj;
  std::string tileData;
  // Dimmed while the player moves, when presses are refused; each has an alpha.
  std::vector<Ref<Object>> moveButtons;
  int tileXSize = 0, tileYSize = 0;

  // Run-time.
  std::vector<std::vector<Ref<Object>>> tiles;  // [column][row]
  Ref<Object> firstTile, lastTile;
  int restCount = 10;
  bool isFirst = false;
  bool isMove = false;
  Ref<Object> targetTile;
  RoutineHandle coMove;
  float moveRate = 0;
  float moveSpeed = 2;
  Vec2 startPos{0};

  static void Describe(Type<IceTileGame>& type);

  void ClickedUp();
  void ClickedDown();
  void ClickedLeft();
  void ClickedRight();
  // The tile next to [x, y] the way of an arrow type, or none. In game 10099 solid soil there
  // gives none, and the player bumps against it.
  Ref<Object> FindNextTargetTile(int type, int x, int y);
  Routine MovePlayer();
  Routine BlockTileAni(Ref<Object> tile);

  void OnShake() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool IsSoilGame() const;
  void BuildGrid();
  Vec2 CellPosition(int x, int y) const;
  // The type and place of a tile of the grid, whichever kind it is.
  static int TypeOf(const Object& tile);
  static glm::ivec2 PlaceOf(const Object& tile);
  void Press(IceTileType direction);
  void StartBump(const Ref<Object>& tile);
  void StartMove();
  // At rest, with no touches left.
  void RestAt();
  void Report(bool isCorrect);

  bool isBuilt_ = false;
  bool isEnded_ = false;
  bool isBumping_ = false;  // The slide that led to a bump leaves the rest to it.
  RoutineHandle coBump_;
};

}  // namespace ww
