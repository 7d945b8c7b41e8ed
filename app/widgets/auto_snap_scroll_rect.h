#pragma once

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace ww {

// Makes a carousel of a sideways scroll view whose content holds one child for each page. It turns
// the pages by itself, and snaps to one after a drag.
class AutoSnapScrollRect final : public Component, public PressHandler, public DragHandler {
 public:
  Ref<ScrollView> scrollRect;
  // After the last page the first comes in from the right, where otherwise all would roll back.
  bool isInfinityScroll = false;
  float scrolltime = 3;          // How long a page rests.
  float childPanelSizeX = 1000;  // A page's width.
  float scrollSpeed = 2;         // Moves a second.
  Ref<Image> dot;                // The first page's; it is copied for the others.
  Ref<Object> dotsParent;
  std::vector<Sprite> dotSprites;  // Marked, and not.

  static void Describe(Type<AutoSnapScrollRect>& type);

  void OnStart() override;
  void OnPress(const PointerEvent&) override;
  void OnDrag(const PointerEvent&) override { MarkDot(PageInView()); }
  void OnRelease(const PointerEvent&) override { routine_ = StartRoutine(Snap()); }

 private:
  float& ContentX() const { return scrollRect->content->transform().anchoredPosition.x; }
  int PageInView() const;
  void MarkDot(int page);
  void PutFirstPageLast(bool isLast);
  Routine MoveTo(int page, float speed);
  Routine AutoScroll();
  Routine Snap();

  std::vector<Ref<Image>> dots_;
  bool isFirstPageLast_ = false;
  RoutineHandle routine_;
};

}  // namespace ww
