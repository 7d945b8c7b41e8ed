// A drag is also a release: the release comes first, then the drag's end, in one frame.
#pragma once

#include <optional>
#include <string>

#include "engine/input/handlers.h"
#include "kit/wiring.h"
#include "stage/direction.h"

namespace ww {

// Makes a stage object touchable: it follows the finger, fires keys and is dropped on others.
class ActionObj final : public Component, public PressHandler, public DragHandler {
 public:
  // How it moves.
  bool isFixedObj = false;
  bool isStaticLayer = false;  // A press does not bring it to the front.
  bool isPickCenter = false;
  bool isMemoPos = false;  // It trails behind the finger.
  bool isFixedDragDirection = false;
  Direction direction = Direction::None;
  bool isLongPressGrab = false;
  float triggerTime = 0, triggerRange = 0;

  // Where it comes to rest.
  bool isReturnPosition = false;
  bool isReturnAnchorPosition = false;
  bool isKeyDragedReturnPosition = false;
  bool isOnReturnPosition = false;  // Back at its start whenever it is switched on.
  Ref<Object> siblingTargetObj;
  bool isSamePosSiblingObj = false;
  bool isEndedSleep = false;  // It takes no hits after its first release.

  // What is switched off while it is dragged.
  bool isTopUIUnenable = false, isButtonEnabled = false, isColliderEnabled = false;

  // The gate, which is tested at each press.
  Objects needObjects;
  bool isGameObjActiveTarget = false;
  bool isNeedActionObj = false, isActionObjUsableTarget = false;

  // What it fires. Without a click key, a release fires the first keyed action.
  std::string clickKey, dragKey;
  float clickDistance = 0, dragDistance = 0;  // 0 is no limit.
  bool isdraggingAction = false;              // The drag key fires on the way, once in its life.
  bool isCompactClickAction = false;          // A release counts only over the object.
  bool isNotSelectable = false;

  Vec2 startPos{0};
  bool isClicked = false;

  static void Describe(Type<ActionObj>& type);

  bool IsUsable() const;
  bool IsNotSelect() const { return isNotSelectable; }
  void SetIsNotSelect(bool isBool) { isNotSelectable = isBool; }
  bool IsClicked() const { return isClicked; }
  void SetIsClicked(bool isBool) { isClicked = isBool; }
  void SetIsFixed(bool isBool) { isFixedObj = isBool; }
  void SetIsStaticLayer(bool isBool) { isStaticLayer = isBool; }
  Vec2 GetStartPos() const { return startPos; }
  void SetStartPos(Vec2 pos) { startPos = pos; }
  const std::string& GetClickKey() const { return clickKey; }
  void SetClickKey(std::string key) { clickKey = std::move(key); }

  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Check() const;
  bool IsGateOpen() const;
  bool IsIgnoringGesture() const;
  bool HasTravelled() const;

  Vec2 FixedDragDir(Vec2 wanted);
  void Grab(Vec2 pointer);
  void Follow(Vec2 pointer);
  void Place(Vec2 pointer);
  Routine LongPressGrab();
  void ReturnSoon();
  Routine DelayRetunrPos();

  bool FireClick();
  void Select(Vec2 pointer);
  void EndRelease(bool hasFired);
  bool FireDragKey(Vec2 pointer);

  void Lift();
  void LiftCatnip();
  void SetDown();

  Vec2 offsetPos_{0}, startAnchorPos_{0}, memoPos_{0};
  Vec2 clickedPos_{0};  // Where the finger came down: a fixed object is tapped or swiped in place.
  std::optional<Vec2> fixedDragPos_;
  int index_ = 0;  // Among its siblings, before it was lifted.
  bool isOnReturnInit_ = false;
  bool isBlocked_ = false;
  bool isLifted_ = false;
  bool endDraggingAction_ = false;
};

// Beside an ActionObj: its drag counts only if it went far enough in one direction.
class DragDirectionChecker final : public Component {
 public:
  Direction direction = Direction::None;
  float needDistance = 0;

  static void Describe(Type<DragDirectionChecker>& type);

  void SetStartPos(Vec2 pointer) { startPos_ = pointer; }
  // Answers once for each press.
  bool DragCheck(Vec2 pointer);

 private:
  std::optional<Vec2> startPos_;
};

}  // namespace ww
