// What the answer tables ask of a stage's own components. Each is implemented by those named.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace ww {

// PlayAction.
class Playable {
 public:
  virtual void Play() = 0;

 protected:
  virtual ~Playable() = default;
};

// CustomFoundDog, on the stage's root: the names of the dogs that it drew.
class DogLineUp {
 public:
  virtual std::string GetLeashdogName() const = 0;
  virtual std::string GetSpottedDogName() const = 0;
  virtual std::string GetBlinkDogName() const = 0;

 protected:
  virtual ~DogLineUp() = default;
};

// ShakeDiceGame (with its ShakeIt), ShakeDiceGame2, HideAndSeekGame and IceTileGame.
class Shakeable {
 public:
  virtual void OnShake() = 0;

 protected:
  virtual ~Shakeable() = default;
};

// HoldEventAction, which disables itself.
class HoldDetector {
 public:
  virtual void StopDetecting() = 0;

 protected:
  virtual ~HoldDetector() = default;
};

// MoveToPageAction.
class PageDoor {
 public:
  virtual void Paging(Object* obj) = 0;

 protected:
  virtual ~PageDoor() = default;
};

// MathProblemCreator.
class KeyHolder {
 public:
  virtual void InitKeyPosition(const std::string& name) = 0;

 protected:
  virtual ~KeyHolder() = default;
};

// RulletRowGame.
class RouletteBoard {
 public:
  virtual int GetExceptTarget() const = 0;

 protected:
  virtual ~RouletteBoard() = default;
};

// AvoidFallingGame, on the stage's root.
class FallingGame {
 public:
  virtual void PlayGameOverAni() = 0;

 protected:
  virtual ~FallingGame() = default;
};

// ShareWaterGame.
class WaterSharing {
 public:
  virtual bool IsMaxRate() const = 0;
  virtual void BoyDrink() = 0;
  virtual void SetBoys(bool isBoysInactive) = 0;

 protected:
  virtual ~WaterSharing() = default;
};

// TrashDropGame. Asking puts the cat into the bin, if it can get in.
class TrashBins {
 public:
  virtual bool IsCatInTrash() = 0;

 protected:
  virtual ~TrashBins() = default;
};

// ManWalker, which clears its `isMove`.
class Walker {
 public:
  virtual void StopWalking() = 0;

 protected:
  virtual ~Walker() = default;
};

}  // namespace ww
