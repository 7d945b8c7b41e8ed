/*
 * Counts the items given to the girl, shows the face with that index, and runs a timed ending when
 * the last face comes up. SetItem drives this: it grows items, picks the face, blocks the screen,
 * hides the area and starts ClearSequence, which swaps the girl for her treated look and reports
 * success. SetMedicKitList stands apart and only prepares the kit's image.
 */
#include "minigames/puzzle/stories/doctor.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr float kClearStep = 0.5f;

void Show(const Ref<Object>& object, bool isOn) {
  if (object) object->SetActive(isOn);
}

}  // namespace

WW_COMPONENT(DocterPlayGame);

void DocterPlayGame::Describe(Type<DocterPlayGame>& type) {
  using Self = DocterPlayGame;
  type.Field("faces", &Self::faces).Required();
  type.Field("girlEft", &Self::girlEft);
  type.Field("girl", &Self::girl).Required();
  type.Field("girlOK", &Self::girlOK).Required();
  type.Field("girlArea", &Self::girlArea).Required();
  type.Field("medicKitList", &Self::medicKitList);
  type.Message("SetItem", &Self::SetItem);
  type.Message("SetMedicKitList", &Self::SetMedicKitList);
  type.Check([](Self& self) {
    if (self.faces.size() < 2) throw Error("faces needs the crying face and at least one more");
  });
}

void DocterPlayGame::SetItem(const std::string& item_name) {
  items.push_back(item_name);
  const size_t n = items.size();
  if (n >= faces.size()) {
    // Once she is treated the area is gone; anything later has no face to show.
    LogError("{}: item {} (\"{}\") past the {} faces", Where(), n, item_name, faces.size());
    return;
  }
  // With four faces, the first item shows faces[1] and the third shows faces[3], which starts the
  // ending.
  for (size_t i = 0; i < faces.size(); ++i) Show(faces[i], i == n);
  if (n == faces.size() - 1 && !isClearing_) {
    isClearing_ = true;
    if (const Ref<GameSceneManager> game = CurrentGame()) game->ScreenBlock();
    Show(girlArea, false);
    StartRoutine(ClearSequence());
  }
}

// The effect shows after 0.5 s, the girls swap at 1 s and the result follows at 1.5 s.
Routine DocterPlayGame::ClearSequence() {
  co_await Seconds(kClearStep);
  Show(girlEft, true);
  co_await Seconds(kClearStep);
  Show(girl, false);
  Show(girlOK, true);
  co_await Seconds(kClearStep);
  if (const Ref<GameSceneManager> game = CurrentGame()) game->CustomResult(true);
}

void DocterPlayGame::SetMedicKitList() {
  if (!medicKitList) return;
  // These settings stay on the hidden image and apply once its object is shown again.
  medicKitList->SetEnabled(true);
  medicKitList->takesHits = true;
  medicKitList->object().SetActive(false);
}

}  // namespace ww
