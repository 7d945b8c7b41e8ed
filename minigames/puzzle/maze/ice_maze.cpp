/*
 * Builds a grid of tiles from a string of digits and moves a player over it with coroutines. A
 * button press finds the next tile and starts MovePlayer, which follows arrow tiles until it meets
 * a plain tile, the edge, solid soil or the goal. Tiles change their own type under a held finger
 * or a shake, and the maze reads that type on arrival, so a path can change during a slide. isMove
 * refuses presses until a move or bump is over, and restCount decides at each rest whether the
 * game is lost.
 */
#include "minigames/puzzle/maze/ice_maze.h"

#include <algorithm>

#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/ui/graphic.h"
#include "kit/polling.h"
#include "minigames/puzzle/placing.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kSoilGame = 10099;
constexpr float kBumpReach = 0.3f;  // The share of the way to the soil that a bump goes.
constexpr int kBumps = 2;
constexpr char kGoalName[] = "GoalCat";
constexpr float kWaitingAlpha = 0.4f;  // Of the buttons while presses wait for the player.

bool IsBlocked() {
  const auto game = CurrentGame();
  return game && game->IsScreenBlocked();
}

// Arrow art points left unturned; each type turns it a quarter further clockwise.
float ArrowTurn(int type) { return static_cast<float>(type) * -90.0f; }

bool IsArrow(int type) { return type >= 1 && type <= 4; }

}  // namespace

WW_COMPONENT(IceTileGameItem);
WW_COMPONENT(IceTileGameItem2);
WW_COMPONENT(IceTileGame);

void IceTileGameItem::Describe(Type<IceTileGameItem>& type) {
  using Self = IceTileGameItem;
  type.TakesHits();
  type.Field("tileImgs", &Self::tileImgs);
  type.Field("thawRing", &Self::thawRing);
  type.Check([](Self& self) {
    if (self.thawRing && !self.thawRing->object().IsWithin(self.object())) {
      throw Error("the thaw ring must be the tile's own");
    }
    if (self.tileImgs.size() != 3) throw Error("tileImgs needs a picture for levels 0, 1 and 2");
  });
}

// The turn is the type times -90 degrees: type 1 gets -90 and points up, type 4 gets -360 and
// points left again. An arrow starts at level 2, the last of the three pictures, since freezeLv is
// the index into tileImgs.
void IceTileGameItem::Init(int x, int y, int type) {
  idxX = x;
  idxY = y;
  tileType = type;
  if (IsArrow(type)) {
    freezeLv = 2;
    transform().SetTurn(ArrowTurn(type));
  } else {
    freezeLv = 0;
  }
  ShowLevel();
  ShowThaw(0);
}

void IceTileGameItem::ShowThaw(float share) {
  if (!thawRing) return;
  thawRing->fillAmount = share;
  thawRing->object().SetActive(share > 0);
}

void IceTileGameItem::ShowLevel() {
  if (const auto image = GetComponent<Image>()) image->sprite = tileImgs[freezeLv];
}

void IceTileGameItem::OnPress(const PointerEvent&) {
  if (IsBlocked()) return;
  // Two running counts would both add to pressedTime and thaw the tile too fast, so an earlier one
  // is stopped first.
  coLongPress.Stop();
  if (freezeLv <= 0) return;
  // The ice shivers under the finger from the first moment, long before a level goes.
  PlayClip(object(), "tremble");
  coLongPress = StartRoutine(StartLongPress());
}

void IceTileGameItem::OnRelease(const PointerEvent&) {
  if (IsBlocked()) return;
  // A hold given up early loses its share of the period, but levels already gone stay gone,
  // because freezeLv is left alone.
  pressedTime = 0;
  coLongPress.Stop();
  ShowThaw(0);
  PlayClip(object(), "still");
}

// Takes one level off per UnfreezeTime for as long as the hold lasts, without a new press between
// levels. An arrow at level 2 goes plain after about four seconds, in one hold or in two of two
// seconds.
Routine IceTileGameItem::StartLongPress() {
  for (;;) {
    co_await Seconds(kPollGap);
    pressedTime += kPollGap;
    ShowThaw(std::min(pressedTime / UnfreezeTime, 1.0f));
    // Half a step of slack, so that the twentieth step counts whatever the rounding of the sum.
    if (pressedTime <= UnfreezeTime - kPollGap / 2) continue;
    // With twenty steps to a period the limit is 1.95 seconds: step nineteen, at 1.9, still waits,
    // and step twenty, near 2.0, gets here.
    pressedTime = 0;
    ShowThaw(0);
    --freezeLv;
    ShowLevel();
    PlayClip(object(), "squash");
    PlayTouchSound();
    if (freezeLv > 0) continue;
    // From now on a slide ends here, because FindNextTargetTile has no direction for a plain type.
    tileType = static_cast<int>(IceTileType::Plain);
    PlayClip(object(), "still");
    co_return;
  }
}

void IceTileGameItem2::Describe(Type<IceTileGameItem2>& type) {
  using Self = IceTileGameItem2;
  type.TakesHits();
  type.Field("tileImgs", &Self::tileImgs);
  type.Field("soilImgs", &Self::soilImgs);
  type.Field("targetClickCount", &Self::targetClickCount);
  type.Check([](Self& self) {
    if (self.tileImgs.size() != 2) throw Error("tileImgs needs a plain and an arrow picture");
    if (self.soilImgs.size() != 3) throw Error("soilImgs needs solid, dug and loose soil");
    if (self.targetClickCount < 1) throw Error("targetClickCount must be 1 or more");
    const auto first = self.object().Child(0);
    if (!first || !first->GetComponent<Image>()) throw Error("its first child shows the soil");
  });
}

// freezeLv serves as the kind of tile, 0 for plain and 1 for arrow: it picks the picture and later
// decides whether OnPress and SetTileNormal act, or SetTileSoil. An arrow starts with soilLv 2 and
// its soil hidden, so it can be entered at once; a plain tile starts solid and blocks.
void IceTileGameItem2::Init(int x, int y, int type) {
  idxX = x;
  idxY = y;
  tileType = type;
  soil = object().Child(0)->GetComponent<Image>();
  if (IsArrow(type)) {
    freezeLv = 1;
    soilLv = 2;
    transform().SetTurn(ArrowTurn(type));
    soil->object().SetActive(false);
  } else {
    freezeLv = 0;
    soilLv = 0;
    soil->sprite = soilImgs[0];
    soil->object().SetActive(true);
  }
  if (const auto image = GetComponent<Image>()) image->sprite = tileImgs[freezeLv];
}

// With a targetClickCount of 3, the first two taps only make the soil wiggle and the third opens
// the tile. Clearing isShaked marks it for the next shake; the flag starts out true so that
// OnShake passes over solid soil.
void IceTileGameItem2::OnPress(const PointerEvent&) {
  if (IsBlocked() || freezeLv != 0) return;
  ++clickCount;
  if (soil && soil->object().IsActive()) PlayClip(soil->object(), "wiggle");
  if (clickCount < targetClickCount) return;
  isShaked = false;
  soilLv = 1;
  if (soil) soil->sprite = soilImgs[1];
}

// Only the picture of the soil goes; soilLv stays 1, so the player can still enter.
void IceTileGameItem2::SetTileNormal() {
  if (freezeLv != 0) return;
  isShaked = true;
  if (soil) soil->object().SetActive(false);
}

// Plain as a type, the buried arrow now stops a slide instead of passing it on. Soil level 2 does
// not block, and freezeLv stays 1, so taps do not dig here.
void IceTileGameItem2::SetTileSoil() {
  if (freezeLv != 1) return;
  tileType = static_cast<int>(IceTileType::Plain);
  soilLv = 2;
  if (!soil) return;
  soil->sprite = soilImgs[2];
  soil->object().SetActive(true);
}

void IceTileGame::Describe(Type<IceTileGame>& type) {
  using Self = IceTileGame;
  type.Field("prefItem", &Self::prefItem).Required();
  type.Field("tileGrid", &Self::tileGrid).Required();
  type.Field("player", &Self::player).Required();
  type.Field("goal", &Self::goal).Required();
  type.Field("clearObj", &Self::clearObj);
  type.Field("tileData", &Self::tileData);
  type.Field("moveButtons", &Self::moveButtons);
  type.Field("tileXSize", &Self::tileXSize);
  type.Field("tileYSize", &Self::tileYSize);
  type.Field("moveSpeed", &Self::moveSpeed);
  type.Message("ClickedUp", &Self::ClickedUp);
  type.Message("ClickedDown", &Self::ClickedDown);
  type.Message("ClickedLeft", &Self::ClickedLeft);
  type.Message("ClickedRight", &Self::ClickedRight);
  type.Check([](Self& self) {
    if (self.tileXSize < 1 || self.tileYSize < 1) throw Error("the grid needs columns and rows");
    if (std::cmp_not_equal(self.tileData.size(), self.tileXSize * self.tileYSize)) {
      throw Error("tileData has {} digits for {} x {} tiles", self.tileData.size(), self.tileXSize,
                  self.tileYSize);
    }
    if (!std::ranges::all_of(self.tileData, [](char c) { return c >= '0' && c <= '4'; })) {
      throw Error("tileData holds only the digits 0 to 4");
    }
    if (!self.prefItem->GetComponent<IceTileGameItem>() &&
        !self.prefItem->GetComponent<IceTileGameItem2>()) {
      throw Error("prefItem needs IceTileGameItem or IceTileGameItem2");
    }
    // MovePlayer knows the goal by this name alone; under another name, reaching it would not end
    // the game.
    if (self.goal->name() != kGoalName) throw Error("the goal must be named {}", kGoalName);
    if (self.moveSpeed <= 0) throw Error("moveSpeed must be above 0");
    CheckEntries("moveButtons", self.moveButtons);
    for (const auto& button : self.moveButtons) {
      if (!button->GetComponent<CanvasGroup>()) throw Error("{} needs an alpha", button->name());
    }
  });
}

bool IceTileGame::IsSoilGame() const { return Global.currentGameID == kSoilGame; }

void IceTileGame::OnUpdate() {
  if (!std::exchange(isBuilt_, true)) BuildGrid();
  const float alpha = isMove ? kWaitingAlpha : 1.0f;
  for (const auto& button : moveButtons) {
    if (const auto group = button ? button->GetComponent<CanvasGroup>() : nullptr)
      group->alpha = alpha;
  }
}

void IceTileGame::OnDestroy() {
  coMove.Stop();
  coBump_.Stop();
}

// Rows count down from the top edge while world y grows upward, hence the subtraction from max.y.
// On a board 8 wide from x = -4 with 4 columns, a cell is 2 wide and column 0 has its centre at -4
// + 0.5 * 2 = -3.
Vec2 IceTileGame::CellPosition(int x, int y) const {
  const Rect board = tileGrid->transform().WorldBounds();
  const Vec2 cell = board.size() / Vec2(tileXSize, tileYSize);
  return {board.min.x + (x + 0.5f) * cell.x, board.max.y - (y + 0.5f) * cell.y};
}

void IceTileGame::BuildGrid() {
  tiles.assign(tileXSize, std::vector<Ref<Object>>(tileYSize));
  const bool isSoil = IsSoilGame();
  for (int i = 0; i < static_cast<int>(tileData.size()); ++i) {
    const int type = tileData[i] - '0';
    // The digits run row by row: with 5 columns, index 7 is column 2, row 1.
    const int x = i % tileXSize, y = i / tileXSize;
    const Ref<Object> tile = PlaceCopy(*prefItem, Vec2(0));
    tile->transform().SetPosition(CellPosition(x, y));
    const auto soil = tile->GetComponent<IceTileGameItem2>();
    const auto ice = tile->GetComponent<IceTileGameItem>();
    if (isSoil ? !soil : !ice) {
      // A template made for the other game: no grid, and so no press does anything.
      LogError("{}: game {} needs tiles with {}", Where(), Global.currentGameID,
               isSoil ? "IceTileGameItem2" : "IceTileGameItem");
      tile->Destroy();
      tiles.clear();
      return;
    }
    if (isSoil) {
      soil->Init(x, y, type);
    } else {
      ice->Init(x, y, type);
    }
    tiles[x][y] = tile;
  }
  const Ref<Object>& front = tiles[0][0];
  const Ref<Object>& back = tiles[tileXSize - 1][tileYSize - 1];
  // The soil game goes in at the top left and leaves at the bottom right; the ice game runs the
  // other way. Press relies on this with its own entry direction, down or up.
  firstTile = isSoil ? front : back;
  lastTile = isSoil ? back : front;
  // The copies are drawn after the rest of the stage; the player walks over them.
  const Ref<Object> layer = front->parent();
  for (const Ref<Object>& above : {player, goal, clearObj}) {
    if (!above || !layer) continue;
    above->SetParent(layer.get(), true);
    above->SetAsLastSibling();
  }
}

int IceTileGame::TypeOf(const Object& tile) {
  if (const auto item = tile.GetComponent<IceTileGameItem>()) return item->GetTileType();
  if (const auto item = tile.GetComponent<IceTileGameItem2>()) return item->GetTileType();
  return 0;
}

glm::ivec2 IceTileGame::PlaceOf(const Object& tile) {
  if (const auto item = tile.GetComponent<IceTileGameItem>()) return {item->GetX(), item->GetY()};
  if (const auto item = tile.GetComponent<IceTileGameItem2>()) return {item->GetX(), item->GetY()};
  return {-1, -1};
}

// Serves a press, with the button's direction, and a slide, with the type of the tile reached.
// Null can mean a plain type, the edge of the grid or a bump just started; callers tell the bump
// apart by isMove or isBumping_, which StartBump has set by then.
Ref<Object> IceTileGame::FindNextTargetTile(int type, int x, int y) {
  if (tiles.empty()) return nullptr;
  glm::ivec2 next{x, y};
  switch (static_cast<IceTileType>(type)) {
    case IceTileType::Up:
      --next.y;
      break;
    case IceTileType::Right:
      ++next.x;
      break;
    case IceTileType::Down:
      ++next.y;
      break;
    case IceTileType::Left:
      --next.x;
      break;
    default:
      return nullptr;
  }
  if (next.x < 0 || next.x >= tileXSize || next.y < 0 || next.y >= tileYSize) return nullptr;
  Ref<Object> tile = tiles[next.x][next.y];
  if (!tile || !IsSoilGame()) return tile;
  const auto item = tile->GetComponent<IceTileGameItem2>();
  if (!item || item->GetSoilLv() != 0) return tile;
  StartBump(tile);
  return nullptr;
}

void IceTileGame::ClickedUp() { Press(IceTileType::Up); }
void IceTileGame::ClickedDown() { Press(IceTileType::Down); }
void IceTileGame::ClickedLeft() { Press(IceTileType::Left); }
void IceTileGame::ClickedRight() { Press(IceTileType::Right); }

// The refusals come before CountTouch, so a refused press costs no touch. The direction in `way`
// both brings the player onto the first tile and leads from the last tile to the goal.
void IceTileGame::Press(IceTileType direction) {
  const IceTileType way = IsSoilGame() ? IceTileType::Down : IceTileType::Up;
  if (tiles.empty() || isEnded_ || isMove) return;
  if (!isFirst && direction != way) return;
  const auto game = CurrentGame();
  PlayTouchSound();
  restCount = game ? game->CountTouch(false, Vec2(0)) : restCount;

  Ref<Object> next;
  if (!isFirst) {
    const auto soil = firstTile->GetComponent<IceTileGameItem2>();
    if (IsSoilGame() && soil && soil->GetSoilLv() == 0) {
      // Solid soil across the way in: a bump, and no move.
      StartBump(firstTile);
      // isFirst stays false, so the way in has to be pressed again once the soil is dug.
      return;
    }
    isFirst = true;
    next = firstTile;
  } else if (direction == way && targetTile && PlaceOf(*targetTile) == PlaceOf(*lastTile)) {
    next = goal;
    if (game) game->ScreenBlock();
  } else if (targetTile) {
    const glm::ivec2 at = PlaceOf(*targetTile);
    next = FindNextTargetTile(static_cast<int>(direction), at.x, at.y);
  }
  // Nothing new to move to: the player stays, and the touch is spent all the same. A bump that
  // started reports for itself once it is over.
  if (!next) {
    if (!isMove) RestAt();
    return;
  }
  isMove = true;
  // Only a real move replaces targetTile; after a bump or a dead end it still names the tile the
  // player stands on, from which the next press is worked out.
  targetTile = next;
  StartMove();
}

void IceTileGame::StartBump(const Ref<Object>& tile) {
  isMove = true;
  isBumping_ = true;
  coBump_.Stop();
  coBump_ = StartRoutine(BlockTileAni(tile));
}

void IceTileGame::StartMove() {
  coMove.Stop();
  coMove = StartRoutine(MovePlayer());
}

// moveRate is the share of the way from startPos to the tile. It grows by moveSpeed /
// kStepsPerSecond a step, so at speed 2 a tile takes half of kStepsPerSecond steps, however far
// apart the centres are.
Routine IceTileGame::MovePlayer() {
  if (!targetTile || !player) co_return;
  startPos = player->transform().position();
  co_await EndOfFrame();
  for (;;) {
    co_await EndOfFrame();
    if (!targetTile || !player) co_return;
    const Vec2 to = targetTile->transform().position();
    moveRate = std::min(moveRate + moveSpeed / static_cast<float>(kStepsPerSecond), 1.0f);
    player->transform().SetPosition(startPos + (to - startPos) * moveRate);
    if (moveRate < 1) continue;

    player->transform().SetPosition(to);
    moveRate = 0;
    startPos = to;
    if (targetTile->name() == kGoalName) {
      player->SetActive(false);
      targetTile->SetActive(false);
      if (clearObj) clearObj->SetActive(true);
      Report(true);
      co_return;
    }
    // The type is read on arrival: an arrow that thawed or was buried during the approach no
    // longer sends the player on.
    const glm::ivec2 at = PlaceOf(*targetTile);
    if (Ref<Object> next = FindNextTargetTile(TypeOf(*targetTile), at.x, at.y)) {
      targetTile = std::move(next);
      continue;
    }
    // A slide that ends against soil rests once the bump is over, which reports then.
    if (isBumping_) co_return;
    isMove = false;
    RestAt();
    co_return;
  }
}

// Swings the player toward the soil and back, counting a bump only on its return. At moveSpeed 2
// the reach of 0.3 takes 0.15 seconds each way, so two bumps last about 0.6 seconds. If the player
// or the tile is gone the loop breaks, but the lines after it still release the flags.
Routine IceTileGame::BlockTileAni(Ref<Object> tile) {
  isMove = true;
  if (player) startPos = player->transform().position();
  moveRate = 0;
  float way = 1;
  for (int returns = 0; returns < kBumps;) {
    co_await NextFrame();
    if (!player || !tile) break;
    moveRate += way * Time::Delta() * moveSpeed;
    if (way > 0 && moveRate >= kBumpReach) {
      moveRate = kBumpReach;
      way = -1;
    } else if (way < 0 && moveRate <= 0) {
      moveRate = 0;
      way = 1;
      ++returns;
    }
    const Vec2 to = tile->transform().position();
    player->transform().SetPosition(startPos + (to - startPos) * std::clamp(moveRate, 0.0f, 1.0f));
  }
  if (player) player->transform().SetPosition(startPos);
  // MovePlayer counts on from whatever moveRate holds, so it goes back to 0 before presses are let
  // in again.
  moveRate = 0;
  isMove = false;
  isBumping_ = false;
  RestAt();
}

// A loss is reported only at rest, so the last touch can still carry the player to the goal, an
// ending that goes straight to Report(true).
void IceTileGame::RestAt() {
  if (restCount == 0) Report(false);
}

void IceTileGame::Report(bool isCorrect) {
  if (std::exchange(isEnded_, true)) return;
  if (const auto game = CurrentGame()) game->CustomResult(isCorrect);
}

// Finds the plain tiles dug since their last shake, clears each and buries the arrows among its
// neighbours; SetTileSoil itself ignores tiles that are not arrows. At the corner [0, 0] the
// ranges clamp to 0 and 1, which leaves at most three neighbours.
void IceTileGame::OnShake() {
  if (tiles.empty() || isEnded_ || !IsSoilGame()) return;
  for (int x = 0; x < tileXSize; ++x) {
    for (int y = 0; y < tileYSize; ++y) {
      const auto centre = tiles[x][y] ? tiles[x][y]->GetComponent<IceTileGameItem2>() : nullptr;
      if (!centre || centre->isShaked) continue;
      centre->SetTileNormal();
      for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, tileXSize - 1); ++nx) {
        for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, tileYSize - 1); ++ny) {
          // Every tile within reach heaves, the corners too, so a shake shows how far it goes.
          PlayClip(*tiles[nx][ny], "squash");
          if (nx == x && ny == y) continue;
          if (const auto around = tiles[nx][ny]->GetComponent<IceTileGameItem2>()) {
            around->SetTileSoil();
          }
        }
      }
    }
  }
}

}  // namespace ww
