// Layouts are worked out before each picture. They leave out children that are off or awaiting
// destruction, and go by sizes before scale, so a child that pops in does not push the others.
#pragma once

#include <array>
#include <vector>

#include "engine/core/codec.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace ww {

// `true` for both, `false`, `x` or `y`.
struct Axes {
  bool x = false, y = false;

  bool operator[](int axis) const { return axis == 0 ? x : y; }
};

template <>
struct Codec<Axes> {
  static Axes Read(const Data& data, Object&);
};

// One number, `[sides, top and bottom]` or `[left, bottom, right, top]`.
struct Padding {
  Vec2 min{0}, max{0};

  Vec2 total() const { return min + max; }
};

template <>
struct Codec<Padding> {
  static Padding Read(const Data& data, Object&);
};

// Something that sizes its object or places its children.
class Layout : public Component {
 public:
  Padding padding;
  // The axes on which the object takes the size of its content, unless its anchors stretch it.
  Axes fit;

  static void Describe(Type<Layout>& type);

  void OnCreate() override;
  // True if a size changed, which other layouts may depend on.
  virtual bool Apply() = 0;

 protected:
  bool FitTo(Vec2 content, Axes axes);
};

// Places its children. It writes their positions only when the arrangement changes, so a clip or a
// drag can move them in between.
class LayoutGroup : public Layout {
 public:
  Align align = Align::Centre;

  static void Describe(Type<LayoutGroup>& type);

 protected:
  struct Slot {
    Object* child;
    Rect rect;

    bool operator==(const Slot&) const = default;
  };

  // The children that take part, each with its size.
  std::vector<Slot> Members() const;
  // Inside the padding, and where `align` puts a block of that size there.
  Rect InnerRect() const;
  Rect Aligned(Vec2 size) const;
  void Place(std::vector<Slot> slots);

 private:
  std::vector<Slot> placed_;
  std::vector<Ref<Object>> placedChildren_;  // A new child may get the address of a dead one.
};

// What a row and a column share.
class LineLayout : public LayoutGroup {
 public:
  float spacing = 0;
  // Makes the children as wide as a column, or as high as a row.
  bool stretch = false;

  static void Describe(Type<LineLayout>& type);

  bool Apply() override;

 protected:
  explicit LineLayout(int axis) : axis_(axis) {}

 private:
  int axis_;
};

// Left to right.
class Row final : public LineLayout {
 public:
  Row() : LineLayout(0) {}
  static void Describe(Type<Row>& type);
};

// Top to bottom.
class Column final : public LineLayout {
 public:
  Column() : LineLayout(1) {}
  static void Describe(Type<Column>& type);
};

// Equal cells, in reading order.
class Grid final : public LayoutGroup {
 public:
  int columns = 0;  // 0: as many as fit.
  Vec2 cell{0};     // Given to the children. 0: they keep their sizes, in cells of the largest.
  Vec2 spacing{0};

  static void Describe(Type<Grid>& type);

  bool Apply() override;
};

// Sizes its object to a text or a picture.
class SizeFitter final : public Layout {
 public:
  Ref<Graphic> content;  // By default its own.
  Vec2 minSize{0};
  float maxWidth = 0;  // A longer text wraps. 0 sets no limit.

  SizeFitter() { fit = {true, true}; }
  static void Describe(Type<SizeFitter>& type);

  bool Apply() override;
};

// Keeps its object out of its parent's row, column or grid.
class IgnoreLayout final : public Component {
 public:
  unsigned char roles() const override { return kLeavesLayout; }
};

// Brings the layouts of an object and its descendants up to date at once.
void UpdateLayout(Object& root);
// Those of the whole scene.
void UpdateLayouts();

}  // namespace ww
