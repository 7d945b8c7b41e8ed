// The shooting gallery of games 81 and 10081, aimed through a wobbling scope. A press on the play
// layer magnifies the gallery around the finger, and the release fires at the cross-hair.
#pragma once

#include <string>
#include <vector>

#include "engine/input/handlers.h"
#include "engine/physics/physics.h"
#include "kit/wiring.h"
#include "minigames/action/shooting/scope_zoom.h"

namespace ww {

class Label;

// A target on the shelves. Its name gives its part: "Bear", "Doll", or any other for one that
// scores. A heavy one (`isExtraTarget`) takes three hits, rocking away from the side it was hit
// on. Its own picture takes no shots while its clip plays, until that clip calls EndAni.
class DollShootingGameItem final : public Component {
 public:
  Ref<Object> stand;
  int point = 0;
  bool isExtraTarget = false;

  static void Describe(Type<DollShootingGameItem>& type);

  // A plain target plays "Hit" if it springs back up, else "Down".
  void Hit(bool is_restore, Vec2 hit_pos);
  void EndAni();

  bool IsExtraTarget() const { return isExtraTarget; }
  const std::string& GetExtraState() const { return state_; }
  int GetPoint() const { return point; }
  Ref<Object> GetStandObject() const { return stand; }

 private:
  void Check() const;

  std::string state_ = "normal";
};

// Sits on the full-screen play layer. In game 81 the bear wins and an empty gun or a toppled
// heavy doll loses; in the others 900 points win, and the bear or a doll calls the angry keeper.
class DollShootingGame final : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Object> topLeft, bottomRight;           // The corners of the play area.
  Ref<Object> prefMissBullet, prefHitBullet;  // Stored off.
  Ref<Object> angrymanAnim;
  Ref<Label> score;
  Ref<Object> screen;      // The gallery that the scope magnifies.
  Ref<Object> scope;       // Follows the finger.
  Ref<Object> sight;       // The cross-hair, shown while aiming; wobbles inside the scope.
  Ref<Object> shooter;     // The gun, with the states "Shot" and "End".
  Ref<Object> scoreBoard;  // A child of the screen; misses are marked just in front of it.
  std::vector<Ref<Object>> bullets;
  float scopeScreenRate = 1;
  float zoomRate = 2;
  float sightOffset = 0;
  float sightOffsetMax = 0;
  int sightLoopFrame = 1;
  bool isReLoad = false;                // The first scoring hit allows reloading for good.
  std::vector<Ref<Object>> reloadList;  // The spare bullets not yet loaded.

  static void Describe(Type<DollShootingGame>& type);

  void ReloadBullet(int count);
  void BulletListStatus(Object* obj);
  // Once the gun and the spare bullets are spent, 990 shown points are a right answer, and
  // fewer a wrong one.
  void CheckScore();
  void CheckIsReload(bool chk) { isReLoad = chk; }
  bool GetStateIsReload() const { return isReLoad; }
  int CurrentMagazineCount() const { return buletEA_; }
  bool GetStateIsShooting() const { return isShooting_; }
  static float GetAngle(Vec2 start, Vec2 end);

  void OnStart() override;
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

 private:
  void Check() const;
  bool IsInArea(Vec2 p) const;
  void Aim(Vec2 p);
  void Shoot();
  void Mark(const Object& pref, bool isHit);
  void CheckEmpty();
  Routine ZoomScope();
  void StepZoom();
  void Wobble();
  Routine StopShooting();
  // The delayed endings give way to any outcome that came first.
  Routine AfterSecond(void (DollShootingGame::*then)());
  void ClearByBear();
  void CallAngryMan();
  void FailWrongDoll();
  void FailLackOfBullets();

  bool isShooting_ = false;
  int buletEA_ = 5;
  ScopeZoom zoom_;
  Vec2 sightPos_{0};
  int sightTime_ = 4;
  int scorePoint_ = 0;
  RoutineHandle shotTimer_;
};

// A spare bullet on the counter. Brought onto the object named "Magazine" while the gun rests,
// has room and may be reloaded, it goes in.
class CustomReloadBullet final : public Component, public ContactHandler {
 public:
  Ref<DollShootingGame> game;

  static void Describe(Type<CustomReloadBullet>& type);

  void OnContactEnter(const Contact& contact) override;
};

}  // namespace ww
