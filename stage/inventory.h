// Items that a stage lets the player pick up, the strip's cells that show them, and the targets
// that they are dropped on. An item stays on its hidden stage object; a cell only points to it.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/input/handlers.h"
#include "engine/resources/sprite.h"

namespace ww {

class Image;
class ScrollView;

// When the kit collects an item: never, at its release, or at the end of its animation.
enum class Inventoring { None, DragEnd, AnimationEnd };
constexpr auto EnumNames(Inventoring) { return std::array{"None", "DragEnd", "AnimationEnd"}; }

// Makes its object an item, with the object's name as its id.
class InventoryAction final : public Component {
 public:
  Inventoring inventoringStyle = Inventoring::None;
  bool isUsingDelete = false;
  bool isUsingInvenColor = false;
  Color invenColor;
  Sprite invenThumb;  // By default Sprites/<game id>/<item id>, as always once it is combined.
  // Dropped on the cell of `combineTarget`, it turns that item into `combinedID`.
  std::string combineTarget, combinedID;
  bool isUnlimitCombine = false;  // Combining does not use it up.
  bool isMultiCombine = false;    // The two lists stand in for that one rule.
  std::vector<std::string> multiCombineTargets, multiCombineIDs;
  // Told, with the cell, when this item is turned into another.
  Ref<Object> combineEventTarget;
  std::string combineEventMethod;

  static void Describe(Type<InventoryAction>& type);

  // The item's id: the object's name until it is combined into another. An item on an object that
  // was never switched on never started, so an empty id reads as the name.
  std::string objID;

  const std::string& GetObjID() const { return objID.empty() ? name() : objID; }
  void SetNewObjID(std::string id) { objID = std::move(id); }
  // Replaces the rules by these pairs of partner and result.
  void SetCombineData(const std::vector<std::pair<std::string, std::string>>& pairs);
  std::string GetMultiCombinedID(std::string_view id) const;
  // By whichever rule is in force; empty if they do not combine.
  std::string CombinedWith(std::string_view partnerId) const;
};

// A cell of the strip. A drag upward takes a copy of it out; any other drag scrolls the strip.
class InvenListItem final : public Component, public DragHandler {
 public:
  Ref<ScrollView> list;
  Ref<Object> globalParent;  // Of the dragged copy.
  Ref<Image> thumb;
  float useDistance = 0;
  Ref<Object> findTarget;

  static void Describe(Type<InvenListItem>& type);

  void Init(InventoryAction* data, int game_id, std::string_view sprite_name);
  Ref<InventoryAction> GetData() const { return data_; }
  std::string GetID() const { return data_ ? data_->GetObjID() : ""; }
  void SetCombinedID(const std::string& id);
  void ClearCopy();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnDisable() override { ClearCopy(); }

 private:
  void Rename();
  void Drop(Vec2 point);
  bool CombineInto(InvenListItem& partner) const;

  Ref<InventoryAction> data_;
  Ref<Object> selectCopy_;
};

// Takes dropped items, and sends their id as a key to its object's keyed actions.
class InventoryItemTarget final : public Component {
 public:
  bool isOnceUsedInvenItem = false;
  // It takes nothing until these are all on, or all off without `isGameObjActiveTarget`.
  std::vector<Ref<Object>> needObjects;
  bool isGameObjActiveTarget = false;
  bool isUsedInvenItem = false;

  static void Describe(Type<InventoryItemTarget>& type);

  const std::string& GetObjID() const { return name(); }
  bool IsUsableInvenItem() const { return !isOnceUsedInvenItem || !isUsedInvenItem; }
  void UsingInvenItem() { isUsedInvenItem = true; }
  bool IsNeedTargetDone() const;
  bool SetEventTargetAction(const std::string& key);
  void TrySetInventoryColor(std::string_view key, Color color);
};

// Lets its target take an item only where the drop lies over some objects and clear of others.
class InventoryHitTargetAction final : public Component {
 public:
  std::vector<Ref<Object>> hitObjects, blockObjects;
  std::string targetKey;

  static void Describe(Type<InventoryHitTargetAction>& type);

  // Sends `targetKey` when it holds.
  bool CheckHit();
};

// Gives images and labels the colour of the item that its target took.
class InventoryToColorSetter final : public Component {
 public:
  std::string keyID;
  std::vector<Ref<Object>> colorTargets;

  static void Describe(Type<InventoryToColorSetter>& type);

  void SetInventoryColor(std::string_view key, Color color);
};

// The items held from the start.
class InventorySetter final : public Component {
 public:
  std::vector<Ref<InventoryAction>> setterItems;
  float delay = 0;

  static void Describe(Type<InventorySetter>& type);

  void OnStart() override { StartRoutine(AddItems()); }

 private:
  Routine AddItems();
};

// A handle that drags the strip's panel taller.
class InventoryExpand final : public Component, public DragHandler {
 public:
  float heightMin = 314, heightMax = 314;
  // Called at every step that pushes past `heightMax`.
  Ref<Object> maxTarget;
  std::string maxTargetMethod;
  Argument maxTargetParam;
  Ref<Object> invenRect;  // The strip's panel, found when it starts.

  static void Describe(Type<InventoryExpand>& type);

  void Init(float max, Object* target, std::string method, Argument param = {});

  void OnStart() override;
  void OnDrag(const PointerEvent& event) override;
};

}  // namespace ww
