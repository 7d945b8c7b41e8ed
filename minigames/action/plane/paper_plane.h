// A sheet of paper folded into a plane by quick sideways swipes, then held, dragged and dropped on
// a target. Dragged up, away from the viewer, it shrinks.
#pragma once

#include "engine/input/handlers.h"
#include "kit/polling.h"
#include "kit/wiring.h"
#include "minigames/action/perspective/perspective.h"

namespace ww {

// On the paper's own object. A release within the swipe window folds a side; a press held past the
// window lets the plane be dragged, and it goes back where it was pressed when let go.
class CutomPaperFlight final : public Component, public PressHandler, public DragHandler {
 public:
  bool isFlight = false;                   // While set, swipes do not fold.
  float needDistance = 0;                  // A fold needs a sideways travel of more than this.
  float saftyTime = 0;                     // The swipe window is this and 0.2 s more.
  float limitPosMin = 0, limitPosMax = 0;  // The anchored height while dragged.
  Objects LeftObjects, RightObjects;       // Each side's fold steps; the one at its count shows.
  Objects subleftObj, subrightObj;         // The one at the side's count hides at a single fold.

  // Run-time.
  Vec2 startPos{0}, endPos{0}, offsetPos{0}, clickedPos{0};
  Vec2 scale{1};
  Vec2 originSize{1};
  Vec2 distance{0};
  float slideTime = 0;
  int leftCount = 0, rightCount = 0;
  float posX = 0, posY = 0;
  bool dragable = true;

  static void Describe(Type<CutomPaperFlight>& type);

  void FoldPaperFlight(bool left);

  void OnStart() override;
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Routine SwipeWindow();
};

}  // namespace ww
