#include "home/cats/home_cat.h"

#include <cmath>
#include <numbers>

#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/animation/animator.h"
#include "home/home_scene_manager.h"

namespace ww {
namespace {

struct Slot {
  int NewCats::*idle;
  int NewCats::*color;
};
constexpr std::array<Slot, 5> kSlots{{{&NewCats::Idle1, &NewCats::Color1},
                                      {&NewCats::Idle2, &NewCats::Color2},
                                      {&NewCats::Idle3, &NewCats::Color3},
                                      {&NewCats::Idle4, &NewCats::Color4},
                                      {&NewCats::Idle5, &NewCats::Color5}}};

// A tapped cat's hop: how long it lasts and how high it goes.
constexpr float kHopTime = 0.36f, kHopHeight = 40;

constexpr std::array kMeows{SoundCode::SFX_14_1, SoundCode::SFX_14_2, SoundCode::SFX_14_3,
                            SoundCode::SFX_14_4, SoundCode::SFX_14_5};

}  // namespace

WW_COMPONENT(HomeCatSetter);
WW_COMPONENT(CatHeartTrigger);

std::string IdleStateName(int idleId) {
  return idleId == 1 ? "Action" : fmt::format("Action{}", idleId);
}

std::vector<int> LearnedIdles(const NewCats& cat) {
  std::vector<int> idles;
  for (const Slot& slot : kSlots) {
    if (cat.*slot.color > 0) idles.push_back(cat.*slot.idle);
  }
  return idles;
}

void HomeCatSetter::Describe(Type<HomeCatSetter>& type) {
  type.Field("figure", &HomeCatSetter::figure).Required();
  type.Message("ClickedCat", &HomeCatSetter::ClickedCat);
  type.Message("InitThumb", &HomeCatSetter::InitThumb);
  type.Message("AniSound", &HomeCatSetter::AniSound);
}

void HomeCatSetter::OnStart() {
  if (!myImage_) myImage_ = GetComponent<Image>();
}

void HomeCatSetter::OnDestroy() {
  myImage_ = nullptr;
  data_.reset();
}

void HomeCatSetter::OnUpdate() {
  // Outside the home a figure waits to be made a thumbnail.
  const Ref<HomeSceneManager> home = HomeManager();
  if (isThumbMode_ || !home) return;
  if (!data_) {
    if (myImage_ && myImage_->IsEnabled()) {
      aniState_.clear();
      SetShown(false);
      SetAnimated(false);
    }
    if (!std::exchange(isLoaded_, true)) Load();
    return;
  }
  if (!home->IsInBand(transform().position())) {
    if (!myImage_->IsEnabled()) return;
    SetShown(false);
    if (!aniState_.empty()) {
      aniState_.clear();
      SetAnimated(false);
    }
    return;
  }
  const bool isOwned = data_->Home == 1;
  const std::string wanted = isOwned ? idleCode_ : home->IsAlbumMode() ? "None" : "Start";
  if (aniState_ == wanted) return;
  aniState_ = wanted;
  SetShown(isOwned || home->IsAlbumMode());
  if (const Ref<Animator> animator = GetComponent<Animator>()) {
    animator->SetEnabled(true);
    SetAnimated(true);
    animator->Play(aniState_, 0, 0);
  }
}

// A cat without a learned action, or whose action has no place, has nothing to show: it stays
// hidden, and the others go on.
void HomeCatSetter::Load() {
  std::optional<NewCats> cat = BoxManager::Instance().GetNewCats(object().name());
  if (!cat) return;
  const std::vector<int> idles = LearnedIdles(*cat);
  if (idles.empty()) return;
  const int chosen = idles.size() == 1 ? idles[0] : idles[Random::Int(0, int(idles.size()))];
  const std::optional<CatIdleData> idle =
      DBManager::Instance().GetCatIdleData(cat->CatID, std::to_string(chosen));
  if (!idle) return;
  SetIdle(*idle);
  transform().anchoredPosition = Vec2(idle->PosX, idle->PosY);
  data_ = std::move(cat);
}

void HomeCatSetter::SetShown(bool isShown) {
  if (myImage_) myImage_->SetEnabled(isShown);
  figure->SetActive(isShown);
}

void HomeCatSetter::InitThumb(const CatIdleData& idle) {
  isThumbMode_ = true;
  if (!myImage_) myImage_ = GetComponent<Image>();
  transform().anchorMin = transform().anchorMax = Vec2(0.5f);
  transform().anchoredPosition = Vec2(0);
  SetShown(true);
  SetIdle(idle);
  SetAnimated(true);
  StartRoutine(ComeToRest());
}

void HomeCatSetter::ClickedCat() {
  if (aniState_ != idleCode_ && !isThumbMode_) return;
  const int roll = Random::Int(0, 100);
  PlaySfx(kMeows[std::min(roll / 20, 4)]);
  if (!isThumbMode_) {
    // Without sound the meow would pass unseen, so the cat also gives a little hop.
    if (!hop_.IsRunning()) hop_ = StartRoutine(Hop());
    return;
  }
  StopAllRoutines();
  StartRoutine(PlayOnce());
}

void HomeCatSetter::SetIdle(const CatIdleData& idle) {
  idleCode_ = IdleStateName(idle.IdleID);
  transform().SetSize(Vec2(idle.Width, idle.Height));
  figure->transform().scale = transform().size() / figure->transform().size();
}

// The puppet breathes and blinks by animators of its own, which rest with the figure's.
void HomeCatSetter::SetAnimated(bool isAnimated) {
  for (const Ref<Animator>& animator :
       object().GetComponentsInChildren<Animator>(Search::IncludeInactive)) {
    animator->SetEnabled(isAnimated);
  }
}

Routine HomeCatSetter::PlayOnce() {
  const Ref<Animator> animator = GetComponent<Animator>();
  SetAnimated(true);
  animator->Play(idleCode_);
  while (animator->CurrentState().normalizedTime < 1) co_await EndOfFrame();
  StartRoutine(ComeToRest());
}

Routine HomeCatSetter::Hop() {
  // The clips never key the root's place, so the hop is free to move it and set it back.
  const Vec2 rest = transform().anchoredPosition;
  for (float t = 0; t < kHopTime; t += Time::Delta()) {
    transform().anchoredPosition =
        rest + Vec2(0, kHopHeight * std::sin(std::numbers::pi_v<float> * t / kHopTime));
    co_await NextFrame();
  }
  transform().anchoredPosition = rest;
}

Routine HomeCatSetter::ComeToRest() {
  GetComponent<Animator>()->Play(idleCode_);
  // A frame's animators run after its routines, so the pose has been shown only after two waits.
  co_await NextFrame();
  co_await NextFrame();
  SetAnimated(false);
}

void CatHeartTrigger::Describe(Type<CatHeartTrigger>& type) {
  type.Field("body", &CatHeartTrigger::body).Required();
  type.Message("AniEnd", &CatHeartTrigger::AniEnd);
}

}  // namespace ww
