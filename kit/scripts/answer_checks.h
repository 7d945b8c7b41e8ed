// Scripts that judge one stage's answer by what the player has done.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/resources/sprite.h"
#include "kit/wiring.h"

namespace ww {

class ContactColiderChecker;
class Image;
class InputField;
class Slider;

// Fires a key for each object that has been kept from its home for a while. The typed answer "3" is
// right only after all have fired.
class CheckDistance final : public Component {
 public:
  Objects objs;
  std::vector<Vec2> orgPos;  // The homes. A zero or missing one is where its object starts.
  std::vector<std::string> targetKeys;
  float minDistance = 200, targetTime = 3;
  Ref<InputField> inputer;

  static void Describe(Type<CheckDistance>& type);

  void ClickInputButton();

  void OnStart() override;
  void OnUpdate() override;

 private:
  struct Absence {
    float seconds = 0;
    bool hasFired = false;
  };

  void Check() const;

  std::vector<Absence> timer_;
};

// A pool of light: a pen that is held in it for long enough lights its lamp.
class CheckLightAreaSetter final : public Component, public ContactHandler {
 public:
  Ref<ContactColiderChecker> colliderRed, colliderBlack;
  Ref<Object> redLight, blackLight;
  Ref<Object> redMaker, blackMaker;  // The faces drawn with each pen.
  float checkTimeGap = 0;            // What one report of a contact is worth. It keeps growing.
  float checkTimeLimit = 0;
  bool isActive = false;  // The checkers are never asked. Without it they are asked once.
  bool isMaker = false;   // A drawn face has failed the stage.

  static void Describe(Type<CheckLightAreaSetter>& type);

  void ContactPenChecker(bool isContact);
  void CheckGrffitiFace();

  void OnStart() override { StartRoutine(Poll()); }
  void OnContactEnter(const Contact& contact) override;

 private:
  Routine Poll();

  float checkTime_ = 0;
  bool isRed_ = false, isBlack_ = false;
};

// A loose close button, or the slot for it. Dropped on the slot, it sticks in its panel's corner.
class XButtonAction final : public Component {
 public:
  bool isButton = false;
  Ref<Object> BgPanel;

  static void Describe(Type<XButtonAction>& type);

  void XButtonDragEnd();
  void XButtonClick();

  void OnStart() override;

 private:
  void Check() const;

  Vec2 xPos_{0};
  bool isDragEnded_ = false;
};

// A button that turns on its side and reports its name.
class OButtonAction final : public Component {
 public:
  static void Describe(Type<OButtonAction>& type);

  void OButtonClick();
};

// Reports its name once both cats are out of the pelican's beak.
class PelicanAction final : public Component {
 public:
  Ref<Image> pelicanImage;
  Sprite PelicanLaugh;
  Ref<Object> Cat, CatOK;  // The one who waits, before and after.
  Ref<Object> Cat2, Cat3, InCat2, InCat3;

  static void Describe(Type<PelicanAction>& type);

  void Laugh();
  // Frees "Cat2" or "Cat3".
  void CheckClear(const std::string& cat);
};

// Clears the stage when a slider reaches its end.
class WallSliderAction final : public Component {
 public:
  static void Describe(Type<WallSliderAction>& type);

  void OnValueChanged(Slider* slider);
};

}  // namespace ww
