// A cat's figure, "Prefabs/Home/<CatID>": in the home it idles where one of its learned actions
// puts it, and in the cat book's card it is a still picture of one action.
#pragma once

#include <optional>

#include "data/records/cat_definitions.h"
#include "data/records/progress.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace ww {

// The state that plays an action: "Action" for the first, "Action<n>" for the others.
std::string IdleStateName(int idleId);

// The actions that a cat has learned, in slot order.
std::vector<int> LearnedIdles(const NewCats& cat);

// In the home, an owned cat plays its action while it lies in the drawn band, and meows when
// tapped; a cat not owned shows, asleep, only in photo mode. The record is read once a visit.
class HomeCatSetter final : public Component {
 public:
  Ref<Object> figure;  // What is drawn. It is scaled from its own size to this object's.

  static void Describe(Type<HomeCatSetter>& type);

  // Stands still on the first frame of that action, in the middle of its parent.
  void InitThumb(const CatIdleData& idle);
  // An owned cat at its action, or a thumbnail, meows; a thumbnail plays its action once, and a
  // cat in the home hops.
  void ClickedCat();
  const std::optional<NewCats>& GetCatIdleData() const { return data_; }
  const std::string& idleCode() const { return idleCode_; }
  const std::string& aniState() const { return aniState_; }
  void AniSound() {}

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Load();
  void SetShown(bool isShown);
  void SetIdle(const CatIdleData& idle);
  void SetAnimated(bool isAnimated);
  Routine PlayOnce();
  Routine ComeToRest();
  Routine Hop();

  Ref<Image> myImage_;
  bool isLoaded_ = false;
  std::string aniState_;
  std::string idleCode_ = "Action";
  std::optional<NewCats> data_;
  bool isThumbMode_ = false;
  RoutineHandle hop_;
};

// On the animated part of the heart over a cat: tells the heart that its burst is over.
class CatHeartTrigger final : public Component {
 public:
  Ref<Object> body;

  static void Describe(Type<CatHeartTrigger>& type);

  void AniEnd() { body->Send("AniEnd"); }
};

}  // namespace ww
