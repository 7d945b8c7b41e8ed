#pragma once

#include <vector>

#include "engine/input/handlers.h"
#include "engine/ui/image.h"
#include "kit/wiring.h"

namespace ww {

// A picture in cells, row by row from the top left, that parts along a cut.
class GridImage final : public Component {
 public:
  int gridXCount = 0, gridYCount = 0;
  float gridCutOffset = 0;  // How far the two sides part.
  std::vector<Ref<Image>> gridImages;

  static void Describe(Type<GridImage>& type);

  // Cuts below row `idxX` and right of column `idxY`. An index outside the grid makes no cut.
  void SetCutEffect(int idxX, int idxY);
};

// A line that is cut by a stroke which begins and ends on it, and then reports its name.
class CutLineObj final : public Component, public PressHandler {
 public:
  Ref<Object> decoObj;  // Shown once it is cut.
  Ref<GridImage> gridImg;
  int gridIdxX = 0, gridIdxY = 0;
  float cutDistance = 0;
  bool isEndedSleep = false;  // It takes no hits once it is cut.

  static void Describe(Type<CutLineObj>& type);

  bool IsCutSuccess(float distance) const { return distance > cutDistance; }
  void SetCutResult();

  void OnStart() override;
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

 private:
  Vec2 startPos_{0};
  Objects picks_;  // Every line under the press, since lines cross.
};

}  // namespace ww
