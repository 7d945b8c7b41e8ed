// The cold night sea of games 15 and 10015: the moon brings the waves out, the waves lift the dark,
// and in game 10015 the moon then meets the devil's briefing button.
#pragma once

#include <map>
#include <string>

#include "engine/core/routine.h"
#include "engine/input/handlers.h"
#include "engine/physics/colliders.h"
#include "kit/wiring.h"

namespace ww {

// On the root of the scene.
class MoonWaveFailChecker final : public Component {
 public:
  Objects failAreas;  // Where an item must not end up; their names are unique.
  Objects checkItems;
  Objects checkWaves;
  Ref<Object> Dark, CatOK, CatNormal;
  Ref<Object> tide;    // The water creeping up the beach: it comes `tideStep` nearer for each wave.
  float tideStep = 0;  // Downwards on the screen, towards the boat.
  Ref<CircleCollider2D> moon, satan;  // The devil's button carries `satan`.
  float maxDis = 0;                   // Set in game 10015 only.
  std::map<std::string, Ref<Object>> fails;

  static void Describe(Type<MoonWaveFailChecker>& type);

  // Fails once every item lies in a fail area. The text is not read.
  void CheckFail(const std::string& msg);
  // Brings the tide as far as the waves shown, and lifts the dark once every one is.
  void CheckMoon();
  // The moon at the devil's button: a clear when the dark is lifted, else a fail.
  void CheckSatan();

  void OnStart() override;
  void OnDestroy() override { fails.clear(); }

 private:
  bool CanReport() const;
  void Report(bool isCorrect);

  bool isReported_ = false;
  Vec2 tideLow_{0};
  RoutineHandle tideGlide_;
};

// Puts its object where `copyPos` is, then starts the glide of the MoveHelper beside it.
class MoonWaveSetter final : public Component {
 public:
  Ref<Object> copyPos;

  static void Describe(Type<MoonWaveSetter>& type);

  void StartWaveMove();
};

// On the root of a scene that nothing pinches: the wheel does nothing there, rather than becoming
// a pinch whose fingers would drag the moon sideways through the waves.
class WheelIgnored final : public Component, public WheelHandler {
 public:
  static void Describe(Type<WheelIgnored>&) {}

  void OnWheel(const PointerEvent&) override {}
};

}  // namespace ww
