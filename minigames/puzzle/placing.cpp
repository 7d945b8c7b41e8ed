/*
 * Puts copies of a puzzle's template objects into the stage while it runs.
 */
#include "minigames/puzzle/placing.h"

#include "engine/templates/templates.h"
#include "stage/game_scene_manager.h"

namespace ww {

Ref<Object> PlaceCopy(const Object& original, Vec2 anchoredPosition) {
  const auto game = CurrentGame();
  Object* parent = game && game->gameContent ? game->gameContent.get() : original.parent().get();
  const Ref<Object> copy = Instantiate(original, parent);
  copy->transform().anchoredPosition = anchoredPosition;
  // Switched on explicitly, so a template that is kept inactive still yields an active copy.
  copy->SetActive(true);
  return copy;
}

}  // namespace ww
