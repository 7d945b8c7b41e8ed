#include "stage/popups/caption_clearance.h"

#include <algorithm>
#include <optional>

#include "app/popups/popup.h"
#include "engine/ui/layout.h"

namespace ww {
namespace {

// Between a ribbon and the caption above it, and between a card and the foot of the screen.
constexpr float kGap = 24, kFootMargin = 40;
// The card's lip, under its lower edge.
constexpr float kLip = 20;

// The screen heights that the stage's captions take.
std::optional<std::pair<float, float>> CaptionBand() {
  std::optional<std::pair<float, float>> band;
  for (const Ref<Object>& caption : FindAllWithTag("Caption")) {
    const Rect bounds = caption->transform().WorldBounds();
    band =
        band ? std::pair(std::min(band->first, bounds.min.y), std::max(band->second, bounds.max.y))
             : std::pair(bounds.min.y, bounds.max.y);
  }
  return band;
}

// How far above a card's centre what stands on its top edge reaches: the ribbon, the cross.
float CrownOf(Object& panel, float halfHeight) {
  float crown = halfHeight;
  const auto reach = [&](const Ref<Object>& part) {
    if (part && part->IsActive()) {
      crown = std::max(crown, part->transform().localPosition().y + part->transform().size().y / 2);
    }
  };
  reach(panel.Child("Sheet/Ribbon"));
  reach(panel.Child("Close"));
  return crown;
}

// The move that keeps a card from cutting through the band, where the screen has room for one.
float ShiftClear(float centre, float halfHeight, float crown, std::pair<float, float> band) {
  const auto [low, high] = band;
  const float bottom = centre - halfHeight - kLip, top = centre + halfHeight;
  const bool isClear = centre + crown <= low - kGap || bottom >= high;
  const bool hidesIt = top >= high && bottom <= low;
  if (isClear || hidesIt) return 0;
  const float lowered = low - kGap - (centre + crown);
  if (bottom + lowered >= kFootMargin) return lowered;
  const float raised = high - top;
  if (raised > 0 && centre + crown + raised <= kScreenSize.y) return raised;
  return 0;
}

}  // namespace

WW_COMPONENT(CaptionClearance);

CaptionClearance::Moved& CaptionClearance::Track(UI_PopupBehaviour& popup) {
  const auto found =
      std::ranges::find(moved_, &popup, [](const Moved& m) { return m.popup.get(); });
  if (found != moved_.end()) return *found;
  return moved_.emplace_back(Moved{&popup, popup.popupPanel->transform().anchoredPosition.y});
}

void CaptionClearance::OnLateUpdate() {
  std::erase_if(moved_, [](const Moved& moved) {
    if (!moved.popup || !moved.popup->popupPanel) return true;
    if (moved.popup->object().IsActiveInTree()) return false;
    moved.popup->popupPanel->transform().anchoredPosition.y = moved.restY;
    return true;
  });
  const auto band = CaptionBand();
  for (const Ref<UI_PopupBehaviour>& popup : FindComponents<UI_PopupBehaviour>()) {
    if (!popup->isOpend() || !popup->popupPanel) continue;
    Object& panel = popup->popupPanel->object();
    if (!panel.Child("Sheet")) continue;
    Moved& moved = Track(*popup);
    Transform& place = panel.transform();
    UpdateLayout(panel);
    const float halfHeight = place.size().y / 2;
    const float restCentre = place.position().y - (place.anchoredPosition.y - moved.restY);
    const float shift =
        band ? ShiftClear(restCentre, halfHeight, CrownOf(panel, halfHeight), *band) : 0;
    place.anchoredPosition.y = moved.restY + shift;
  }
}

void CaptionClearance::OnDisable() {
  for (const Moved& moved : moved_) {
    if (moved.popup && moved.popup->popupPanel) {
      moved.popup->popupPanel->transform().anchoredPosition.y = moved.restY;
    }
  }
  moved_.clear();
}

}  // namespace ww
