#include "engine/draw/list_builder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/polyline.h"

namespace ww {
namespace {

// What an object takes from its ancestors. The frame leads to the viewport's pixels.
struct Context {
  Transform::Frame frame;
  float alpha = 1;
  PixelRect clip;
  const Polygon* turnedClip = nullptr;  // Only below a mask that is not upright.
};

float DensityOf(const Affine& map) { return std::max(glm::length(map.x), glm::length(map.y)); }

Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }

bool Shows(const Rect& rect, const Context& context) {
  return rect.min.x < rect.max.x && rect.min.y < rect.max.y &&
         context.frame.toWorld.Bounds(rect).Overlaps(ToRect(context.clip));
}

Rect FitInside(const Rect& rect, Vec2 shape, Vec2 pivot) {
  const Vec2 room = rect.size() / shape, size = shape * std::min(room.x, room.y);
  const Vec2 corner = rect.min + (rect.size() - size) * pivot;
  return {corner, corner + size};
}

// The part of `outline` that the image's fill amount leaves.
std::vector<Polygon> Filled(Polygon outline, const Rect& rect, const Image& image) {
  const float amount = image.fillAmount;
  if (amount >= 1) {
    std::vector<Polygon> whole;
    whole.push_back(std::move(outline));
    return whole;
  }
  if (image.fillMethod != FillMethod::Radial) {
    constexpr Vec2 kTowardsStart[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const Vec2 inward = kTowardsStart[static_cast<int>(image.fillMethod)];
    return {
        ClipToHalfPlane(outline, rect.centre() + inward * rect.size() * (0.5f - amount), inward)};
  }
  const float angle = amount * 360 * kRadiansPerDegree;
  const Vec2 behindHand(-std::cos(angle), std::sin(angle));
  const Polygon right = ClipToHalfPlane(outline, rect.centre(), {1, 0});
  if (amount <= 0.5f) return {ClipToHalfPlane(right, rect.centre(), behindHand)};
  const Polygon left = ClipToHalfPlane(outline, rect.centre(), {-1, 0});
  return {right, ClipToHalfPlane(left, rect.centre(), behindHand)};
}

class ListBuilder {
 public:
  ListBuilder(ArtPlacer& placer, CoverGrid& covered, DrawList& list, bool foresees)
      : placer_(placer), list_(list), covered_(covered), foresees_(foresees) {}

  // Front to back: the children, last first, then the object's own graphics, so that what they
  // hide is known before what lies beneath is gathered. False where the subtree holds no live
  // graphic, which is then remembered; true also where it was not looked through. When
  // foreseeing, what was remembered is looked through all the same, for the inactive objects in it.
  bool Visit(const Object& object, Context context) {
    bool isMask = false;
    if (!Enter(object, context, false, isMask)) return true;
    const Affine& toPixels = context.frame.toWorld;
    const Context own = context;
    bool holdsGraphic = false;
    Polygon turnedClip;
    if (!isMask || Shows(context.frame.rect, context)) {
      if (isMask) {
        const Rect bounds = toPixels.Bounds(context.frame.rect);
        context.clip =
            Intersect(context.clip, IsUpright(toPixels) ? Snap(bounds) : Enclose(bounds));
        if (!IsUpright(toPixels)) {
          turnedClip = toPixels * Corners(context.frame.rect);
          if (context.turnedClip) turnedClip = ClipToPolygon(turnedClip, *context.turnedClip);
          context.turnedClip = &turnedClip;
        }
      }
      const auto& children = object.children();
      for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const Object& next = **child;
        if (!next.IsActive()) {
          if (foresees_) Foresee(next, context);
          continue;
        }
        if (next.IsUndrawn() && !foresees_) continue;
        if (Visit(next, context)) {
          holdsGraphic = true;
        } else {
          next.MarkUndrawn();
        }
      }
    } else {
      holdsGraphic = true;
    }

    const auto& components = object.components();
    if (!(object.liveRoles() & kDraws)) return holdsGraphic;
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
      const auto* graphic = (*component)->As<Graphic>();
      if (!graphic || !graphic->IsLive()) continue;
      holdsGraphic = true;
      if (graphic->color.a > 0) graphic->Guarded([&] { AddGraphic(**component, own); });
    }
    return holdsGraphic;
  }

 private:
  // Takes the object's alpha, swell and frame into the context, and tells whether it is a mask.
  // False where nothing of it can show. What is hidden counts what is enabled in it.
  static bool Enter(const Object& object, Context& context, bool isHidden, bool& isMask) {
    float swell = 1;
    // Of the live components, only those of that role change anything here.
    if (isHidden || (object.liveRoles() & kChangesDescendants)) {
      for (const auto& component : object.components()) {
        if (!(isHidden ? component->IsEnabled() : component->IsLive())) continue;
        if (const auto* group = component->As<CanvasGroup>()) {
          context.alpha *= Clamp01(group->alpha);
        }
        if (const auto* accent = component->As<Accent>()) {
          context.alpha *= accent->DrawnAlpha();
          swell *= accent->DrawnScale();
        }
        isMask |= component->As<Mask>() != nullptr;
      }
    }
    if (context.alpha <= 0) return false;
    context.frame = object.transform().FrameIn(context.frame);
    Affine& toPixels = context.frame.toWorld;
    if (swell != 1) {
      toPixels =
          toPixels * Affine{{swell, 0}, {0, swell}, context.frame.rect.centre() * (1 - swell)};
    }
    return std::isnormal(toPixels.determinant());
  }

  // An inactive object and all beneath it: its pictures are only foreseen, and its masks do not
  // matter.
  void Foresee(const Object& object, Context context) {
    bool isMask = false;
    if (!Enter(object, context, true, isMask)) return;
    for (const auto& component : object.components()) {
      const auto* image = component->As<Image>();
      if (image && image->IsEnabled() && image->color.a > 0) {
        image->Guarded([&] { ForeseePicture(*image, context); });
      }
    }
    for (const auto& child : object.children()) Foresee(*child, context);
  }

  void AddGraphic(Component& graphic, const Context& context) {
    if (const auto* image = graphic.As<Image>()) {
      if (image->fillAmount <= 0 || !Shows(context.frame.rect, context)) return;
      image->sprite ? AddPicture(*image, context) : AddShape(*image, context);
    } else if (const auto* label = graphic.As<Label>()) {
      AddLabel(*label, context);
    } else if (const auto* line = graphic.As<Polyline>()) {
      AddLine(*line, context);
    }
  }

  void AddShape(const Image& image, const Context& context) {
    const auto& [toPixels, rect] = context.frame;
    DrawItem item = NewItem(image, image.color, context);
    const Vec2 half = rect.size() / 2.0f;
    const Vec2 radii =
        image.shape == ImageShape::Oval ? half : Vec2(std::min({image.radius, half.x, half.y}));
    const Rect bounds = toPixels.Bounds(rect);
    if (covered_.Hides(Intersect(item.bounds, Enclose(Grown(bounds, 1))))) return;
    // Plain boxes go on whole pixels, so that those which meet leave no seam. Thin ones would
    // change their weight by it.
    if (radii.x <= 0 && image.fillAmount >= 1 && IsUpright(toPixels) &&
        std::min(bounds.size().x, bounds.size().y) >= 4) {
      item.bounds = Intersect(item.bounds, Snap(bounds));
    } else {
      item.area = Filled(RoundedRect(rect, radii, DensityOf(toPixels)), rect, image);
    }
    Add(std::move(item), context);
  }

  // The picture's art, without its pixels, where its units go, and the rectangle it fills.
  struct PictureAndPlace {
    Art art;
    Affine toPixels;
    Rect rect;
  };
  static PictureAndPlace PlacePicture(const Image& image, const Context& context) {
    Rect rect = context.frame.rect;
    const bool isSliced = image.slice != Slice{};
    if (image.preserveAspect && !isSliced) {
      rect = FitInside(rect, image.sprite.size(), image.transform().pivot);
    }
    const Vec2 size = isSliced ? rect.size() : image.sprite.size(), stretch = rect.size() / size;
    const Affine toObject{{stretch.x, 0}, {0, stretch.y}, rect.min};
    return {{.sprite = image.sprite, .slice = image.slice, .rect = {Vec2(0), size}},
            context.frame.toWorld * toObject,
            rect};
  }

  void ForeseePicture(const Image& image, const Context& context) {
    if (!image.sprite || image.fillAmount <= 0) return;
    const auto [art, toPixels, rect] = PlacePicture(image, context);
    placer_.Foresee(art, toPixels, DensityOf(context.frame.toWorld));
  }

  void AddPicture(const Image& image, const Context& context) {
    DrawItem item = NewItem(image, image.color, context);
    const auto [art, toPixels, rect] = PlacePicture(image, context);
    if (!placer_.Place(image, art, toPixels, item, covered_, DensityOf(context.frame.toWorld))) {
      return;
    }
    if (image.fillAmount < 1) {
      const float pixel = 1 / DensityOf(context.frame.toWorld);
      item.area = Filled(Corners(Grown(rect, 2 * pixel)), rect, image);
    }
    Add(std::move(item), context);
  }

  void AddLabel(const Label& label, const Context& context) {
    const auto& layout = label.Layout(context.frame.rect);
    if (layout->letters.empty() && layout->icons.empty()) return;
    // Accents and tails reach a little beyond the lines.
    const Rect rect = Grown(layout->bounds, layout->fontSize / 4 + label.outlineWidth);
    if (!Shows(rect, context)) return;
    DrawItem item = NewItem(label, Color().WithAlpha(label.color.a), context);
    const Art art{.text = layout,
                  .color = label.color.WithAlpha(1),
                  .outline = label.outline,
                  .outlineWidth = label.outlineWidth,
                  .rect = rect};
    if (placer_.Place(label, art, context.frame.toWorld, item, covered_)) {
      Add(std::move(item), context);
    }
  }

  void AddLine(const Polyline& line, const Context& context) {
    if (line.points.size() < 2 || line.width <= 0) return;
    const Rect reach = Grown(BoundsOf(line.points), line.width);
    if (!Shows(reach, context)) return;
    DrawItem item = NewItem(line, line.color, context);
    if (covered_.Hides(Intersect(item.bounds, Enclose(context.frame.toWorld.Bounds(reach)))))
      return;
    item.area = line.Outline(DensityOf(context.frame.toWorld));
    Add(std::move(item), context);
  }

  static DrawItem NewItem(const Graphic& graphic, const Color& color, const Context& context) {
    return {&graphic, context.clip, ToPixel(color.WithAlpha(Clamp01(color.a) * context.alpha))};
  }

  // The item's area is still in its object's units.
  void Add(DrawItem item, const Context& context) {
    if (IsEmpty(item.bounds) || item.color == 0) return;
    for (Polygon& piece : item.area) piece = context.frame.toWorld * std::move(piece);
    if (context.turnedClip) {
      if (item.area.empty()) item.area = {Corners(ToRect(item.bounds))};
      for (Polygon& piece : item.area) piece = ClipToPolygon(piece, *context.turnedClip);
    }
    if (!item.area.empty()) {
      const Rect within = ToRect(item.bounds);
      std::optional<Rect> reach;
      std::erase_if(item.area, [&](const Polygon& piece) {
        const Rect bounds = BoundsOf(piece);
        if (piece.size() < 3 || !bounds.Overlaps(within)) return true;
        reach = reach ? Rect{glm::min(reach->min, bounds.min), glm::max(reach->max, bounds.max)}
                      : bounds;
        return false;
      });
      if (!reach) return;
      // With room for the soft edge that a GPU adds.
      item.bounds = Intersect(item.bounds, Enclose(Grown(*reach, 1)));
    }
    if (IsEmpty(item.bounds) || covered_.Hides(item.bounds)) return;
    list_.push_back(std::move(item));
    covered_.Add(list_.back());
  }

  ArtPlacer& placer_;
  DrawList& list_;
  CoverGrid& covered_;
  bool foresees_;
};

}  // namespace

void BuildDrawList(const PixelRect& screen, ArtPlacer& placer, CoverGrid& covered, DrawList& list,
                   bool foresees) {
  const Vec2 density = Vec2(screen.width, screen.height) / kScreenSize;
  Context context{.frame = Service<World>().screen().transform().frame(), .clip = screen};
  context.frame.toWorld =
      Affine{{density.x, 0}, {0, -density.y}, Vec2(0, screen.height)} * context.frame.toWorld;
  covered.Begin(screen);
  ListBuilder builder(placer, covered, list, foresees);
  const std::vector<Object*> roots = RootsInDrawingOrder();
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) builder.Visit(**root, context);
  std::ranges::reverse(list);
}

}  // namespace ww
