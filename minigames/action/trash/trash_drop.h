// Games 98 and 10098: an arrow swings over a row of bins, and on the throw a cat leaps with a
// piece of rubbish toward the point it aims at, then drops down beside it. The stage's keyed
// actions decide what the landing means; these move the arrow and the cat and judge the bins.
#pragma once

#include <string>

#include "kit/polling.h"
#include "stage/answers/subjects.h"

namespace ww {

class TrashDropGame final : public Component, public TrashBins {
 public:
  Objects blockObjs;  // When all are on, the arrow stops. "AppleInOn": an apple in the food bin.
  Ref<Object> arrowObj, arrowBgObj;
  Objects clearObjs;        // When all are on, the stage is solved.
  float arrowAngleMax = 0;  // Degrees either way.
  float arrowSpeed = 0;     // Degrees a second.
  Ref<Object> jumpCat;
  Ref<Object> fallCat;    // Placed where the cat will land, as the throw starts.
  Ref<Object> throwObj;   // Its first child carries its picture.
  Ref<Object> arrowAim;   // At the arrow's tip; it turns with it.
  Objects trashes;        // Each with an ActionObj. Entry 1 travels with the bin named "Fish".
  Objects trashHoldCats;  // The cat inside a bin, each a child of a bin with a "CapArea".
  Ref<Object>
      foodTrash;    // With the children "CapArea" (its first child the cap) and "TrashHoldCat".
  Ref<Object> cat;  // The cat that waits.

  // Run-time.
  bool isThrow = false;
  bool isFall = false;  // The leap is over, and the cat drops.
  bool isClear = false;
  float catSpeed = 1;  // Leaps a second.
  float arrowAngle = 0;
  Vec2 jumpCatStart{0}, fallCatStart{0};
  Vec2 fallCatPos{0};
  float aniRate = 0, fallAniRate = 0;
  RoutineHandle coAni;
  float startTime = 0;  // The game clock's time at the start; the swing counts from it.

  static void Describe(Type<TrashDropGame>& type);

  void ThrowObject();
  void CheckOnBlockObjects(const std::string& msg);
  void CheckOnClearObjects(const std::string& msg);
  void FoodTrashCapDown();
  void WrongTrash();
  void FishHoldIn(const std::string& trashIdx);
  void ChangeTrashes(const std::string& idxes);
  void SetThrowObjFishBorn();
  bool IsCatInTrash() override;
  // From one point to another, in degrees from -180 to 180.
  static float GetAngle(Vec2 start, Vec2 end);

  void OnStart() override;

 private:
  Routine Aim();
  void Swing();
  // The first child of the bin's "CapArea".
  static Ref<Object> CapOf(const Object& bin);
};

}  // namespace ww
