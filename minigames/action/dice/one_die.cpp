/*
 * Runs a die whose faces are drawn from a shrinking list, and builds the spots of the current face
 * as children of a zoomable object. A shake picks the next face and starts the rolling picture;
 * SetDice, sent later as a message, shows the result. Pinching changes the parent's width, and
 * each spot scales itself from that.
 */
#include "minigames/action/dice/one_die.h"

#include "base/utility.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

struct Mark {
  Vec2 position;
  float maxRate;
  Vec2 pivot{0.5f};
};

// The spots of each face, on the top of a die that is seen from a corner.
const std::vector<Mark> kMarks[] = {
    {{{0, 0}, 3}},
    {{{-121, 0}, 2, {0.4f, 0.5f}}, {{130, 0}, 2, {0.6f, 0.5f}}},
    {{{-95, 0}, 1.5f}, {{0, 0}, 1.5f}, {{95, 0}, 1.5f}},
    {{{-130, 0}, 1.6f, {0.4f, 0.5f}},
     {{134, 0}, 1.6f, {0.6f, 0.5f}},
     {{0, -72}, 1.6f, {0.5f, 0.45f}},
     {{0, 65}, 1.6f, {0.5f, 0.55f}}},
    {{{-118, 0}, 1.6f, {0.45f, 0.5f}},
     {{112, 0}, 1.6f, {0.55f, 0.5f}},
     {{0, -68}, 1.07f, {0.5f, 0.45f}},
     {{0, 67}, 1.07f, {0.5f, 0.55f}},
     {{0, 0}, 1.07f}},
    {{{-118, -5}, 1.1f},
     {{-56, 22}, 1.1f},
     {{0, 50}, 1.1f},
     {{0, -57}, 1.1f},
     {{60, -31}, 1.1f},
     {{122, -5}, 1.1f}},
};

}  // namespace

WW_COMPONENT(ShakeDiceGameZoomObj);
WW_COMPONENT(ShakeDiceGame2);

void ShakeDiceGameZoomObj::Init(Vec2 pos, Vec2 piv, float maxRate) {
  transform().anchoredPosition = pos;
  transform().pivot = piv;
  maxZoomRate_ = maxRate;
  object().SetActive(true);
}

float ShakeDiceGameZoomObj::ParentWidth() const { return object().parent()->transform().size().x; }

void ShakeDiceGameZoomObj::OnUpdate() {
  // With a parent grown from 200 to 300 wide the ratio is 1.5, so a spot limited to 1.07 stays at
  // 1.07 while one limited to 1.6 reaches 1.5.
  transform().scale = Vec2(std::min(ParentWidth() / startSizeX_, maxZoomRate_));
}

void ShakeDiceGame2::Describe(Type<ShakeDiceGame2>& type) {
  using Self = ShakeDiceGame2;
  type.Field("dice", &Self::dice).Required();
  type.Field("shakeDice", &Self::shakeDice).Required();
  type.Field("diceImgs", &Self::diceImgs);
  type.Field("zoomObjs", &Self::zoomObjs).Required();
  type.Field("markPref", &Self::markPref).Required();
  type.Field("markOnePref", &Self::markOnePref);
  type.Message("SetDice", &Self::SetDice);
  type.Message("CheckDice", &Self::CheckDice);
  type.Check([](Self& self) {
    if (self.diceImgs.size() != std::size(kMarks)) throw Error("diceImgs needs six faces");
  });
}

void ShakeDiceGame2::OnStart() {
  startSize_ = zoomObjs->transform().size();
  // Uses up one of the five faces, so four are left for the shakes.
  DrawUnseenFace();
  SetDice();
}

void ShakeDiceGame2::OnShake() {
  if (IsOn(shakeDice)) return;
  // The first two shakes leave two faces, and the third adds the one before drawing from three.
  // The one therefore comes at shake three, four or five. The size is tested first, so isFirst_ is
  // not spent early.
  if (diceValList_.size() == 2 && std::exchange(isFirst_, false)) diceValList_.push_back(1);
  if (diceValList_.empty()) {
    diceVal_ = Random::Int(1, 7);
  } else {
    DrawUnseenFace();
  }
  dice->object().SetActive(false);
  shakeDice->SetActive(true);
}

// The list must not be empty. Erasing the drawn face prevents repeats until the list runs out,
// after which OnShake draws from all six.
void ShakeDiceGame2::DrawUnseenFace() {
  diceVal_ = diceValList_[Random::Int(0, static_cast<int>(diceValList_.size()))];
  std::erase(diceValList_, diceVal_);
}

void ShakeDiceGame2::SetDice() {
  dice->sprite = diceImgs[diceVal_ - 1];
  SetDiceZoomObj();
  dice->object().SetActive(true);
  shakeDice->SetActive(false);
}

void ShakeDiceGame2::SetDiceZoomObj() {
  Utility::ClearChilds(zoomObjs->object());
  // The pinched size is undone before the spots are made, because they take the parent's width at
  // their start as scale 1.
  zoomObjs->transform().SetSize(startSize_);
  float maxRate = 0;
  const Ref<ShakeDiceGameZoomObj>& pref = diceVal_ == 1 && markOnePref ? markOnePref : markPref;
  for (const Mark& mark : kMarks[diceVal_ - 1]) {
    Instantiate(*pref, &zoomObjs->object())->Init(mark.position, mark.pivot, mark.maxRate);
    maxRate = std::max(maxRate, mark.maxRate);
  }
  // The zoom must reach as far as the spot that grows most: a five has limits of 1.6 and 1.07, so
  // this is 1.6 and the target 1.59.
  zoomObjs->maxZoomRate = maxRate;
  zoomObjs->maxTargetRate = maxRate - 0.01f;
}

void ShakeDiceGame2::CheckDice() {
  if (diceVal_ == 1) zoomObjs->SetEnabled(false);
  CurrentGame()->CustomResult(diceVal_ == 1);
}

}  // namespace ww
