// A park bear to please. Its topping is held in place until it is dragged well away; flowers are
// gathered and combined into a bunch; the wheel's cabins and the lights are tapped; and the
// proposal takes two tries.
#pragma once

#include <string>
#include <vector>

#include "kit/wiring.h"

namespace ww {

class Image;
class InvenListItem;

class PlayGroundInBearGame final : public Component {
 public:
  static constexpr float kCheckGap = 0.2f;

  Ref<Object> topping;  // Draggable, resting at (0, 0).
  float safeDistance = 0;
  Ref<Object> resultOn;  // Shown once the topping is off.
  Ref<Object> bigWheel;  // Its children carry the cabins' pictures.
  std::vector<Ref<Image>> lights;
  Ref<Image> bear, bearBad;
  Ref<Object> bearWhat;  // Its child 0 carries the bear's puzzled face.
  Ref<Object> weddingAni;
  int proposeCount = 0;

  static void Describe(Type<PlayGroundInBearGame>& type);

  // Told by a cell whose item was turned into another.
  void OnInventoryCombine(InvenListItem* item);
  // Indices as decimal text.
  void ClickDia(const std::string& otherIdx);
  void ClickLight(const std::string& otherIdx);
  // The text is ignored.
  void Propose(const std::string& item);

  void OnUpdate() override;
  void OnDestroy() override { checker_.Stop(); }

 private:
  Routine CheckTopping();
  bool IsToppingHeld() const;

  RoutineHandle checker_;
  bool isStarted_ = false;
};

}  // namespace ww
