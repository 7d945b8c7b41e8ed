// The first, gentle games. Each draws its answer afresh at every start.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/resources/sprite.h"
#include "kit/wiring.h"

namespace ww {

class Animator;
class Image;
class InputField;
class PlayAction;

// Makes one of several spots the right one. It shows itself when an object tagged "ActObj" comes.
class CustomTutorial5 final : public Component, public ContactHandler {
 public:
  std::vector<Ref<CapsuleCollider2D>> airconCollider;  // Stored disabled.
  Ref<Object> correctObj;
  Objects incorretObjs;  // What stands at each spot until then.
  Ref<Animator> anim;
  std::string enterAnim, exitAnim;

  static void Describe(Type<CustomTutorial5>& type);

  void OnStart() override;
  void OnContactEnter(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;

 private:
  void Check() const;

  int onAirCon_ = 0;
};

// Keeps one window of several, and puts the right object at that window's place.
class CustomTutorial7 final : public Component {
 public:
  Objects gamewindows;
  Objects disCorrectObjects;  // A place for each window.
  Ref<Object> correctObject;

  static void Describe(Type<CustomTutorial7>& type);

  void OnStart() override;

 private:
  void Check() const;
};

// Gives one driver the state that succeeds, and all the others the one that fails.
class CustomTutorial8 final : public Component {
 public:
  std::vector<Ref<PlayAction>> playActions;
  std::string succeedName, failedName;

  static void Describe(Type<CustomTutorial8>& type);

  void OnStart() override;

 private:
  void Check() const;
};

// Fills six burrs with one to three nuts each, and makes their total the answer.
class CustomTutorial10 final : public Component {
 public:
  std::vector<Sprite> chestnutSprites;  // With one, two and three nuts.
  std::vector<Ref<Image>> chestNuts;
  Ref<InputField> correct;  // It is given the total, as is the InputChecker on its object.

  static void Describe(Type<CustomTutorial10>& type);

  void OnStart() override;

 private:
  void Check() const;
};

}  // namespace ww
