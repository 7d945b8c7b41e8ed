/*
 * Runs a checklist scene that ends with one reported result: success when every row is ticked,
 * failure when the fish is pulled up. OnStart fits the skies to the screen. SetSun and SetFish
 * move the draggable things and store each new place as the return point, and fishing later
 * measures the fish against that point. CheckItem and fishing both finish through Report, which
 * lets only the first outcome through.
 */
#include "minigames/puzzle/stories/find_items.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/type.h"
#include "engine/ui/image.h"
#include "kit/animation/play_action.h"
#include "kit/touch/action_obj.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

// How close the fish must still be to where it was hooked for the catch to come up.
constexpr float kCaughtDistance = 10;
constexpr float kShadingInset = 75.5f, kFishOffset = 100;
constexpr int kDuskIndex = 1;

void Show(const Ref<Object>& object, bool isOn) {
  if (object) object->SetActive(isOn);
}

void StopHits(const Ref<Object>& object) {
  if (!object) return;
  if (const Ref<Image> image = object->GetComponent<Image>()) image->takesHits = false;
}

void SetHeight(const Ref<Object>& object, float height) {
  if (object) object->transform().SetSize({object->transform().size().x, height});
}

// Where the touchable object returns the thing it carries on release.
void KeepAsReturnPoint(const Ref<Object>& object) {
  if (!object) return;
  if (const Ref<ActionObj> touch = object->GetComponent<ActionObj>()) {
    // The position is read as it is now, so callers must move the object first.
    touch->SetStartPos(object->transform().position());
  }
}

}  // namespace

WW_COMPONENT(FindItemGame);

void FindItemGame::Describe(Type<FindItemGame>& type) {
  using Self = FindItemGame;
  type.Field("checkList", &Self::checkList).Required();
  type.Field("bgSunset", &Self::bgSunset);
  type.Field("sunsetShading", &Self::sunsetShading);
  type.Field("bgNight", &Self::bgNight);
  type.Field("nightShading", &Self::nightShading);
  type.Field("sea", &Self::sea).Required();
  type.Field("sunArea", &Self::sunArea).Required();
  type.Field("fishArea", &Self::fishArea).Required();
  type.Field("sun", &Self::sun).Required();
  type.Field("fish", &Self::fish).Required();
  type.Field("baitArea", &Self::baitArea);
  type.Message("SetSun", &Self::SetSun);
  type.Message("SetFish", &Self::SetFish);
  type.Message("SetBait", &Self::SetBait);
  type.Message("CheckItem", &Self::CheckItem);
  type.Message("fishing", &Self::fishing);
  type.Check([](Self& self) {
    // Index 1 is the dusk height, so a shorter list could never reach dusk.
    if (self.sunArea.size() < 2) throw Error("sunArea needs two heights or more");
    if (!self.sun->GetComponent<ActionObj>() || !self.fish->GetComponent<ActionObj>()) {
      throw Error("the sun and the fish must be touchable");
    }
  });
}

// The dusk and night skies end where the sea's shading begins, whatever the screen's height.
void FindItemGame::OnStart() {
  // With a screen 1000 high and a sea 400 high, the shading is 200 + 500 - 75.5 = 624.5 and the
  // sky 1000 - 624.5 - 1 = 374.5, so the two together stay one unit short of the screen.
  const float screen = object().transform().size().y;
  const float shading =
      (sea ? sea->transform().size().y : 0) * 0.5f + screen * 0.5f - kShadingInset;
  SetHeight(sunsetShading, shading);
  SetHeight(nightShading, shading);
  SetHeight(bgSunset, screen - shading - 1);
  SetHeight(bgNight, screen - shading - 1);
}

// The index arrives as text. With three heights, "0" to "2" are accepted; "3", "-1", text that is
// no number and an empty slot are logged and change nothing.
void FindItemGame::SetSun(const std::string& areaIdx) {
  const std::optional<int> index = ParseInt(areaIdx);
  if (!index || *index < 0 || *index >= static_cast<int>(sunArea.size()) || !sunArea[*index]) {
    LogError("{}: no sun height \"{}\" among {}", Where(), areaIdx, sunArea.size());
    return;
  }
  if (!sun) return;
  // Only the height is taken over; the sun keeps its horizontal place.
  sun->transform().anchoredPosition.y = sunArea[*index]->transform().anchoredPosition.y;
  KeepAsReturnPoint(sun);
  // Only index 1 clears the fish away. The other heights leave the fish, its area and the bait as
  // they are, and do not show them again.
  if (*index == kDuskIndex) {
    // At dusk the fish have gone: nothing is left on the line to catch.
    StopHits(sun);
    Show(fish, false);
    Show(baitArea, false);
    Show(fishArea, false);
  }
}

// Sets the fish at the left of its area, 100 units in and 100 up. With an area at x 300 and 200
// wide, and a fish 400 wide, x becomes 300 - (200 + 100 - 100) = 100; if both are centred on their
// anchors, the fish's right edge at 300 is then 100 past the area's left edge at 200.
void FindItemGame::SetFish() {
  if (!fish || !fishArea) return;
  const Transform& area = fishArea->transform();
  const float fishWidth = fish->transform().size().x;
  fish->transform().anchoredPosition = {
      area.anchoredPosition.x - (fishWidth * 0.5f + area.size().x * 0.5f - kFishOffset),
      area.anchoredPosition.y + kFishOffset};
  // This has to follow the move, or fishing would measure from the place the fish had before.
  KeepAsReturnPoint(fish);
  StopHits(fish);
  StopHits(fishArea);
}

void FindItemGame::SetBait() {
  // Only the first child's image stops taking hits; a fish without children is left alone.
  if (fish && fish->childCount() > 0) StopHits(fish->Child(0));
}

// Ticks the named row and tests the whole list in the same pass, so the last item found completes
// it at once. A repeated name changes nothing, and an unknown one ticks no row.
void FindItemGame::CheckItem(const std::string& name) {
  if (!checkList) return;
  bool isAllTicked = true;
  for (const Ref<Object>& row : checkList->Children()) {
    const Ref<Object> tick = row->childCount() > 1 ? row->Child(1) : nullptr;
    if (!tick) {
      LogError("{}: checklist row {} has no tick", Where(), row->name());
      // A row without a tick can never count as found, so it holds back success.
      isAllTicked = false;
      continue;
    }
    if (row->name() == name) tick->SetActive(true);
    isAllTicked = isAllTicked && tick->IsActive();
  }
  if (isAllTicked) Report(true);
}

void FindItemGame::fishing() {
  if (!fish) return;
  const Ref<ActionObj> touch = fish->GetComponent<ActionObj>();
  // The limit itself is too far: a fish 6 across and 8 down from its return point is exactly 10
  // away and is not caught, while 6 and 7, about 9.2, is.
  if (!touch ||
      glm::distance(fish->transform().position(), touch->GetStartPos()) >= kCaughtDistance) {
    return;
  }
  const Ref<Object> catchBox = fish->childCount() > 5 ? fish->Child(5) : nullptr;
  if (catchBox && catchBox->childCount() > 1) {
    catchBox->Child(1)->SetActive(true);
  } else {
    LogError("{}: the fish has no catch to show at child 5/1", Where());
  }
  if (const Ref<PlayAction> driver = fish->GetComponent<PlayAction>()) driver->Play();
  // The failure is reported even if the catch could not be shown.
  Report(false);
}

void FindItemGame::Report(bool isCorrect) {
  if (isReported_) return;
  // Completing the checklist after a wrong catch no longer changes the result.
  isReported_ = true;
  if (const Ref<GameSceneManager> game = CurrentGame()) game->CustomResult(isCorrect);
}

}  // namespace ww
