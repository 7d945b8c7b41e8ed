/*
 * Runs the separate parts of a park scene. A routine started by the first update polls the
 * topping, puts it back while it is let go within safeDistance, and ends for good once it lies
 * further out. Taps on cabins and lights arrive as text indices, pass one shared check and stop
 * the tapped picture from taking hits. Propose counts its calls and leads from the puzzled face to
 * the wedding.
 */
#include "minigames/puzzle/stories/bear.h"

#include "app/sound/sound_manager.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "kit/touch/action_obj.h"
#include "stage/inventory.h"

namespace ww {

WW_COMPONENT(PlayGroundInBearGame);

void PlayGroundInBearGame::Describe(Type<PlayGroundInBearGame>& type) {
  using Self = PlayGroundInBearGame;
  type.Field("topping", &Self::topping).Required();
  type.Field("safeDistance", &Self::safeDistance).Required();
  type.Field("resultOn", &Self::resultOn).Required();
  type.Field("bigWheel", &Self::bigWheel);
  type.Field("lights", &Self::lights);
  type.Field("bear", &Self::bear);
  type.Field("bearBad", &Self::bearBad);
  type.Field("bearWhat", &Self::bearWhat);
  type.Field("weddingAni", &Self::weddingAni);
  type.Message("OnInventoryCombine", &Self::OnInventoryCombine);
  type.Message("ClickDia", &Self::ClickDia);
  type.Message("ClickLight", &Self::ClickLight);
  type.Message("Propose", &Self::Propose);
  type.Check([](Self& self) {
    if (self.safeDistance <= 0) throw Error("safeDistance must be above 0");
    if (!self.topping->GetComponent<ActionObj>()) throw Error("the topping needs an ActionObj");
    // The four references of the proposal come together or not at all, which lets Propose test
    // bear alone before it uses the others.
    const bool proposes = self.bear || self.bearBad || self.bearWhat || self.weddingAni;
    if (proposes && !(self.bear && self.bearBad && self.bearWhat && self.weddingAni)) {
      throw Error("a proposal needs bear, bearBad, bearWhat and weddingAni");
    }
  });
}

void PlayGroundInBearGame::OnUpdate() {
  if (isStarted_) return;
  isStarted_ = true;
  checker_ = StartRoutine(CheckTopping());
}

bool PlayGroundInBearGame::IsToppingHeld() const {
  const auto touch = topping->GetComponent<ActionObj>();
  return touch && touch->isClicked;
}

Routine PlayGroundInBearGame::CheckTopping() {
  for (;;) {
    Transform& place = topping->transform();
    // The distance is tested before the hold, so a topping still under the finger counts as off
    // once it is past the limit. With safeDistance 100, an offset of (60, 90) is about 108 long
    // and ends the routine.
    if (glm::length(place.anchoredPosition) > safeDistance) {
      resultOn->SetActive(true);
      co_return;
    }
    // Without the comparison with zero, a topping at rest would play the sound again at every
    // poll.
    if (!IsToppingHeld() && place.anchoredPosition != Vec2(0)) {
      place.anchoredPosition = Vec2(0);
      PlaySfx(SoundCode::SFX_18);
    }
    co_await Seconds(kCheckGap);
  }
}

void PlayGroundInBearGame::OnInventoryCombine(InvenListItem* item) {
  if (!item || item->GetID() != "Flower2") return;
  const Ref<InventoryAction> data = item->GetData();
  if (!data) return;
  data->SetCombineData(
      {{"Flower1_1", "Flower3"}, {"Flower1_2", "Flower3"}, {"Flower1_3", "Flower3"}});
}

namespace {

// The entry that the text names, or none, logged, when it names none.
std::optional<int> IndexAmong(const Component& where, const std::string& text, std::size_t count,
                              std::string_view what) {
  // With a count of 3, "2" passes, while "3", "-1" and text that is no number give none. The sign
  // is tested before the cast, since a negative int would become a huge size_t.
  const std::optional<int> index = ParseInt(text);
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= count) {
    LogError("{}: no {} \"{}\" among {}", where.Where(), what, text, count);
    return std::nullopt;
  }
  return index;
}

}  // namespace

void PlayGroundInBearGame::ClickDia(const std::string& otherIdx) {
  // Without a wheel the count is 0, so every index is refused and bigWheel is not used below.
  const int count = bigWheel ? bigWheel->childCount() : 0;
  const auto index = IndexAmong(*this, otherIdx, count, "cabin");
  if (!index) return;
  const auto image = bigWheel->Child(*index)->GetComponent<Image>();
  if (!image) {
    LogError("{}: cabin {} has no picture", Where(), *index);
    return;
  }
  image->takesHits = false;
}

void PlayGroundInBearGame::ClickLight(const std::string& otherIdx) {
  const auto index = IndexAmong(*this, otherIdx, lights.size(), "light");
  if (!index || !lights[*index]) return;
  lights[*index]->takesHits = false;
}

void PlayGroundInBearGame::Propose(const std::string&) {
  if (!bear) {
    LogError("{}: nobody to propose to", Where());
    return;
  }
  if (weddingAni->IsActive()) return;  // The wedding is under way; it plays once.
  // The first call hides the bear by its alpha alone and hands the puzzled sprite to bearBad; the
  // second switches the bear's whole object off and starts the wedding.
  if (++proposeCount == 1) {
    bear->color.a = 0;
    const Ref<Object> face = bearWhat->Child(0);
    const auto picture = face ? face->GetComponent<Image>() : nullptr;
    if (picture) {
      bearBad->sprite = picture->sprite;
    } else {
      LogError("{}: bearWhat has no picture at child 0", Where());
    }
    bearWhat->SetActive(true);
    return;
  }
  bear->object().SetActive(false);
  bearWhat->SetActive(false);
  weddingAni->SetActive(true);
}

}  // namespace ww
