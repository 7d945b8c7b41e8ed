#include "home/cats/heart.h"

#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"

namespace ww {
namespace {

// A rubbing sound for each quarter of the distance.
constexpr float kSoundShare = 0.25f;
// Let go early, the gauge loses a tenth of what is left at each tick, and rests below this.
constexpr float kReduceTick = 0.05f, kReduceShare = 0.1f, kRestDistance = 10;

}  // namespace

WW_COMPONENT(CatHeartSetter);

int DearExpOf(const std::vector<CatDearRate>& rates, int roll) {
  for (const CatDearRate& rate : rates) {
    if (rate.RateCode > roll) return rate.DearExp;
  }
  return 0;
}

void CatHeartSetter::Describe(Type<CatHeartSetter>& type) {
  type.TakesHits();
  type.Field("normal", &CatHeartSetter::normal).Required();
  type.Field("guage", &CatHeartSetter::guage).Required();
  type.Field("guageImg", &CatHeartSetter::guageImg).Required();
  type.Field("pang", &CatHeartSetter::pang).Required();
  type.Field("needDistance", &CatHeartSetter::needDistance);
  type.Message("AniEnd", &CatHeartSetter::AniEnd);
}

void CatHeartSetter::OnUpdate() {
  if (!base_cat) return;
  const Vec2 size = base_cat->transform().size();
  if (transform().size() != size) transform().SetSize(size);
  // Over a cat that does not show, outside the drawn band or with nothing to show, the heart
  // neither shows nor takes a finger.
  const Ref<Image> cat = base_cat->GetComponent<Image>();
  const bool isShown = !cat || cat->IsEnabled();
  if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
    group->alpha = isShown ? 1 : 0;
    group->takesHits = isShown;
  }
}

void CatHeartSetter::OnBeginDrag(const PointerEvent& event) {
  if (IsBursting()) return;
  isPressed_ = true;
  moveDistance_ = 0;
  memoPos_ = event.position;
  normal->SetActive(false);
  guage->SetActive(true);
  coAutoReduce_.Stop();
}

void CatHeartSetter::OnDrag(const PointerEvent& event) {
  if (IsBursting() || !isPressed_) return;
  const float step = glm::distance(memoPos_, event.position);
  moveDistance_ += step;
  memoPos_ = event.position;
  nextSound_ += step;
  if (nextSound_ > needDistance * kSoundShare) {
    nextSound_ -= needDistance * kSoundShare;
    PlaySfx(SoundCode::SFX_2);
  }
  if (moveDistance_ <= needDistance) {
    guageImg->fillAmount = moveDistance_ / needDistance;
    return;
  }
  Burst();
}

void CatHeartSetter::OnEndDrag(const PointerEvent&) {
  isPressed_ = false;
  if (!IsBursting()) coAutoReduce_ = StartRoutine(AutoReduce());
}

// The limit is that of the cat's level now: an earlier heart of this visit may have raised it.
void CatHeartSetter::Burst() {
  guageImg->fillAmount = 1;
  moveDistance_ = 0;
  coAutoReduce_.Stop();
  normal->SetActive(false);
  guage->SetActive(false);
  pang->SetActive(true);

  BoxManager& box = BoxManager::Instance();
  DBManager& data = DBManager::Instance();
  const int exp = DearExpOf(data.GetCatDearRateList(), Random::Int(0, 100));
  if (const std::optional<NewCats> cat = box.GetNewCats(base_cat->name())) {
    const int max = data.GetCatDearLimit(cat->CatType, cat->DearLv);
    box.Transaction([&] {
      box.SetNewCats_DearExp(cat->CatID, cat->DearLv, exp, max);
      box.AddUserAction(UserActionID::DearExps, exp);
      box.SetDearCats_Used(cat->CatID);
    });
  }
  PlaySfx(SoundCode::SFX_34);
}

Routine CatHeartSetter::AutoReduce() {
  for (;;) {
    co_await Seconds(kReduceTick);
    moveDistance_ += (0 - moveDistance_) * kReduceShare;
    guageImg->fillAmount = moveDistance_ / needDistance;
    if (moveDistance_ <= kRestDistance) {
      moveDistance_ = 0;
      guageImg->fillAmount = 0;
      normal->SetActive(true);
      guage->SetActive(false);
    }
  }
}

}  // namespace ww
