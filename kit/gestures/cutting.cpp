/*
 * Cuts a picture by a stroke of the pointer. OnPress remembers the lines under the start,
 * OnRelease looks for one of them under the end, and a stroke that IsCutSuccess accepts leads to
 * SetCutResult, which shows the decoration, parts the grid and reports to the game.
 */
#include "kit/gestures/cutting.h"

#include "kit/drops/obj_pick_controller.h"
#include "stage/game_scene_manager.h"

namespace ww {

WW_COMPONENT(GridImage);
WW_COMPONENT(CutLineObj);

void GridImage::Describe(Type<GridImage>& type) {
  type.Field("gridXCount", &GridImage::gridXCount);
  type.Field("gridYCount", &GridImage::gridYCount);
  type.Field("gridCutOffset", &GridImage::gridCutOffset);
  type.Field("gridImages", &GridImage::gridImages);
  type.Check([](GridImage& self) {
    CheckEntries("gridImages", self.gridImages);
    // SetCutEffect takes the row from i / gridXCount but the column from i % gridYCount, which fit
    // one layout only if both counts are equal.
    if (self.gridXCount != self.gridYCount) throw Error("only a square grid parts along its lines");
  });
}

void GridImage::SetCutEffect(int idxX, int idxY) {
  const float half = gridCutOffset / 2;
  for (int i = 0; i < std::ssize(gridImages); ++i) {
    Vec2& place = gridImages[i]->transform().anchoredPosition;
    // In a 3 by 3 grid with gridCutOffset 10, idxX 0 moves images 0 to 2 by +5 in y and 3 to 8 by
    // -5. An index out of range leaves its axis alone, and repeated cuts add up.
    if (idxX >= 0 && idxX < gridXCount) place.y += i / gridXCount > idxX ? -half : half;
    if (idxY >= 0 && idxY < gridYCount) place.x += i % gridYCount > idxY ? half : -half;
  }
}

void CutLineObj::Describe(Type<CutLineObj>& type) {
  type.TakesHits();
  type.Field("decoObj", &CutLineObj::decoObj);
  type.Field("gridImg", &CutLineObj::gridImg);
  type.Field("gridIdxX", &CutLineObj::gridIdxX);
  type.Field("gridIdxY", &CutLineObj::gridIdxY);
  type.Field("cutDistance", &CutLineObj::cutDistance);
  type.Field("isEndedSleep", &CutLineObj::isEndedSleep);
  type.Message("SetCutResult", &CutLineObj::SetCutResult);
}

void CutLineObj::OnStart() {
  if (decoObj) decoObj->SetActive(false);
}

void CutLineObj::OnPress(const PointerEvent& event) {
  startPos_ = event.position;
  picks_ = ObjPickController::ShotRaycast_All(startPos_);
  std::erase_if(picks_, [](const Object* pick) { return !pick->First<CutLineObj>(); });
}

void CutLineObj::OnRelease(const PointerEvent& event) {
  const Objects hits = ObjPickController::ShotRaycast_All(event.position);
  for (const Ref<Object>& pick : std::exchange(picks_, {})) {
    // Matched by name, so the line that is cut may be another object than the one pressed.
    const auto isNamesake = [&](const Object* hit) { return pick && hit->name() == pick->name(); };
    const auto hit = std::ranges::find_if(hits, isNamesake);
    if (hit == hits.end()) continue;
    const auto line = (*hit)->GetComponent<CutLineObj>();
    if (line && line->IsCutSuccess(glm::distance(startPos_, event.position))) {
      line->SetCutResult();
      PlayTouchSound();
    }
    // The first pick found again settles the stroke, long enough or not.
    return;
  }
}

void CutLineObj::SetCutResult() {
  if (decoObj) decoObj->SetActive(true);
  if (gridImg) gridImg->SetCutEffect(gridIdxX, gridIdxY);
  CurrentGame()->CutLineResult(name());
  if (isEndedSleep) StopTakingHits(object());
}

}  // namespace ww
