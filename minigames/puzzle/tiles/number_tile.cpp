/*
 * Carries a numbered tile under the pointer from press to drop, and provides helpers for reading,
 * naming and copying tiles. OnPress decides whether the tile is lifted, and the drag handlers act
 * only while that holds and Refuses does not object. The hooks Lifted, CarryStarted, Carried and
 * Dropped are called along the way, and GoTo sets the tile on a place or back at its start.
 */
#include "minigames/puzzle/tiles/number_tile.h"

#include <charconv>

#include "kit/drops/obj_pick_controller.h"
#include "minigames/puzzle/placing.h"
#include "stage/game_scene_manager.h"

namespace ww {

// The whole text must be a number: "12" gives 12, while "12a", " 7", an empty label and a value
// too large for int all give 0.
int ReadTileNumber(const Label* label) {
  if (!label || label->text.empty()) return 0;
  const std::string& text = label->text;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string TemplateName(std::string name) {
  static constexpr std::string_view kClone = "(Clone)";
  // Repeats until no marker is left, so "Tile(Clone)(Clone)" becomes "Tile".
  for (size_t at; (at = name.find(kClone)) != std::string::npos;) name.erase(at, kClone.size());
  return name;
}

Ref<Object> PlaceTile(const Object& original, Vec2 position) {
  const Ref<Object> copy = PlaceCopy(original, original.transform().anchoredPosition);
  copy->transform().SetPosition(position);
  return copy;
}

void NumberTile::Describe(Type<NumberTile>& type) {
  type.TakesHits();
  type.Field("numberTxt", &NumberTile::numberTxt);
}

void NumberTile::OnStart() {
  startPos_ = transform().position();
  offsetPos_ = Vec2(0);
}

bool NumberTile::Refuses() const {
  const auto game = CurrentGame();
  return (game && game->IsScreenBlocked()) || IsHeldDown();
}

void NumberTile::OnPress(const PointerEvent& event) {
  isLifted_ = !Refuses();
  if (!isLifted_) return;
  Lifted();
  // Keeps the grip point: a tile at (100, 50) pressed at (110, 45) stores (-10, 5), so a drag to
  // (210, 45) puts it at (200, 50) without a jump.
  offsetPos_ = transform().position() - event.position;
  transform().SetPosition(event.position + offsetPos_);
  BringToFront(object());
  PlayTouchSound();
}

void NumberTile::OnBeginDrag(const PointerEvent&) {
  if (isLifted_ && !Refuses()) CarryStarted();
}

void NumberTile::OnDrag(const PointerEvent& event) {
  if (!isLifted_ || Refuses()) return;
  transform().SetPosition(event.position + offsetPos_);
  Carried();
}

void NumberTile::OnEndDrag(const PointerEvent& event) {
  // The lift is cleared even when the drop is refused; the tile then stays where it is and Dropped
  // is not called.
  if (!std::exchange(isLifted_, false) || Refuses()) return;
  Objects hits = ObjPickController::ShotRaycast_All(event.position);
  // The tile itself lies under the pointer and must not count as its own target.
  std::erase_if(hits, [this](const Ref<Object>& hit) { return hit.get() == &object(); });
  Dropped(hits);
  PlayTouchSound();
}

void NumberTile::GoTo(const Object* place) {
  // A null place means the position recorded in OnStart.
  transform().SetPosition(place ? place->transform().position() : startPos_);
}

}  // namespace ww
