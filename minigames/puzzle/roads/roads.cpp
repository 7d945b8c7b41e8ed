/*
 * Turns nine road tiles by taps and sends a cat along the road they form. Each tap on a tile asks
 * RoadPuzzleGame to work out the route again, which enables the Go button only when the angles
 * make a known road; Go then plays the walker and the result for that route. In the hard game
 * CustomH54Stage puts holes on tiles of the winning roads and ends the game when the touches run
 * out. CustomCheckCat swaps a walker that touches it for the fallen cat.
 */
#include "minigames/puzzle/roads/roads.h"

#include <cmath>

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "base/debug_log.h"
#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "minigames/puzzle/placing.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kHardGame = 10054;
constexpr float kQuarter = 90;

// Exact comparison of floats holds here because the angles are whole multiples of 90, which a
// float stores without rounding.
bool IsRoadAngle(float angle) {
  return angle == 0 || angle == -90 || angle == -180 || angle == -270;
}

// A straight road reads the same turned half round.
bool IsAcross(float angle) { return angle == 0 || angle == -180; }
bool IsAlong(float angle) { return angle == -90 || angle == -270; }

void Start(const Ref<Animator>& walker) {
  if (!walker) return;
  walker->object().SetActive(true);
  walker->Play("Start");
}

}  // namespace

WW_COMPONENT(RoadPuzzleGameRotater);
WW_COMPONENT(RoadPuzzleGame);
WW_COMPONENT(CustomH54Stage);
WW_COMPONENT(CustomCheckCat);

// Right, Left and Up share tiles 7 and 8, and tile 5 parts them: -180 gives Right, -270 leads on
// to Left or Up. Left is tested first, so with tile 5 at -270, tile 3 at -180 and tile 1 at -90
// the answer is Left, although Up would fit too. Around needs tile 7 at -270 and so excludes the
// others. Tile 4 is on no route and is not read.
RoadRoute FindRoadRoute(const float (&a)[9]) {
  const bool isSharedStart = a[7] == -180 && a[8] == 0;
  if (isSharedStart && a[5] == -180) return RoadRoute::Right;
  if (isSharedStart && a[5] == -270 && IsAcross(a[3])) return RoadRoute::Left;
  if (isSharedStart && a[5] == -270 && IsAlong(a[1])) return RoadRoute::Up;
  if (a[0] == -180 && IsAcross(a[1]) && a[2] == -270 && IsAlong(a[3]) && a[5] == -90 &&
      a[6] == -90 && a[7] == -270) {
    return RoadRoute::Around;
  }
  return RoadRoute::None;
}

// The names are also the states that ClickedGo plays on panelMove, so a change here has to be
// matched in that animator.
std::string_view RoadRouteName(RoadRoute route) {
  switch (route) {
    case RoadRoute::Right:
      return "Right";
    case RoadRoute::Left:
      return "Left";
    case RoadRoute::Up:
      return "Up";
    case RoadRoute::Around:
      return "Around";
    case RoadRoute::None:
      break;
  }
  return "";
}

void RoadPuzzleGameRotater::Describe(Type<RoadPuzzleGameRotater>& type) {
  using Self = RoadPuzzleGameRotater;
  type.Field("body", &Self::body).Required();
  type.Field("rotateTarget", &Self::rotateTarget);
  type.Field("isHole", &Self::isHole);
  type.Message("ClickedRoad", &Self::ClickedRoad);
  type.Message("SetIsHole", &Self::SetIsHole);
  type.Check([](Self& self) {
    if (!IsRoadAngle(self.rotateTarget)) {
      throw Error("rotateTarget {} is none of 0, -90, -180 and -270", self.rotateTarget);
    }
  });
}

void RoadPuzzleGameRotater::OnStart() { transform().SetTurn(rotateTarget); }

// Steps through 0, -90, -180 and -270 and then back to 0 instead of -360, because FindRoadRoute
// compares with just these four values. Only the hard game counts a touch for the turn and hands
// the number left to the stage.
void RoadPuzzleGameRotater::ClickedRoad() {
  PlaySfx(SoundCode::SFX_2);
  rotateTarget -= kQuarter;
  if (rotateTarget <= -360) rotateTarget = 0;
  if (Global.currentGameID == kHardGame) {
    const int rest = CurrentGame()->CountTouch(false, Vec2(0));
    if (const auto stage = body ? body->GetComponent<CustomH54Stage>() : nullptr) {
      stage->GetRestCount(rest);
    }
  }
  transform().SetTurn(rotateTarget);
  if (body) body->RefreshGoButton();
}

void RoadPuzzleGame::Describe(Type<RoadPuzzleGame>& type) {
  using Self = RoadPuzzleGame;
  type.Field("roads", &Self::roads).Required();
  type.Field("cat", &Self::cat).Required();
  type.Field("panelMove", &Self::panelMove).Required();
  type.Field("goLeft", &Self::goLeft).Required();
  type.Field("goRight", &Self::goRight).Required();
  type.Field("goUp", &Self::goUp).Required();
  type.Field("goAround", &Self::goAround).Required();
  type.Field("resultLeft", &Self::resultLeft).Required();
  type.Field("resultRight", &Self::resultRight).Required();
  type.Field("resultUp", &Self::resultUp).Required();
  type.Field("btnGo", &Self::btnGo).Required();
  type.Message("ClickedGo", &Self::ClickedGo);
  type.Message("RefreshGoButton", &Self::RefreshGoButton);
  type.Check([](Self& self) {
    if (self.roads.size() != 9) throw Error("roads needs nine tiles, not {}", self.roads.size());
    // A board that starts on a finished road would need no turn at all, so such a set-up is
    // rejected.
    if (self.CurrentRoute() != RoadRoute::None) {
      throw Error("the tiles start on the {} road", RoadRouteName(self.CurrentRoute()));
    }
  });
}

RoadRoute RoadPuzzleGame::CurrentRoute() const {
  if (roads.size() != 9) return RoadRoute::None;
  float angles[9];
  // A missing tile becomes NAN, which equals no angle, so a route that depends on that tile cannot
  // match.
  for (int i = 0; i < 9; ++i) angles[i] = roads[i] ? roads[i]->GetDegree() : NAN;
  return FindRoadRoute(angles);
}

void RoadPuzzleGame::RefreshGoButton() {
  if (btnGo) btnGo->interactable = CurrentRoute() != RoadRoute::None;
}

void RoadPuzzleGame::ClickedGo() {
  PlaySfx(SoundCode::SFX_2);
  const RoadRoute route = CurrentRoute();
  // The route is worked out afresh at the click, so a message that arrives while no road is
  // complete ends here, before the screen is blocked.
  if (route == RoadRoute::None) return;
  CurrentGame()->ScreenBlock();
  if (panelMove) panelMove->Play(RoadRouteName(route));
  switch (route) {
    case RoadRoute::Right:
      Start(goRight);
      break;
    case RoadRoute::Left:
      Start(goLeft);
      break;
    case RoadRoute::Up:
      Start(goUp);
      break;
    case RoadRoute::Around:
      Start(goAround);
      break;
    case RoadRoute::None:
      break;
  }
  // There are four walks but three results: Around falls to the default and shares the one for
  // Right.
  switch (route) {
    case RoadRoute::Left:
      Start(resultLeft);
      break;
    case RoadRoute::Up:
      Start(resultUp);
      break;
    default:
      Start(resultRight);
      break;
  }
  if (cat) cat->SetActive(false);
}

void CustomH54Stage::Describe(Type<CustomH54Stage>& type) {
  using Self = CustomH54Stage;
  type.Field("road", &Self::road).Required();
  type.Field("clearRoute01", &Self::clearRoute01).Required();
  type.Field("clearRoute02", &Self::clearRoute02).Required();
  type.Field("dumpRoute", &Self::dumpRoute);
  type.Field("isHole", &Self::isHole);
  type.Field("hole", &Self::hole).Required();
  type.Field("holeConTainer", &Self::holeConTainer);
  type.Field("holeCount", &Self::holeCount);
  type.Field("restCount", &Self::restCount);
  type.Message("CreateRandomHole", &Self::CreateRandomHole);
  type.Message("CreateHoleRoute01", &Self::CreateHoleRoute01);
  type.Message("CreateHoleRoute02", &Self::CreateHoleRoute02);
  type.Message("CheckTouchCount", &Self::CheckTouchCount);
  type.Message("GetRestCount", &Self::GetRestCount);
  type.Check([](Self& self) {
    if (self.holeCount < 1) throw Error("holeCount must be at least 1");
    if (self.clearRoute01.empty() || self.clearRoute02.empty()) {
      throw Error("both winning roads need tiles of their own");
    }
    if (self.holeCount > 1 && self.dumpRoute.empty()) {
      throw Error("more than one hole needs a dumpRoute");
    }
    if (!self.isHole.empty() && self.isHole.size() != self.road.size()) {
      throw Error("isHole needs one flag for each of the {} tiles", self.road.size());
    }
  });
}

void CustomH54Stage::OnStart() {
  // The upper bound is exclusive, so this draws 0 or 1: 1 puts the hole on the second winning
  // road, 0 on the first. The draw has to come before CreateRandomHole, which reads it.
  decideNumber = Random::Int(0, 2);
  CreateRandomHole();
  CheckTouchCount();
}

void CustomH54Stage::CreateRandomHole() {
  if (decideNumber == 1) {
    CreateHoleRoute02();
  } else {
    CreateHoleRoute01();
  }
}

void CustomH54Stage::CreateHoleRoute01() { CreateHoleOn(clearRoute01, createHoleNumber01); }
void CustomH54Stage::CreateHoleRoute02() { CreateHoleOn(clearRoute02, createHoleNumber02); }

// The first hole goes on a random tile of the given road, which spoils that road for the cat. The
// road's other tiles then join whatever dumpRoute already holds, and the further holes are drawn
// from that pool. The tile just used is left out by its flag in isHole.
void CustomH54Stage::CreateHoleOn(const std::vector<Ref<Object>>& route, int& drawn) {
  if (route.empty()) return LogError("{}: a winning road without tiles", Where());
  // The flags follow the tiles, also when a set-up is asked for by name before the start.
  isHole.resize(road.size(), false);
  drawn = Random::Int(0, static_cast<int>(route.size()));
  if (route[drawn]) PlaceHole(*route[drawn]);
  getHoleCount = 1;
  // The rest of the road that now leads into a hole may take the further holes.
  for (const Ref<Object>& tile : route) {
    if (!tile) continue;
    const auto it = std::ranges::find_if(road, [&](const Ref<RoadPuzzleGameRotater>& entry) {
      return entry && entry->object().name() == tile->name();
    });
    if (it == road.end() || !isHole[it - road.begin()]) dumpRoute.push_back(tile);
  }
  // getHoleCount counts draws and not holes: with a holeCount of 3 and the same tile drawn twice,
  // two holes appear. This also guarantees that the loop ends when the pool is smaller than the
  // count.
  while (getHoleCount < holeCount && !dumpRoute.empty()) {
    createDumpHole = Random::Int(0, static_cast<int>(dumpRoute.size()));
    if (const Ref<Object>& tile = dumpRoute[createDumpHole]) PlaceHole(*tile);
    // A tile drawn twice keeps its one hole, and the draw still counts.
    ++getHoleCount;
  }
}

// Tiles are matched by object name, so the names in the routes must agree with those in `road`,
// and the first match wins. False means that the tile already has a hole or that no road tile
// bears the name.
bool CustomH54Stage::PlaceHole(const Object& tile) {
  for (size_t i = 0; i < road.size(); ++i) {
    if (!road[i] || road[i]->object().name() != tile.name()) continue;
    if (isHole[i]) return false;
    const Ref<Object> copy = PlaceCopy(*hole, Vec2(0));
    copy->SetName("Hole");
    if (holeConTainer) copy->SetParent(holeConTainer.get());
    // The world position is set after the change of parent, so the hole lands on the tile whatever
    // container it hangs under.
    copy->transform().SetPosition(tile.transform().position());
    isHole[i] = true;
    road[i]->SetIsHole(true);
    return true;
  }
  LogError("{}: no road tile is named {}", Where(), tile.name());
  return false;
}

void CustomH54Stage::CheckTouchCount() {
  // The set-up can be asked for by message as well as from OnStart; the test keeps a second
  // watcher from reporting the loss twice.
  if (!watch_.IsRunning()) watch_ = StartRoutine(WatchTouches());
}

// Looks at restCount once a frame, at its end, after the clicks of that frame have been handled,
// and reports the loss as soon as none are left.
Routine CustomH54Stage::WatchTouches() {
  while (true) {
    co_await EndOfFrame();
    if (restCount <= 0) break;
  }
  CurrentGame()->CustomResult(false);
}

void CustomCheckCat::Describe(Type<CustomCheckCat>& type) {
  using Self = CustomCheckCat;
  type.Field("panelMove", &Self::panelMove);
  type.Field("rightGo", &Self::rightGo);
  type.Field("leftGo", &Self::leftGo);
  type.Field("upGo", &Self::upGo);
  type.Field("aroundGo", &Self::aroundGo);
  type.Field("trapCat", &Self::trapCat).Required();
}

// Reacts only to objects tagged CatAnim and finds the walker by the object's name, which has to be
// one of the four compared here. The panel's animator is switched off first, which halts its
// movement at the hole. The walker is then hidden, and trapCat is placed at this object's position
// before it is shown.
void CustomCheckCat::OnContactEnter(const Contact& contact) {
  Object& other = contact.other.object();
  if (other.tag != "CatAnim") return;
  if (panelMove) panelMove->SetEnabled(false);
  const std::string& name = other.name();
  const Ref<Animator>& walker = name == "RightGo"    ? rightGo
                                : name == "LeftGo"   ? leftGo
                                : name == "UpGo"     ? upGo
                                : name == "AroundGo" ? aroundGo
                                                     : Ref<Animator>();
  if (!walker) return;
  walker->object().SetActive(false);
  trapCat->transform().SetPosition(transform().position());
  trapCat->object().SetActive(true);
  DebugLog("-- the cat {} fell into {}", name, Where());
}

}  // namespace ww
