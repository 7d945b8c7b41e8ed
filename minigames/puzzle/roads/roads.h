// The road tiles of games 54 and 10054: nine tiles that turn a quarter at a tap, and a Go button
// that wakes only while they form one of the four roads.
#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/ui/button.h"

namespace ww {

class Animator;
class RoadPuzzleGame;

enum class RoadRoute { None, Right, Left, Up, Around };

// The route that the nine angles form, the first that holds in the order Right, Left, Up, Around.
RoadRoute FindRoadRoute(const float (&angles)[9]);
std::string_view RoadRouteName(RoadRoute route);

// One road tile, a button. Its angle is a z turn of 0, -90, -180 or -270 degrees.
class RoadPuzzleGameRotater final : public Component {
 public:
  Ref<RoadPuzzleGame> body;
  float rotateTarget = 0;
  bool isHole = false;

  static void Describe(Type<RoadPuzzleGameRotater>& type);

  // A quarter turn clockwise; in game 10054 it also costs a touch.
  void ClickedRoad();
  float GetDegree() const { return rotateTarget; }
  void SetIsHole(bool isChk) { isHole = isChk; }
  bool GetIsHole() const { return isHole; }

  // The picture shows the angle that the routes read from the start.
  void OnStart() override;
};

class RoadPuzzleGame final : public Component {
 public:
  std::vector<Ref<RoadPuzzleGameRotater>> roads;  // Tiles 0 to 8, left to right from the top row.
  Ref<Object> cat;                                // Waits until a walk starts.
  Ref<Animator> panelMove;                        // States "Right", "Left", "Up" and "Around".
  Ref<Animator> goLeft, goRight, goUp, goAround;
  Ref<Animator> resultLeft, resultRight, resultUp;  // The around road ends as the right one does.
  Ref<Button> btnGo;

  static void Describe(Type<RoadPuzzleGame>& type);

  RoadRoute CurrentRoute() const;
  void RefreshGoButton();
  void ClickedGo();

  void OnStart() override { RefreshGoButton(); }
};

// Game 10054: holes on the tiles, and the touches that run out. On the object of the puzzle.
class CustomH54Stage final : public Component {
 public:
  std::vector<Ref<RoadPuzzleGameRotater>> road;
  std::vector<Ref<Object>> clearRoute01, clearRoute02;  // The tiles only that winning road uses.
  std::vector<Ref<Object>> dumpRoute;                   // Where further holes may go.
  std::vector<bool> isHole;                             // One for each of `road`.
  Ref<Object> hole;                                     // Carries a trigger and a CustomCheckCat.
  Ref<Object> holeConTainer;                            // The holes stand in it.
  int createHoleNumber01 = 0, createHoleNumber02 = 0;
  int createDumpHole = 0;
  int holeCount = 1;
  int restCount = 20;
  int decideNumber = 0;
  int getHoleCount = 0;

  static void Describe(Type<CustomH54Stage>& type);

  void CreateRandomHole();
  void CreateHoleRoute01();
  void CreateHoleRoute02();
  // Starts the watch that fails the stage once no touch is left.
  void CheckTouchCount();
  void GetRestCount(int temp) { restCount = temp; }

  void OnStart() override;

 private:
  // Lays a hole on the tile of that name, unless it has one; false when it had.
  bool PlaceHole(const Object& tile);
  void CreateHoleOn(const std::vector<Ref<Object>>& route, int& drawn);
  Routine WatchTouches();

  RoutineHandle watch_;
};

// On a hole: a walking cat that steps in is caught there.
class CustomCheckCat final : public Component, public ContactHandler {
 public:
  Ref<Animator> panelMove;
  Ref<Animator> rightGo, leftGo, upGo, aroundGo;
  Ref<Animator> trapCat;

  static void Describe(Type<CustomCheckCat>& type);

  void OnContactEnter(const Contact& contact) override;
};

}  // namespace ww
