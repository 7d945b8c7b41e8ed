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

}  // namespace ww
