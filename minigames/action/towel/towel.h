// The towel of game 10086: wet spots are rubbed dry before anything else may be done.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/physics/physics.h"

namespace ww {

// Hands the stage on through its end object's keyed action once every spot is dry.
class TowelGirlGame final : public Component {
 public:
  Ref<Object> endEventObj;  // Carries the keyed action that the key "Towel" drives.
  Ref<Object> fan;          // Moved by the player; `SetFan` puts it back.
  Vec2 startPos{0};

  static void Describe(Type<TowelGirlGame>& type);

  void OnStart() override;
  void Next();
  void SetFan();
};

// A wet spot, dry after `targetCount` strokes. Each stroke shrinks it a little, so that the first
// one already shows that rubbing works.
class TowelGirlGameWater final : public Component {
 public:
  int targetCount = 0;
  int eventCount = 0;

  static void Describe(Type<TowelGirlGameWater>& type);

  void OnStart() override;
  // Whether this stroke dried it.
  bool CountUp();

 private:
  Vec2 fullScale{1};
};

// The towel counts the finger's travel while it touches anything, and gives a stroke to the spot it
// is over at every `needDistance` pixels. While it lies on a wet spot its `rubCue` shows, and it is
// kept whole on the screen wherever it is dragged.
class TowelGirlGameTowel final : public Component, public ContactHandler {
 public:
  std::vector<Ref<Object>> checkTarget;
  float needDistance = 0;
  Ref<TowelGirlGame> body;
  Ref<Object> rubCue;  // Optional: what says "rub me" while the towel lies on a wet spot.
  Vec2 memoPos{0};
  float moveDistance = 0, nextSound = 0;

  static void Describe(Type<TowelGirlGameTowel>& type);

  void OnStart() override;
  void OnLateUpdate() override;
  void OnContactEnter(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;

  // The finger has moved to `pointer` while the towel touches `touched`.
  void Rub(Vec2 pointer, const Object& touched);

 private:
  bool IsWetSpot(const Object& touched) const;
  void KeepOnScreen();

  // Physics steps and frames do not pair up one to one, so the cue outlasts a frame without
  // contact.
  int framesOffWet_ = 0;
};

}  // namespace ww
