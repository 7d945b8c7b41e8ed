/*
 * Sizes objects to their content and arranges children in rows, columns and grids. Layouts
 * register when they are created, and UpdateLayouts sorts the live ones children first whenever
 * the tree has changed, while UpdateLayout collects those of one subtree afresh. Both then have
 * Settle apply them repeatedly, because a size changed by one layout can alter the result of
 * another. A group gathers its members, settles their sizes and its own, and only then places
 * them.
 */
#include "engine/ui/layout.h"

#include <cmath>

#include "engine/engine.h"

namespace ww {
namespace {

// Widths go down the tree and heights come back up, which can take a pass for each level.
constexpr int kMaxPasses = 6;

// The Refs in `all` turn null when a layout is destroyed, but the pointers in `childrenFirst` are
// bare, so they may be used only while `version` equals the tree's.
struct CreatedLayouts {
  std::vector<Ref<Layout>> all;
  // The live ones, children first, as they were at that version of the tree.
  std::vector<Layout*> childrenFirst;
  long long version = -1;
};

int DepthOf(const Object& object) { return object.parent() ? DepthOf(*object.parent()) + 1 : 0; }

// A pass applies every layout, even after one has reported a change. The first pass without a
// change ends the loop, so a settled tree costs one pass.
void Settle(const std::vector<Layout*>& childrenFirst) {
  bool isChanged = true;
  for (int pass = 0; isChanged && pass < kMaxPasses; ++pass) {
    isChanged = false;
    for (Layout* layout : childrenFirst) isChanged |= layout->Apply();
  }
}

bool IsLeaving(const Object& child) {
  const IgnoreLayout* ignore = child.First<IgnoreLayout>();
  return ignore && ignore->IsEnabled();
}

bool Resize(Transform& transform, Vec2 size) {
  // Smaller changes are neither written nor reported, or rounding could keep Settle busy up to its
  // pass limit.
  constexpr float kTolerance = 0.01f;
  const Vec2 change = glm::abs(size - transform.size());
  if (change.x < kTolerance && change.y < kTolerance) return false;
  transform.SetSize(size);
  return true;
}

}  // namespace

WW_COMPONENT(Row);
WW_COMPONENT(Column);
WW_COMPONENT(Grid);
WW_COMPONENT(SizeFitter);
WW_COMPONENT(IgnoreLayout);

Axes Codec<Axes>::Read(const Data& data, Object&) {
  // The index serves as two bits, so the order of the names matters: "y" is 2, which sets the
  // second bit alone.
  const int choice = ReadChoice(data, std::array{"false", "x", "y", "true"});
  return {(choice & 1) != 0, (choice & 2) != 0};
}

Padding Codec<Padding>::Read(const Data& data, Object&) {
  const std::span<const Data> sides = data.OneOrMany();
  if (sides.size() != 4) return {ReadVec2(data), ReadVec2(data)};
  return {{sides[0].AsFloat(), sides[1].AsFloat()}, {sides[2].AsFloat(), sides[3].AsFloat()}};
}

void Layout::Describe(Type<Layout>& type) {
  type.Field("padding", &Layout::padding);
  type.Field("fit", &Layout::fit);
}

void Layout::OnCreate() { Service<CreatedLayouts>().all.push_back(this); }

bool Layout::FitTo(Vec2 content, Axes axes) {
  Transform& own = transform();
  Vec2 size = own.size();
  for (int axis : {0, 1}) {
    // Where the anchors differ, the parent decides the length, so that axis keeps its size.
    if (!axes[axis] || own.anchorMin[axis] != own.anchorMax[axis]) continue;
    size[axis] = content[axis] + padding.total()[axis];
  }
  return Resize(own, size);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Base<Layout>();
  type.Field("align", &LayoutGroup::align);
}

std::vector<LayoutGroup::Slot> LayoutGroup::Members() const {
  std::vector<Slot> slots;
  slots.reserve(object().childCount());
  for (const auto& child : object().children()) {
    if (!child->IsActive() || child->IsAwaitingDestruction()) continue;
    // Active beneath a live layout, what is enabled on it is live.
    if (IsLive() ? (child->liveRoles() & kLeavesLayout) != 0 : IsLeaving(*child)) continue;
    // Until the group arranges it, a slot's rectangle starts at 0, so its max is the child's size.
    slots.push_back({child.get(), {Vec2(0), child->transform().size()}});
  }
  return slots;
}

Rect LayoutGroup::InnerRect() const {
  const Rect outer = transform().rect();
  return {outer.min + padding.min, outer.max - padding.max};
}

Rect LayoutGroup::Aligned(Vec2 size) const {
  // Index 5 is row 1, column 2 and gives the share (1, 0.5): at the right, half-way up. Rows count
  // from the top while y grows upwards, hence 2 - row. A block that is too large at share 0.5
  // sticks out equally on both sides.
  const int index = static_cast<int>(align), row = index / 3, column = index % 3;
  const Vec2 share(column / 2.0f, (2 - row) / 2.0f);
  const Rect inner = InnerRect();
  const Vec2 corner = inner.min + (inner.size() - size) * share;
  return {corner, corner + size};
}

void LayoutGroup::Place(std::vector<Slot> slots) {
  const auto isAlive = [](const Object* child) { return child != nullptr; };
  if (slots == placed_ && std::ranges::all_of(placedChildren_, isAlive)) return;
  placedChildren_.clear();
  for (const auto& [child, rect] : slots) {
    Transform& placed = child->transform();
    placed.SetLocalPosition(rect.min + rect.size() * placed.pivot);
    placedChildren_.push_back(child);
  }
  placed_ = std::move(slots);
}

void LineLayout::Describe(Type<LineLayout>& type) {
  type.Base<LayoutGroup>();
  type.Field("spacing", &LineLayout::spacing);
  type.Field("stretch", &LineLayout::stretch);
}

bool LineLayout::Apply() {
  const int across = 1 - axis_;
  std::vector<Slot> slots = Members();
  bool isChanged = false;
  Vec2 block(0);
  for (auto& [child, rect] : slots) {
    if (stretch) {
      // Children are applied before their parent, so a text in this child sees its new width in
      // the next pass, which isChanged asks for.
      rect.max[across] = InnerRect().size()[across];
      isChanged |= Resize(child->transform(), rect.max);
    }
    block[axis_] += rect.max[axis_] + spacing;
    block[across] = std::max(block[across], rect.max[across]);
  }
  // Children of 40 and 60 with a spacing of 10 add up to 120, less the gap after the last: 110.
  if (!slots.empty()) block[axis_] -= spacing;
  // A stretched axis takes its length from this object, so fitting the object to it would be
  // circular. The fit comes before Aligned, which reads the object's rectangle.
  isChanged |=
      FitTo(block, {fit.x && !(stretch && across == 0), fit.y && !(stretch && across == 1)});

  const Rect area = Aligned(block);
  float taken = 0;
  for (Slot& slot : slots) {
    const Vec2 size = slot.rect.size();
    Vec2 corner = Aligned(size).min;
    // A column fills from the top: with its top at 100 and a spacing of 5, children 30 and 20 high
    // get their bottoms at 70 and 45.
    corner[axis_] = axis_ == 0 ? area.min.x + taken : area.max.y - taken - size.y;
    slot.rect = {corner, corner + size};
    taken += size[axis_] + spacing;
  }
  Place(std::move(slots));
  return isChanged;
}

void Row::Describe(Type<Row>& type) { type.Base<LineLayout>(); }

void Column::Describe(Type<Column>& type) { type.Base<LineLayout>(); }

void Grid::Describe(Type<Grid>& type) {
  type.Base<LayoutGroup>();
  type.Field("columns", &Grid::columns);
  type.Field("cell", &Grid::cell);
  type.Field("spacing", &Grid::spacing);
}

bool Grid::Apply() {
  std::vector<Slot> slots = Members();
  bool isChanged = false;
  Vec2 largest = cell;
  for (auto& [child, rect] : slots) {
    if (cell != Vec2(0)) isChanged |= Resize(child->transform(), rect.max = cell);
    largest = glm::max(largest, rect.max);
  }

  const Vec2 pitch = largest + spacing;
  // The last column needs no gap after it, so one spacing is added: a width of 320 with cells of
  // 100 and gaps of 10 gives 330 / 110, or 3 columns. The 0.01 keeps rounding from making that 2,
  // and the lower bound of 1 avoids a division by zero.
  const float fitting = (InnerRect().size().x + spacing.x + 0.01f) / std::max(pitch.x, 1.0f);
  const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>(fitting));
  const int rows = (std::ssize(slots) + perRow - 1) / perRow;
  // Without children there are 0 rows, and taking off the spacing would leave a negative height.
  const Vec2 block = glm::max(pitch * Vec2(perRow, rows) - spacing, Vec2(0));
  // Without a fixed number of columns the width decides how many there are, so it cannot be fitted
  // to them.
  isChanged |= FitTo(block, {fit.x && columns > 0, fit.y});

  const Rect area = Aligned(block);
  const Vec2 first(area.min.x + largest.x / 2, area.max.y - largest.y / 2);
  for (int i = 0; i < std::ssize(slots); ++i) {
    const Vec2 centre = first + pitch * Vec2(i % perRow, -(i / perRow));
    const Vec2 half = slots[i].rect.size() / 2.0f;
    slots[i].rect = {centre - half, centre + half};
  }
  Place(std::move(slots));
  return isChanged;
}

void SizeFitter::Describe(Type<SizeFitter>& type) {
  type.Base<Layout>();
  type.Field("content", &SizeFitter::content);
  type.Field("minSize", &SizeFitter::minSize);
  type.Field("maxWidth", &SizeFitter::maxWidth);
  type.Check([](SizeFitter& self) {
    if (!self.content && !self.GetComponent<Graphic>()) throw Error("it has no content to fit");
  });
}

bool SizeFitter::Apply() {
  const Graphic* graphic = content ? content.get() : object().First<Graphic>();
  if (!graphic) return false;
  // The minimum includes the padding, while the graphic is measured without it.
  const Vec2 least = minSize - padding.total();
  float width = transform().size().x - padding.total().x;
  if (fit.x && transform().anchorMin.x == transform().anchorMax.x) {
    // Rounded up, so that the last word never wraps for want of a hair.
    width = std::max(std::ceil(graphic->PreferredWidth()), least.x);
    // Applied last, so maxWidth wins over a larger minimum. The height below is then measured for
    // the width that results.
    if (maxWidth > 0) width = std::min(width, maxWidth - padding.total().x);
  }
  return FitTo({width, std::max(std::ceil(graphic->PreferredHeight(width)), least.y)}, fit);
}

void UpdateLayout(Object& root) {
  std::vector<Layout*> layouts;
  for (Layout* layout : root.GetComponentsInChildren<Layout>()) {
    if (layout->IsEnabled()) layouts.push_back(layout);
  }
  // Settle wants children before their parents, so the list is turned round.
  std::ranges::reverse(layouts);
  Settle(layouts);
}

// Which layouts are live, and how deep, changes only with the tree. One that is destroyed stops
// first, which changes the tree.
void UpdateLayouts() {
  CreatedLayouts& created = Service<CreatedLayouts>();
  if (created.version != Object::treeVersion()) {
    std::erase(created.all, nullptr);
    std::vector<std::pair<int, Layout*>> byDepth;
    for (Layout* layout : created.all) {
      // Negated, so that the ascending sort puts the deepest first: depths 1, 3 and 2 become -3,
      // -2 and -1.
      if (layout->IsLive()) byDepth.emplace_back(-DepthOf(layout->object()), layout);
    }
    std::ranges::stable_sort(byDepth, {}, &std::pair<int, Layout*>::first);
    created.childrenFirst.clear();
    for (const auto& entry : byDepth) created.childrenFirst.push_back(entry.second);
    created.version = Object::treeVersion();
  }
  Settle(created.childrenFirst);
}

}  // namespace ww
