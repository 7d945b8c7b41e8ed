#pragma once

#include "data/records/cat_definitions.h"
#include "engine/engine.h"

namespace ww {

// Drives a cat's figure, "Prefabs/Home/<CatID>".
class HomeCatSetter final : public Component {
 public:
  Ref<Object> figure;  // What is drawn. It is scaled from its own size to this object's.

  static void Describe(Type<HomeCatSetter>& type);

  // Stands still on the first frame of that action, in the middle of its parent.
  void InitThumb(const CatIdleData& idle);
  // A thumbnail meows, and plays its action once.
  void ClickedCat();

 private:
  void SetIdle(const CatIdleData& idle);
  void SetAnimated(bool isAnimated);
  Routine PlayOnce();
  Routine ComeToRest();

  std::string idleCode_ = "Action";
  bool isThumbMode_ = false;
};

// On the animated part of the heart over a cat: tells the heart that its burst is over.
class CatHeartTrigger final : public Component {
 public:
  Ref<Object> body;

  static void Describe(Type<CatHeartTrigger>& type);

  void AniEnd() { body->Send("AniEnd"); }
};

}  // namespace ww
