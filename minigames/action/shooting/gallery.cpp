/*
 * Turns press, drag and release into a magnified view and one shot, then sorts the hit by object
 * name and game id into points or an ending. A single routine serves the whole stage: frame by
 * frame it checks the score, steps the zoom and wobbles the cross-hair, then eases the view back
 * once the stage is finished. The loaded count, buletEA_, ties the parts together: it picks the
 * icon to hide or show, allows aiming and tells when the gun is empty. Endings that wait pass
 * through AfterSecond, and spare bullets call back into the game to load themselves.
 */
#include "minigames/action/shooting/gallery.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/colliders.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "kit/drops/obj_pick_controller.h"
#include "kit/polling.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kBullets = 5;

bool IsGame(int id) { return Global.currentGameID == id; }

// A report made later gives way to an ending already under way.
// The endings that wait a second, and the score check, give way to one that came first: a
// stage shows a single result.
bool HasOutcome() {
  const auto game = CurrentGame();
  // No current game counts as an outcome, so AfterSecond and CheckScore can use CurrentGame()
  // directly once this is false.
  return !game || game->ending() != Ending::None;
}

bool IsBlocked() {
  const auto game = CurrentGame();
  return game && game->IsScreenBlocked();
}

void Block() {
  if (const auto game = CurrentGame()) game->ScreenBlock();
}

void PlayState(const Object& object, std::string_view state) {
  object.GetComponent<Animator>()->Play(state, 0, 0);
}

// A third hit stays where it is.
std::string NextExtraState(const std::string& state, bool isLeft) {
  const std::string side = isLeft ? "Hit_ExtraLeft" : "Hit_ExtraRight";
  if (state == "normal") return side + "1";
  // The second hit may change sides, but the third follows the second whatever its own side. Left,
  // right, left gives Hit_ExtraLeft1, Hit_ExtraRight2, Hit_ExtraRight3.
  if (state == "Hit_ExtraLeft1" || state == "Hit_ExtraRight1") return side + "2";
  if (state == "Hit_ExtraLeft2") return "Hit_ExtraLeft3";
  if (state == "Hit_ExtraRight2") return "Hit_ExtraRight3";
  return state;
}

bool IsToppled(const std::string& state) {
  return state == "Hit_ExtraLeft3" || state == "Hit_ExtraRight3";
}

}  // namespace

WW_COMPONENT(DollShootingGameItem);
WW_COMPONENT(DollShootingGame);
WW_COMPONENT(CustomReloadBullet);

void DollShootingGameItem::Describe(Type<DollShootingGameItem>& type) {
  using Self = DollShootingGameItem;
  type.Field("stand", &Self::stand);
  type.Field("point", &Self::point);
  type.Field("isExtraTarget", &Self::isExtraTarget);
  type.Message("EndAni", &Self::EndAni);
  type.TakesHits();
  type.Check(&Self::Check);
}

void DollShootingGameItem::Check() const {
  if (!object().First<Graphic>()) throw Error("a target needs a picture to be shot at");
  if (isExtraTarget) {
    // The states demanded here follow the same split as Hit, so a missing clip shows up in the
    // check and not at the first shot.
    CheckStates(object(), {"Hit_ExtraLeft1", "Hit_ExtraLeft2", "Hit_ExtraLeft3", "Hit_ExtraRight1",
                           "Hit_ExtraRight2", "Hit_ExtraRight3"});
  } else if (object().name() == "Bear" || object().name() == "Doll") {
    CheckStates(object(), {"Down"});
  } else {
    CheckStates(object(), {"Hit"});
  }
}

void DollShootingGameItem::Hit(bool is_restore, Vec2 hit_pos) {
  // Hits stay off until the clip calls EndAni; a clip without that call leaves the target out of
  // play.
  StopTakingHits(object());
  if (!isExtraTarget) {
    PlayState(object(), is_restore ? "Hit" : "Down");
    return;
  }
  state_ = NextExtraState(state_, hit_pos.x < transform().position().x);
  PlayState(object(), state_);
}

void DollShootingGameItem::EndAni() {
  if (auto* graphic = object().First<Graphic>()) graphic->takesHits = true;
}

void DollShootingGame::Describe(Type<DollShootingGame>& type) {
  using Self = DollShootingGame;
  type.Field("topLeft", &Self::topLeft).Required();
  type.Field("bottomRight", &Self::bottomRight).Required();
  type.Field("prefMissBullet", &Self::prefMissBullet).Required();
  type.Field("prefHitBullet", &Self::prefHitBullet).Required();
  type.Field("angrymanAnim", &Self::angrymanAnim);
  type.Field("score", &Self::score).Required();
  type.Field("screen", &Self::screen).Required();
  type.Field("scope", &Self::scope).Required();
  type.Field("sight", &Self::sight).Required();
  type.Field("shooter", &Self::shooter).Required();
  type.Field("scoreBoard", &Self::scoreBoard).Required();
  type.Field("bullets", &Self::bullets);
  type.Field("scopeScreenRate", &Self::scopeScreenRate);
  type.Field("zoomRate", &Self::zoomRate);
  type.Field("sightOffset", &Self::sightOffset);
  type.Field("sightOffsetMax", &Self::sightOffsetMax);
  type.Field("sightLoopFrame", &Self::sightLoopFrame);
  type.Field("isReLoad", &Self::isReLoad);
  type.Field("reloadList", &Self::reloadList);
  type.Message("ReloadBullet", &Self::ReloadBullet);
  type.Message("BulletListStatus", &Self::BulletListStatus);
  type.Message("CheckScore", &Self::CheckScore);
  type.Message("CheckIsReload", &Self::CheckIsReload);
  type.TakesHits();
  type.Check(&Self::Check);
}

void DollShootingGame::Check() const {
  CheckEntries("bullets", bullets, kBullets);
  // buletEA_ indexes this list in Shoot and ReloadBullet, so its size must match kBullets.
  if (bullets.size() != kBullets) throw Error("bullets needs exactly {} icons", kBullets);
  CheckEntries("reloadList", reloadList);
  CheckStates(*shooter, {"Shot", "End"});
  // Mark places misses by the board's sibling index among the screen's children, which only means
  // something if the board is one of them.
  if (scoreBoard->parent() != screen.get()) throw Error("scoreBoard must be a child of screen");
  // Wobble divides by this value and also restarts its countdown from it; a countdown restarted at
  // 0 would never run again.
  if (sightLoopFrame < 1) throw Error("sightLoopFrame must be 1 or more");
  // With y pointing up, this point lies one unit inside the lower right corner, so swapped corners
  // fail the test.
  if (!IsInArea(bottomRight->transform().position() + Vec2(-1, 1))) {
    throw Error("topLeft must lie above and left of bottomRight");
  }
}

float DollShootingGame::GetAngle(Vec2 start, Vec2 end) {
  return std::atan2(end.y - start.y, end.x - start.x) * 180 / std::numbers::pi_v<float>;
}

bool DollShootingGame::IsInArea(Vec2 p) const {
  return IsBetween(p, topLeft->transform().position(), bottomRight->transform().position());
}

void DollShootingGame::OnStart() {
  buletEA_ = static_cast<int>(bullets.size());
  sight->SetActive(false);
  zoom_.Begin(transform().position(), topLeft->transform().position(), zoomRate);
  StartRoutine(ZoomScope());
}

void DollShootingGame::Aim(Vec2 p) {
  // The scope moves first because the sight rides inside it, and the gun's turn below is read from
  // the sight.
  scope->transform().SetPosition(p);
  zoom_.Aim(p, scopeScreenRate);
  // GetAngle counts from the right, so a cross-hair straight above the gun gives 90 and, less 90,
  // no turn.
  shooter->transform().SetTurn(
      GetAngle(shooter->transform().position(), sight->transform().position()) - 90);
}

Routine DollShootingGame::ZoomScope() {
  for (bool isFirst = true;; isFirst = false) {
    // The first pass steps the zoom without a score or finish check; those begin one frame later.
    if (!isFirst) {
      CheckScore();
      if (IsStageFinished()) break;
    }
    StepZoom();
    co_await EndOfFrame();
  }
  // A shot that ends the stage leaves the scope up; the ending is watched without it.
  sight->SetActive(false);
  while (glm::distance(screen->transform().scale, Vec2(1)) > 0.001f) {
    StepZoom();
    co_await EndOfFrame();
  }
  // The loop above stops within 0.001 of full scale, so the remainder is set exactly here.
  screen->transform().anchoredPosition = Vec2(0);
  screen->transform().scale = Vec2(1);
}

void DollShootingGame::StepZoom() {
  zoom_.Step(screen->transform(), sight->IsActive());
  if (sight->IsActive()) Wobble();
}

void DollShootingGame::Wobble() {
  // The countdown runs in frames, and only while the sight is shown. With a sightLoopFrame of 10,
  // a new goal is drawn on every tenth such frame once the first count is over.
  if (sightTime_ > 0 && --sightTime_ == 0) {
    sightTime_ = sightLoopFrame;
    const float reach = sightOffsetMax / 2;
    const auto step = [&](float from) {
      // Each step moves by up to sightOffset either way and stays within half of sightOffsetMax.
      // With 5 and 40, a value of 18 could land between 13 and 23, and is held to 20.
      return std::clamp(from + Random::Float(0, 2 * sightOffset) - sightOffset, -reach, reach);
    };
    sightPos_.x = step(sightPos_.x);
    sightPos_.y = step(sightPos_.y);
  }
  Transform& cross = sight->transform();
  cross.anchoredPosition = Approach(cross.anchoredPosition, sightPos_, 1.0f / sightLoopFrame);
}

void DollShootingGame::OnPress(const PointerEvent& event) {
  // Outside the area, or with an empty gun, a press only makes its sound; a blocked press inside
  // does not even do that.
  if (IsInArea(event.position) && buletEA_ >= 1) {
    if (IsBlocked()) return;
    Aim(event.position);
    // A timer left from the last release would otherwise clear isShooting_ in the middle of this
    // aim.
    shotTimer_.Stop();
    isShooting_ = true;
    sight->SetActive(true);
  }
  PlayTouchSound();
}

void DollShootingGame::OnDrag(const PointerEvent& event) {
  if (IsBlocked()) return;
  if (IsInArea(event.position) && buletEA_ >= 1) Aim(event.position);
}

void DollShootingGame::OnRelease(const PointerEvent& event) {
  if (!IsInArea(event.position) || buletEA_ < 1) return;
  sight->SetActive(false);
  Aim(event.position);
  shotTimer_.Stop();
  // The gun counts as shooting for another half second, during which CustomReloadBullet refuses to
  // load. This starts even when a block holds back the shot.
  shotTimer_ = StartRoutine(StopShooting());
  if (IsBlocked()) return;
  Shoot();
}

Routine DollShootingGame::StopShooting() {
  co_await Seconds(0.5f);
  isShooting_ = false;
}

void DollShootingGame::Shoot() {
  // Icons go out from the end: with five loaded, index 4 is hidden and the count drops to 4. The
  // caller must make sure that at least one is left.
  bullets[buletEA_ - 1]->SetActive(false);
  --buletEA_;
  PlayState(*shooter, "Shot");

  // The shot lands where the cross-hair is, wobble included, and not where the finger was.
  const Vec2 at = sight->transform().position();
  DollShootingGameItem* target = nullptr;
  for (const Ref<Object>& hit : ObjPickController::ShotRaycast_All(at)) {
    // The play layer lies under every shot, so it is skipped by name. Objects without a target
    // component are passed over too, and the first that has one takes the hit.
    if (hit->name() == object().name()) continue;
    if ((target = hit->GetComponent<DollShootingGameItem>())) break;
  }
  if (!target) {
    Mark(*prefMissBullet, false);
    return CheckEmpty();
  }
  Mark(*prefHitBullet, true);

  const std::string& name = target->object().name();
  if (name == "Bear" && IsGame(81)) {
    target->Hit(false, at);
    Block();
    StartRoutine(AfterSecond(&DollShootingGame::ClearByBear));
  } else if ((name == "Bear" || name == "Doll") && !IsGame(81)) {
    // The target plays no clip here, and the screen is blocked only when CallAngryMan runs a
    // second later.
    StartRoutine(AfterSecond(&DollShootingGame::CallAngryMan));
  } else if (name == "Doll") {
    target->Hit(false, at);
    // Only game 81 gets this far with a doll. The state is read after Hit has advanced it, so the
    // third hit on a heavy doll is the one that loses.
    if (target->IsExtraTarget() && IsToppled(target->GetExtraState())) {
      Block();
      StartRoutine(AfterSecond(&DollShootingGame::FailWrongDoll));
    } else {
      CheckEmpty();
    }
  } else {
    target->Hit(true, at);
    scorePoint_ += target->GetPoint();
    score->text = std::to_string(scorePoint_);
    isReLoad = true;
    if (IsGame(10081) && scorePoint_ >= 900) {
      CurrentGame()->CustomResult(true);
    } else {
      CheckEmpty();
    }
  }
}

void DollShootingGame::Mark(const Object& pref, bool isHit) {
  // The mark is a child of the screen, so it is magnified and moved together with the gallery.
  const Ref<Object> mark = Instantiate(pref, screen.get());
  mark->transform().SetPosition(sight->transform().position());
  if (isHit) {
    mark->SetAsLastSibling();
  } else {
    mark->SetSiblingIndex(scoreBoard->siblingIndex() + 1);
  }
  mark->SetActive(true);
}

void DollShootingGame::CheckEmpty() {
  // Shoot has already lowered the count, so the last bullet itself triggers this unless its hit
  // led to another ending.
  if (!IsGame(81) || buletEA_ > 0) return;
  Block();
  StartRoutine(AfterSecond(&DollShootingGame::FailLackOfBullets));
}

Routine DollShootingGame::AfterSecond(void (DollShootingGame::*then)()) {
  co_await Seconds(1);
  // The outcome is checked after the wait, so a result that arrives during that second wins.
  if (!HasOutcome()) (this->*then)();
}

void DollShootingGame::ClearByBear() { CurrentGame()->CustomResult(true); }

void DollShootingGame::CallAngryMan() {
  Block();
  if (angrymanAnim) angrymanAnim->SetActive(true);
}

void DollShootingGame::FailWrongDoll() {
  PlayState(*shooter, "End");
  CurrentGame()->CustomResult_GameOver("WrongDoll");
}

void DollShootingGame::FailLackOfBullets() {
  PlayState(*shooter, "End");
  CurrentGame()->CustomResult_GameOver("LackOfBullets");
}

void DollShootingGame::CheckScore() {
  // A spare bullet still in the list keeps the try open even with an empty gun.
  if (HasOutcome() || !reloadList.empty() || buletEA_ != 0) return;
  int shown = 0;
  const std::string& text = score->text;
  // The number comes from the label, not from scorePoint_. Text that does not start with a number
  // leaves shown at 0, which counts as a wrong answer.
  std::from_chars(text.data(), text.data() + text.size(), shown);
  CurrentGame()->CustomResult(shown >= 990);
}

void DollShootingGame::ReloadBullet(int count) {
  if (buletEA_ > kBullets) {
    isReLoad = true;
  } else if (buletEA_ < kBullets) {
    // The count is also the index of the next dark icon: with three loaded, index 3 lights up and
    // a count of 1 makes four. A full gun takes nothing.
    bullets[buletEA_]->SetActive(true);
    buletEA_ += count;
  }
}

void DollShootingGame::BulletListStatus(Object* obj) {
  // Entries are matched by identity, and an object that is not in the list changes nothing.
  std::erase_if(reloadList, [obj](const Ref<Object>& spare) { return spare.get() == obj; });
}

void CustomReloadBullet::Describe(Type<CustomReloadBullet>& type) {
  type.Field("game", &CustomReloadBullet::game).Required();
  type.Check([](CustomReloadBullet& self) { CheckBeside<Collider2D>(self, "a trigger collider"); });
}

void CustomReloadBullet::OnContactEnter(const Contact& contact) {
  if (contact.other.object().name() != "Magazine") return;
  if (game->GetStateIsShooting() || game->CurrentMagazineCount() > 4 || !game->GetStateIsReload()) {
    // The tray shrugs it off, so that a cork that springs back is not a mystery.
    PlayClip(contact.other.object(), "wiggle");
    return;
  }
  // Loading comes before the spare leaves the list, so CheckScore cannot find both the gun and the
  // list empty in between.
  game->ReloadBullet(1);
  object().SetActive(false);
  game->BulletListStatus(&object());
}

}  // namespace ww
