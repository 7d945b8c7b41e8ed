// Stages with rules of their own for the inventory and its items.
#pragma once

#include "kit/wiring.h"

namespace ww {

class Image;

// Shows the areas of a fridge that its open doors lay bare. Those in the middle need both doors.
class RefrigeratorBodyEventSetter final : public Component {
 public:
  Ref<Object> upDoorOpen, upDoorUpArea, upDoorDownArea;
  Ref<Object> downDoorOpen, downDoorUpArea, downDoorDownArea;

  static void Describe(Type<RefrigeratorBodyEventSetter>& type);

  void OpenUpDoor() { Open(*upDoorUpArea, downDoorOpen); }
  void OpenDownDoor() { Open(*downDoorDownArea, upDoorOpen); }
  void CloseUpDoor() { SwitchAll({upDoorUpArea, upDoorDownArea, downDoorUpArea}, false); }
  void CloseDownDoor() { SwitchAll({upDoorDownArea, downDoorUpArea, downDoorDownArea}, false); }

 private:
  void Open(Object& ownArea, const Object* otherDoor);
};

// A press on the hose collects it while the trunk is open, whatever covers it.
class CustomCatchInventoryItem final : public Component {
 public:
  Ref<Object> hose, onTrunk, offTrunk;

  static void Describe(Type<CustomCatchInventoryItem>& type);

  void OnUpdate() override;

 private:
  void Check() const;
};

// A dinosaur that refuses raw meat, wants more after a small piece and sleeps after a big one.
class DinosourGame final : public Component {
 public:
  Ref<Object> dinosourNotEat, dinosourHungry, dinosourSleep;
  Ref<Image> meat;
  bool isBigMeat = false;

  static void Describe(Type<DinosourGame>& type);

  void SetMeat();
  void MeatMax() { isBigMeat = true; }
  void MeatMin() { isBigMeat = false; }
  void DinosourMeat();

 private:
  void Check() const;
};

// Lets the inventory's strip be pulled tall, until it catches a falling man.
class FallGame final : public Component {
 public:
  Ref<Object> inventoryDragAreaPref;  // The handle, with an InventoryExpand.
  Ref<Object> man, manLanding;

  static void Describe(Type<FallGame>& type);

  void ManLanding();

  void OnStart() override;

 private:
  void Check() const;

  Ref<Object> inventoryList_;
};

}  // namespace ww
