// The doors and the guards of the stages in which the pad steers a figure past thieves.
#pragma once

#include "engine/physics/physics.h"
#include "kit/wiring.h"
#include "stage/answers/subjects.h"
#include "stage/content.h"

namespace ww {

class PlayAction;

// A door that scrolls the strip of pages on to the next one. The stage is paused meanwhile, and no
// other door opens.
class MoveToPageAction final : public Component, public PageDoor {
 public:
  Ref<Object> rootPage, currentPage;  // By default the door's grandparent and parent.
  Ref<Object> nextPage;
  float pagingSpeed = 10;
  // When this figure comes through, the animation plays and the screen is blocked.
  Ref<Object> police;
  Ref<PlayAction> policeAni;

  static void Describe(Type<MoveToPageAction>& type);

  void Paging(Object* obj) override;

  void OnStart() override;
  void OnDisable() override { EndPaging(); }

 private:
  Routine StartPaging(Ref<Object> obj);
  Vec2 EntranceFor(const Transform& figure) const;
  void EndPaging();

  RoutineHandle pagingCo_;
  bool hasPaused_ = false;
};

// A guard that looks back and ahead in turns, and back at once when "Cat" enters its trigger.
class CustomDelaySight final : public Component, public ContactHandler, public Watcher {
 public:
  Ref<Object> sight;
  Ref<Object> near, back;  // On while it looks ahead, and while it looks back.
  bool isDelay = false;
  float delayTime = 0;
  float sightTime = 3, watchBackTime = 2;

  static void Describe(Type<CustomDelaySight>& type);

  bool GetIsBack() const { return isBack_; }
  bool IsLookingBack() const override { return isBack_; }

  void OnStart() override;
  void OnContactEnter(const Contact& contact) override;

 private:
  Routine SightControl();
  // Its box collider is on only until it has been moved some way to the right.
  Routine RunBackAreaControll(Ref<BoxCollider2D> box);
  void Look(bool isBack);

  bool isBack_ = false;
};

}  // namespace ww
