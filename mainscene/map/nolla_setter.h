#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "mainscene/map/map_node.h"

namespace ww {

// The character on the map. She is a child of the node that she stands on or walks to.
class NollaSetter final : public Component {
 public:
  Ref<Animator> anim;
  std::vector<ControllerRef> runtimeAnimator;  // By costume.
  Ref<Animator> puppet;
  float speed = 0.15f;  // The share of the remaining way that she covers in a frame.

  static void Describe(Type<NollaSetter>& type);

  // Only puts her there. Nothing happens without a node, here and below.
  void StandOn(const Ref<MapStageSetter>& node);
  // Also offers the stage's gift.
  void RefresfPos(const Ref<MapStageSetter>& node);
  // Walks along the road, and offers the gift at its end.
  void Move(const Ref<MapStageSetter>& start, const Ref<MapStageSetter>& end);

  void PlayNormal();
  void PlayRollFeet() { Play("Embarrassed"); }
  // An unknown number is the default costume.
  void ChangerCostume(int index);

 private:
  Routine Walk(Ref<MapStageSetter> start, Ref<MapStageSetter> end);
  void Play(std::string state);

  // The clips' events.
  void Act(const std::string& clip);
  void EndNormalAni();
  void PlaySound_RollFeet();

  std::string state_;
  int normalRestCount_ = 0;
  RoutineHandle coWalk_;
};

}  // namespace ww
