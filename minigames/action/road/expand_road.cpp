/*
 * Turns the vertical movement of two touches into the road's height, kept between two limits. The
 * start of a drag decides whether the whole drag counts, and each later move applies its own
 * change. Passing the upper limit locks the stage and sends the ambulance off.
 */
#include "minigames/action/road/expand_road.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "kit/drops/obj_pick_controller.h"
#include "kit/polling.h"
#include "stage/game_scene_manager.h"

namespace ww {

WW_COMPONENT(ExpandRoadGame);

void ExpandRoadGame::Describe(Type<ExpandRoadGame>& type) {
  using Self = ExpandRoadGame;
  type.Field("heightMin", &Self::heightMin);
  type.Field("heightMax", &Self::heightMax);
  type.Field("road", &Self::road);
  type.Field("ambulance", &Self::ambulance).Required();
  type.Field("block", &Self::block);
  type.TakesHits();
  type.Check([](Self& self) {
    if (self.heightMin > self.heightMax) throw Error("heightMin is above heightMax");
    CheckStates(*self.ambulance, {"StartIn", "RunEnd"});
  });
}

void ExpandRoadGame::OnStart() {
  if (!road) road = &object();
  ambulance->GetComponent<Animator>()->Play("StartIn", 0, 0);
}

void ExpandRoadGame::OnBeginDrag(const PointerEvent& /*event*/) {
  isBlock = false;
  if (!block) return;
  // All touches are tested, not just the one that began the drag, so a resting finger on the block
  // counts too.
  for (const Touch& touch : Input::Touches()) {
    if (ObjPickController::ShotRaycast_Find(touch.position, block.get())) {
      isBlock = true;
      return;
    }
  }
}

void ExpandRoadGame::OnDrag(const PointerEvent& /*event*/) {
  const Ref<GameSceneManager> game = CurrentGame();
  const std::vector<Touch>& touches = Input::Touches();
  if ((game && game->IsScreenBlocked()) || isBlock || isRunning_ || touches.size() < 2) return;

  // Equal heights make the second the upper.
  const bool isFirstUpper = touches[0].position.y > touches[1].position.y;
  const Touch& upper = touches[isFirstUpper ? 0 : 1];
  const Touch& lower = touches[isFirstUpper ? 1 : 0];
  // Upper up 6 and lower down 4 gives 10; both moving up 5 gives 0, so sliding the hand changes
  // nothing.
  const float delta = upper.movement.y - lower.movement.y;
  Log("delta / {}", delta);

  Transform& rect = road->transform();
  Vec2 size = rect.size();
  size.y += delta;
  if (size.y < heightMin) {
    size.y = heightMin;
  } else if (size.y > heightMax) {
    size.y = heightMax;
    isRunning_ = true;
    if (game) {
      game->ScreenBlock();
      game->isGamePause = true;
    }
    ambulance->GetComponent<Animator>()->Play("RunEnd", 0, 0);
  }
  rect.SetSize(size);
}

}  // namespace ww
