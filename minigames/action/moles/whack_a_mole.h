// Game 107: a whack-a-mole machine whose points never win. The way out is to hold the machine's
// body with one finger and slide its cover off with a second.
#pragma once

#include <vector>

#include "kit/polling.h"

namespace ww {

class Image;
class Label;
class SandglassTimer;
class WhackAMoleGame;

// One mole: it rises, stays a while, and sinks again unless it is hit first.
class MoleController final : public Component {
 public:
  Ref<WhackAMoleGame> game;
  Ref<Object> hitEffect;   // Flashed on a hit.
  float speed = 1;         // Seconds to rise, and to sink.
  float intervalTime = 1;  // Seconds a raised mole stays.
  Vec2 avoidPos{0, 57};    // Only its y counts: the raised height.

  // Run-time.
  Vec2 initPos{0};
  bool isOut = false;
  float time = 0;
  float gameTimer = 0;

  static void Describe(Type<MoleController>& type);

  void HitOutMole();
  void AvoidMole();
  void TimeOutMole();
  void SetAvoidSpeed();
  void SetTrueIsOut();
  void FalseActiveThisObject();

  void OnEnable() override;
  void OnUpdate() override;

  // The rise and stay times for so much time left.
  struct Pace {
    float speed, stay;
  };
  static Pace PaceFor(float timeLeft);

 private:
  Image* Picture() const;
  Routine After(float seconds, void (MoleController::*step)());

  bool hasHome_ = false;
  RoutineHandle pending_;
};

class WhackAMoleGame final : public Component {
 public:
  static constexpr int kMaxScore = 30;
  static constexpr float kCoverLeft = -680;
  static constexpr float kCoverRight = 600;

  Objects moleList;
  Ref<SandglassTimer> sandglassTimer;
  Ref<Object> hammerArea;  // While it is on, the cover stays put.
  Ref<Object> gameCover, gameBottomBody;
  Ref<Object> clearAnimation;
  Ref<Label> scoreText;

  // Run-time.
  float timer = 0;
  int score = 0;
  int moleNumber = 0;
  float avoidInterval = 1;
  bool isOpen = false;
  bool isStart = false;

  static void Describe(Type<WhackAMoleGame>& type);

  void HitScore();
  float GetTimer() const { return timer; }
  void StartGame();
  void SetAvoidIntervalTime();
  void CheckEndGame();
  void DisableMoleObject();
  void PlayClearAnimation();

  // The wait between two moles for so much time left.
  static float IntervalFor(float timeLeft);

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Check() const;
  Objects Under(Vec2 point) const;
  Routine Spawn();
  Routine ClearLater();
  Routine SlideAway(Ref<Object> panel, float step);

  RoutineHandle spawn_;
};

}  // namespace ww
