/*
 * Gives four stages their own handling of the inventory and its items. Each Describe registers
 * fields and messages by name, and the Check methods throw an Error for a set-up that the later
 * methods could not work with. The fridge and the dinosaur act on messages only, while the hose is
 * looked for on each update. The falling man's stage rebuilds the inventory list in OnStart and
 * hands over the name of the message that comes back when the strip is pulled.
 */
#include "kit/scripts/item_scripts.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "kit/animation/play_action.h"
#include "kit/drops/obj_pick_controller.h"
#include "kit/polling.h"
#include "stage/game_scene_manager.h"
#include "stage/inventory.h"

namespace ww {
namespace {

constexpr const char* kCooked = "Cooked";
constexpr float kCatchHeight = 1047;

}  // namespace

WW_COMPONENT(RefrigeratorBodyEventSetter);
WW_COMPONENT(CustomCatchInventoryItem);
WW_COMPONENT(DinosourGame);
WW_COMPONENT(FallGame);

void RefrigeratorBodyEventSetter::Describe(Type<RefrigeratorBodyEventSetter>& type) {
  using Self = RefrigeratorBodyEventSetter;
  type.Field("upDoorOpen", &Self::upDoorOpen).Required();
  type.Field("upDoorUpArea", &Self::upDoorUpArea).Required();
  type.Field("upDoorDownArea", &Self::upDoorDownArea).Required();
  type.Field("downDoorOpen", &Self::downDoorOpen).Required();
  type.Field("downDoorUpArea", &Self::downDoorUpArea).Required();
  type.Field("downDoorDownArea", &Self::downDoorDownArea).Required();
  type.Message("OpenUpDoor", &Self::OpenUpDoor);
  type.Message("OpenDownDoor", &Self::OpenDownDoor);
  type.Message("CloseUpDoor", &Self::CloseUpDoor);
  type.Message("CloseDownDoor", &Self::CloseDownDoor);
}

// Shows the door's own area at once, and the two middle areas only if the other door is on too, so
// the doors may open in either order. Opening the upper one first shows just its area; the lower
// one then adds its own and both middle ones. The door objects themselves are read here, not
// switched.
void RefrigeratorBodyEventSetter::Open(Object& ownArea, const Object* otherDoor) {
  ownArea.SetActive(true);
  if (IsOn(otherDoor)) SwitchAll({upDoorDownArea, downDoorUpArea}, true);
}

void CustomCatchInventoryItem::Describe(Type<CustomCatchInventoryItem>& type) {
  using Self = CustomCatchInventoryItem;
  type.Field("hose", &Self::hose).Required();
  type.Field("onTrunk", &Self::onTrunk).Required();
  type.Field("offTrunk", &Self::offTrunk).Required();
  type.Check(&Self::Check);
}

// OnUpdate finds the hose by raycast, so it must take hits, and adds its InventoryAction to the
// inventory.
void CustomCatchInventoryItem::Check() const {
  const auto* picture = hose->First<Graphic>();
  if (!hose->First<InventoryAction>() || !picture || !picture->takesHits) {
    throw Error("the hose must take hits and have an InventoryAction");
  }
}

void CustomCatchInventoryItem::OnUpdate() {
  // Collecting switches onTrunk off, so the last test also keeps the hose from being added a
  // second time.
  if (!Input::WasTouched() || IsStageFinished() || !IsOn(onTrunk)) return;
  // Hits are told apart by name, so nothing else under the pointer should share the hose's name.
  const auto isHose = [this](const Object* hit) { return hit->name() == hose->name(); };
  if (std::ranges::none_of(ObjPickController::ShotRaycast_All(Input::PointerPosition()), isHose)) {
    return;
  }
  PlayTouchSound();
  CurrentGame()->AddIventory(hose->GetComponent<InventoryAction>());
  SwitchAll({hose, onTrunk}, false);
  offTrunk->SetActive(true);
}

void DinosourGame::Describe(Type<DinosourGame>& type) {
  using Self = DinosourGame;
  type.Field("dinosourNotEat", &Self::dinosourNotEat).Required();
  type.Field("dinosourHungry", &Self::dinosourHungry).Required();
  type.Field("dinosourSleep", &Self::dinosourSleep).Required();
  type.Field("meat", &Self::meat).Required();
  type.Field("isBigMeat", &Self::isBigMeat);
  type.Message("SetMeat", &Self::SetMeat);
  type.Message("MeatMax", &Self::MeatMax);
  type.Message("MeatMin", &Self::MeatMin);
  type.Message("DinosourMeat", &Self::DinosourMeat);
  type.Check(&Self::Check);
}

// DinosourMeat uses both parts of the meat without testing for null, so a meat that lacks either
// is refused here.
void DinosourGame::Check() const {
  if (!meat->object().Child(kCooked) || !meat->GetComponent<PlayAction>()) {
    throw Error("the meat needs a child {} and a PlayAction", kCooked);
  }
}

void DinosourGame::SetMeat() { meat->takesHits = true; }

// Goes by the state at the moment of the call: the meat counts as cooked while its child Cooked is
// on. Then the last of MeatMax and MeatMin decides, so after MeatMax the sleeping dinosaur
// appears. For raw meat the size plays no part; the meat is hidden instead of played.
void DinosourGame::DinosourMeat() {
  if (IsOn(meat->object().Child(kCooked))) {
    meat->GetComponent<PlayAction>()->Play();
    (isBigMeat ? dinosourSleep : dinosourHungry)->SetActive(true);
  } else {
    meat->object().SetActive(false);
    dinosourNotEat->SetActive(true);
  }
}

void FallGame::Describe(Type<FallGame>& type) {
  using Self = FallGame;
  type.Field("inventoryDragAreaPref", &Self::inventoryDragAreaPref).Required();
  type.Field("man", &Self::man).Required();
  type.Field("manLanding", &Self::manLanding).Required();
  type.Message("ManLanding", &Self::ManLanding);
  type.Check(&Self::Check);
}

void FallGame::Check() const {
  if (!inventoryDragAreaPref->First<InventoryExpand>()) {
    throw Error("inventoryDragAreaPref needs an InventoryExpand");
  }
  // ManLanding reuses the man's sibling index under that first child, and the index only fits if
  // he has the same parent.
  if (man->parent() != object().Child(0)) throw Error("the man must be a child of its first child");
}

void FallGame::OnStart() {
  inventoryList_ = CurrentGame()->GetInvenContent()->parent()->parent();
  inventoryList_->GetComponent<ScrollView>()->SetEnabled(false);
  // This has to come before the handle is made the first sibling, or Child(0) would be the handle
  // and lose its touches.
  StopTakingHits(*inventoryList_->Child(0));
  const Ref<Object> handle = Instantiate(*inventoryDragAreaPref, inventoryList_);
  handle->SetAsFirstSibling();
  handle->SetActive(true);
  // The callback is found by name, so this text must match the message registered in Describe.
  handle->GetComponent<InventoryExpand>()->Init(kCatchHeight, &object(), "ManLanding");
}

// Takes effect once. The first call moves the strip under this object, and later calls see it
// there and return.
void FallGame::ManLanding() {
  const Ref<Object> strip = inventoryList_->parent();
  if (strip->IsWithin(object())) return;  // The handle calls at every step of the pull.
  // The parent is set first because a sibling index counts within the current parent. With the man
  // at index 2, the strip goes in at 2 and so takes his place in the order.
  strip->SetParent(object().Child(0));
  strip->SetSiblingIndex(man->siblingIndex());
  man->SetActive(false);
  manLanding->SetActive(true);
}

}  // namespace ww
