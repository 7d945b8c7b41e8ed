// The cold night sea of games 15 and 10015: the moon brings the waves out, the waves lift the dark,
// and in game 10015 the moon then meets the devil's briefing button.
#pragma once

#include <map>
#include <string>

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
  Ref<CircleCollider2D> moon, satan;  // The devil's button carries `satan`.
  float maxDis = 0;                   // Set in game 10015 only.
  std::map<std::string, Ref<Object>> fails;

  static void Describe(Type<MoonWaveFailChecker>& type);

  // Fails once every item lies in a fail area. The text is not read.
  void CheckFail(const std::string& msg);
  // Lifts the dark once every wave is shown.
  void CheckMoon();
  // The moon at the devil's button: a clear when the dark is lifted, else a fail.
  void CheckSatan();

  void OnStart() override;
  void OnDestroy() override { fails.clear(); }

 private:
  bool CanReport() const;
  void Report(bool isCorrect);

  bool isReported_ = false;
};

// Puts its object where `copyPos` is, then starts the glide of the MoveHelper beside it.
class MoonWaveSetter final : public Component {
 public:
  Ref<Object> copyPos;

  static void Describe(Type<MoonWaveSetter>& type);

  void StartWaveMove();
};

}  // namespace ww
