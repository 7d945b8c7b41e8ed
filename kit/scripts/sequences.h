// Short timed sequences, each of one stage.
#pragma once

#include <string>
#include <vector>

#include "kit/wiring.h"

namespace ww {

class Animator;

// Slides a pair of pages a screen's width to the left, and at the next call back.
class EscapeGame final : public Component {
 public:
  Objects pages;

  static void Describe(Type<EscapeGame>& type);

  // Ignored during a slide.
  void SlidePage();

 private:
  Routine StartSlide(int page);

  int currentPage_ = 0;
  RoutineHandle slide_;
};

// Beside a ZoomAction: once a pinch has shrunk the film far enough, finishes that and plays it.
class FXMovieSetter final : public Component {
 public:
  Ref<Object> checkTarget;

  static void Describe(Type<FXMovieSetter>& type);

  void OnStart() override { StartRoutine(Watch()); }

 private:
  void Check() const;
  Routine Watch();
};

// Beside a MoveHelper: drives up if the page was scrolled, then puts the fires out one by one.
class FireEngineAction final : public Component {
 public:
  Ref<Object> pagingPanel;
  Ref<Animator> fireFighter;
  std::vector<Ref<Animator>> fires;

  static void Describe(Type<FireEngineAction>& type);

  void SetResultAction();

 private:
  void Check() const;
  Routine RunAction();
};

// Mom's temper: shows its children, the puffs of steam, one by one, and follows her poses.
class MomSteamEffect final : public Component {
 public:
  float timeGap = 10;
  Ref<Object> mom, momMove, momOff, momAttackReady, momAttack;
  Ref<Object> pcArea;  // Its first child holds the parts; its second is the whole computer.
  Ref<Object> attackEffect, screenAttackEffect;

  static void Describe(Type<MomSteamEffect>& type);

  // "Mom", "Move", "Off", "AttackReady" or "Attack".
  void SetPos(const std::string& obj);
  void CheckPC();
  void ToggleAttackEffect();

  void OnStart() override { initPos_ = transform().anchoredPosition; }
  void OnUpdate() override;

 private:
  void Check() const;
  Ref<Object> ParentFor(const std::string& pose) const;

  Vec2 initPos_{0};
  int steamCount_ = 0;
  float passTime_ = 0;
};

}  // namespace ww
