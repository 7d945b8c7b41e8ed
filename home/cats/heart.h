// A heart over a cat of the home, "Prefabs/Home/Heart": rubbed far enough in one drag it bursts
// and gives the cat affection. The home's manager makes one for each cat of a round.
#pragma once

#include <vector>

#include "data/records/cat_definitions.h"
#include "engine/engine.h"
#include "engine/input/handlers.h"
#include "engine/ui/image.h"

namespace ww {

// The experience that a roll from 0 to 99 gives: that of the first row whose code is above it.
int DearExpOf(const std::vector<CatDearRate>& rates, int roll);

class CatHeartSetter final : public Component, public DragHandler {
 public:
  Ref<Object> normal;   // The heart at rest.
  Ref<Object> guage;    // Shown while rubbing.
  Ref<Image> guageImg;  // Filled by the share of the distance rubbed.
  Ref<Object> pang;     // The burst, whose animation ends in AniEnd.
  float needDistance = 1400;
  Ref<Object> base_cat;

  static void Describe(Type<CatHeartSetter>& type);

  void Init(Object* cat) { base_cat = cat; }
  void AniEnd() { object().Destroy(); }
  float moveDistance() const { return moveDistance_; }

  void OnUpdate() override;
  void OnDestroy() override { coAutoReduce_.Stop(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  bool IsBursting() const { return pang->IsActive(); }
  void Burst();
  Routine AutoReduce();

  Vec2 memoPos_{0};
  float moveDistance_ = 0;
  float nextSound_ = 0;
  bool isPressed_ = false;
  RoutineHandle coAutoReduce_;
};

}  // namespace ww
