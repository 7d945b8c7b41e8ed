/*
 * Moves and turns letter tiles under the finger and judges them whenever one is let go. A tile
 * handles its own press, drag and release, and on release passes itself to the game that it refers
 * to. The game ranks the tiles by x, tints the run that is right so far, then compares ids,
 * directions and the joined letter, and fires the key for the outcome. Both passes work from the
 * ranks stored in the tiles, so these are refreshed before each reading. Tiles, wanted directions
 * and starting colours are matched by index in the item list, not by place on screen.
 */
#include "minigames/puzzle/letters/close_open_word.h"

#include <set>

#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "engine/ui/graphic.h"
#include "kit/keys/keyed_actions.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

using enum CloseOpenWordDirection;

// With no current game nothing counts as blocked, so the tiles still react.
bool IsScreenBlocked() {
  const auto game = CurrentGame();
  return game && game->IsScreenBlocked();
}

// The arguments are not interchangeable: a tile facing Up fits a slot that wants Vertical, but the
// reverse is false.
bool Fits(CloseOpenWordDirection facing, CloseOpenWordDirection wanted) {
  switch (wanted) {
    case Vertical:
      return facing == Up || facing == Down;
    case Horizontal:
      return facing == Right || facing == Left;
    case All:
      return true;
    default:
      return facing == wanted;
  }
}

}  // namespace

WW_COMPONENT(CloseOpenWordGame);
WW_COMPONENT(CloseOpenWordItem);

void CloseOpenWordGame::Describe(Type<CloseOpenWordGame>& type) {
  using Self = CloseOpenWordGame;
  type.Field("items", &Self::items).Required();
  type.Field("inputTL", &Self::inputTL).Required();
  type.Field("inputBR", &Self::inputBR).Required();
  type.Field("goalWords", &Self::goalWords).Required();
  type.Field("goalWordDirections", &Self::goalWordDirections).Required();
  type.Field("correctKey", &Self::correctKey);
  type.Field("wrongKey", &Self::wrongKey);
  type.Field("litColor", &Self::litColor);
  type.Check(&Self::Check);
}

// The reading and the joined letter need a tile for each slot, each of its own id, "c" and "l"
// among them.
void CloseOpenWordGame::Check() const {
  CheckEntries("items", items, 2);
  if (goalWordDirections.size() != items.size()) {
    throw Error("goalWordDirections needs one entry for each of the {} items", items.size());
  }
  std::set<std::string> ids;
  for (const auto& item : items) {
    if (!ids.insert(item->wordID).second) throw Error("two items have the id \"{}\"", item->wordID);
  }
  for (const char* id : {kUpperID, kLowerID}) {
    if (!ids.contains(id)) throw Error("no item has the id \"{}\"", id);
  }
}

void CloseOpenWordGame::OnStart() {
  ResetOrder();
  for (const auto& item : items) {
    if (item) words.emplace(item->wordID, item);
    const auto graphic = item ? item->GetComponent<Graphic>() : nullptr;
    // A colour is stored even for a missing tile or one without a graphic, which keeps the indices
    // in step with the items.
    plainColors_.push_back(graphic ? graphic->color : Color{});
  }
}

void CloseOpenWordGame::OnDestroy() {
  sb.clear();
  words.clear();
  plainColors_.clear();
}

// A tile's rank is the number of tiles strictly to its left: x of 10, 30 and 20 give 0, 2 and 1.
// Tiles at one x share a rank and the next rank stays empty, so 10, 10 and 30 give 0, 0 and 2.
void CloseOpenWordGame::ResetOrder() {
  for (const auto& item : items) {
    if (!item) continue;
    const float x = item->transform().position().x;
    item->SetOrder(static_cast<int>(std::ranges::count_if(
        items, [x](const auto& other) { return other && other->transform().position().x < x; })));
  }
}

// The edges count as inside. Here y grows upwards, so the top left corner has the larger y.
bool CloseOpenWordGame::IsInArea(Vec2 p) const {
  const Vec2 topLeft = inputTL->transform().position();
  const Vec2 bottomRight = inputBR->transform().position();
  return p.x >= topLeft.x && p.x <= bottomRight.x && p.y >= bottomRight.y && p.y <= topLeft.y;
}

void CloseOpenWordGame::CheckWords(Object* go) {
  // Runs whatever the verdict, so the tint also follows a release outside the area.
  ShowReading();
  const bool isRight = go && IsRight(*go);
  if (Global.isDebug) Log("-- the tiles read \"{}\", {}", sb, isRight ? "right" : "wrong");
  const std::string& key = isRight ? correctKey : wrongKey;
  // The empty key is none: a wrong answer then has no reaction.
  if (!key.empty()) FireKey(object(), key);
}

bool CloseOpenWordGame::IsRight(const Object& released) {
  if (!inputTL || !inputBR || !IsInArea(released.transform().position())) return false;

  ResetOrder();
  sb.clear();
  for (int k = 0; k < static_cast<int>(items.size()); ++k) {
    // Takes one tile for a rank, so of two tiles at the same x one id is left out of the word.
    const auto at = std::ranges::find_if(
        items, [k](const auto& item) { return item && item->GetOrder() == k; });
    if (at != items.end()) sb += (*at)->wordID;
  }
  if (sb != goalWords) return false;

  // A wanted direction belongs to the item of the same index, wherever that tile stands in the
  // word.
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i] || i >= goalWordDirections.size() ||
        !Fits(items[i]->GetDirection(), goalWordDirections[i])) {
      return false;
    }
  }

  return IsJoined();
}

// Besides being higher, the upper tile must be less than kJoinRange away: an offset of 30 by 40 is
// exactly 50 and does not join.
bool CloseOpenWordGame::IsJoined() const {
  const auto upper = words.find(kUpperID), lower = words.find(kLowerID);
  if (upper == words.end() || lower == words.end() || !upper->second || !lower->second) {
    return false;
  }
  const Transform& top = upper->second->transform();
  const Transform& stem = lower->second->transform();
  return top.position().y > stem.position().y &&
         glm::distance(top.anchoredPosition, stem.anchoredPosition) < kJoinRange;
}

// Reads from the left as the check does, and lights the tiles up to the first that is not what the
// word wants there; two tiles at one x end the run.
void CloseOpenWordGame::ShowReading() {
  ResetOrder();
  const bool isJoined = IsJoined();
  std::vector<bool> lit(items.size(), false);
  size_t at = 0;
  for (int k = 0; k < std::ssize(items); ++k) {
    std::vector<size_t> here;
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i] && items[i]->GetOrder() == k) here.push_back(i);
    }
    // Missing tiles are not ranked, so the last ranks can be empty.
    if (here.empty()) continue;
    if (here.size() > 1) break;
    const CloseOpenWordItem& tile = *items[here[0]];
    const std::string& id = tile.GetID();
    const bool isHalf = id == kUpperID || id == kLowerID;
    // `at` moves on only past matched text, so it cannot exceed the length of the goal, beyond
    // which compare would throw. For the goal "clap", a joined "c" and "l" bring it to 2; a "p"
    // next does not match "a" and ends the run.
    if (goalWords.compare(at, id.size(), id) != 0 || here[0] >= goalWordDirections.size() ||
        !Fits(tile.GetDirection(), goalWordDirections[here[0]]) || (isHalf && !isJoined)) {
      break;
    }
    lit[here[0]] = true;
    at += id.size();
  }
  // Tiles outside the run get their starting colour back, which removes the tint of an earlier
  // release.
  for (size_t i = 0; i < items.size(); ++i) {
    const auto graphic = items[i] ? items[i]->GetComponent<Graphic>() : nullptr;
    if (graphic && i < plainColors_.size()) graphic->color = lit[i] ? litColor : plainColors_[i];
  }
}

void CloseOpenWordItem::Describe(Type<CloseOpenWordItem>& type) {
  using Self = CloseOpenWordItem;
  type.TakesHits();
  type.Field("wordID", &Self::wordID).Required();
  type.Field("wordGame", &Self::wordGame).Required();
  type.Field("direction", &Self::direction);
  type.Message("ChangeDirection", &Self::ChangeDirection);
  type.Check([](Self& self) {
    // Relies on the order of the enum, where the values meant for slots alone come after Left.
    if (self.direction > Left) throw Error("a tile faces Up, Right, Down or Left");
  });
}

void CloseOpenWordItem::OnStart() {
  startPos = transform().position();
  offsetPos = Vec2(0);
  // A tile that its template sets facing another way is shown so, or it would be read otherwise
  // than it looks.
  ShowDirection();
}

void CloseOpenWordItem::OnPress(const PointerEvent& event) {
  isClicked = false;
  if (IsScreenBlocked()) return;
  clickPos = event.position;
  // Keeps the grabbed point under the finger: a tile at (110, 90) pressed at (100, 100) gets the
  // offset (10, -10) and does not jump.
  offsetPos = transform().position() - event.position;
  Follow(event.position);
  BringToFront(object());
  isClicked = true;
  PlaySfx(SoundCode::SFX_2);
}

void CloseOpenWordItem::OnDrag(const PointerEvent& event) {
  if (IsScreenBlocked()) return;
  // Once lost, the click is not regained by moving back to where the press began.
  if (glm::distance(event.position, clickPos) >= CLICK_RANGE) isClicked = false;
  Follow(event.position);
}

void CloseOpenWordItem::OnRelease(const PointerEvent& event) {
  if (IsScreenBlocked()) return;
  Follow(event.position);
  // The distance is tested again because the release may lie farther off than the last drag event.
  // The turn comes before the check, so the word is judged with the new direction.
  if (isClicked && glm::distance(event.position, clickPos) < CLICK_RANGE) {
    ChangeDirection();
    PlaySfx(SoundCode::SFX_18);
  }
  if (wordGame) wordGame->CheckWords(&object());
  isClicked = false;
}

void CloseOpenWordItem::Follow(Vec2 pointer) { transform().SetPosition(pointer + offsetPos); }

void CloseOpenWordItem::ChangeDirection() {
  // Left wraps round to Up, which keeps the value among the four that a tile may have.
  direction =
      direction >= Left ? Up : static_cast<CloseOpenWordDirection>(static_cast<int>(direction) + 1);
  ShowDirection();
}

void CloseOpenWordItem::ShowDirection() {
  // Negative angles turn clockwise: Right is 1 and gives -90, Left is 3 and gives -270.
  transform().SetTurn(-90.0f * static_cast<float>(direction));
}

}  // namespace ww
