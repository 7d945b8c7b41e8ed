/*
 * Answers where a target is, whether it shows and whether a press would reach it, from the object
 * tree as it stands at that moment. FindMatches picks the active objects a target means, and
 * FindFirst puts them one by one to a judge: PlaceOf, ShownSpotOf or PressSpotOf. PlaceOf is the
 * ground for the other two, as it clips a box to the screen and to the masks above it and
 * multiplies the alphas of the groups. Failure travels as the text in a Spot's problem, which
 * makes the Spot false. The reports at the end rest on the same tests.
 */
#include "tools/playtest/player/screen.h"

#include "engine/engine.h"
#include "engine/input/pick.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace ww::playtest {
namespace {

constexpr Rect kScreen{Vec2{0}, kScreenSize};
constexpr float kFaintestAlpha = 0.02f;
constexpr float kSmallestTidyFontSize = 36;
constexpr size_t kMostListed = 80;

// The active objects of a subtree, in drawing order.
void Gather(const Object& object, std::vector<Object*>& all) {
  // The object itself is left out, so callers that want it add it. An inactive child takes its
  // whole subtree with it.
  for (const auto& child : object.children()) {
    if (!child->IsActive()) continue;
    all.push_back(child.get());
    Gather(*child, all);
  }
}

std::vector<Object*> ActiveObjects() {
  std::vector<Object*> all;
  for (Object* root : RootsInDrawingOrder()) {
    all.push_back(root);
    Gather(*root, all);
  }
  return all;
}

template <class T>
T* Live(const Object& object) {
  T* component = object.First<T>();
  return component && component->IsLive() ? component : nullptr;
}

bool IsCalled(const Object& object, std::string_view name) {
  const std::string_view own = object.name();
  // "Dog" is the name of "Dog" and "Dog(Clone)", but not of "Dog2".
  return own == name || (own.starts_with(name) && own.substr(name.size()) == "(Clone)");
}

// A path may leave out the objects between its steps.
bool IsAt(const Object& object, const std::vector<std::string>& path) {
  // The last step must be the object itself; the others are sought upwards, each at its nearest
  // match, which leaves the most ancestors for the rest. So "Room/Dog" finds the Dog in
  // Room/Bed/Dog, and "Bed/Room/Dog" does not.
  auto step = path.rbegin();
  if (step == path.rend() || !IsCalled(object, *step++)) return false;
  for (Object* above = object.parent(); above && step != path.rend(); above = above->parent()) {
    if (IsCalled(*above, *step)) ++step;
  }
  return step == path.rend();
}

bool HoldsPath(const Object& object, const std::vector<std::string>& path) {
  // Inactive children are walked too, unlike in ActiveObjects, which is how a hidden name is told
  // from one that does not exist.
  return std::ranges::any_of(object.children(), [&](const auto& child) {
    return IsAt(*child, path) || HoldsPath(*child, path);
  });
}

std::string Read(const Label& label) {
  std::string text;
  for (const char c : label.PlainText()) {
    if (c != ' ' && c != '\n' && c != '\t') {
      text += c;
    } else if (!text.ends_with(' ')) {
      text += ' ';
    }
  }
  return std::string(Trim(text));
}

bool HasArea(const Rect& rect) { return rect.size().x > 0 && rect.size().y > 0; }

// A label fills only as much of its rectangle as its lines do.
Rect OwnBox(const Object& object) {
  const Label* label = Live<Label>(object);
  return label ? object.transform().toWorld().Bounds(label->Layout()->bounds)
               : object.transform().WorldBounds();
}

// Its place as the masks and groups above it leave it.
Spot PlaceOf(Object& object) {
  Spot spot{.object = &object, .box = BoxOf(object)};
  const auto clip = [&](const Rect& to) {
    spot.box = {glm::max(spot.box.min, to.min), glm::min(spot.box.max, to.max)};
  };
  clip(kScreen);
  // Starts at the object itself, so its own group and mask count as well.
  for (Object* above = &object; above; above = above->parent()) {
    if (const auto* group = Live<CanvasGroup>(*above)) spot.alpha *= group->alpha;
    if (Live<Mask>(*above)) clip(above->transform().WorldBounds());
  }
  spot.point = spot.box.centre();
  // Boxes that do not meet leave min beyond max: 700 to 800 clipped to 0 to 500 has a size of
  // -200. A size of exactly 0 passes, so an empty object on the screen still has a place.
  if (spot.box.size().x < 0 || spot.box.size().y < 0) spot.problem = "is off the screen";
  if (object.transform().toWorld().determinant() == 0) spot.problem = "is scaled to nothing";
  return spot;
}

// An invisible area counts, since there is nothing else to it.
bool IsSeen(const Graphic& graphic) {
  // color.a is the graphic's own alpha and spot.alpha that of the groups above it. A graphic that
  // takes hits is let off the first test but not the second, so a faded group hides it all the
  // same.
  if (!graphic.IsLive() || (graphic.color.a < kFaintestAlpha && !graphic.takesHits)) return false;
  const Spot spot = PlaceOf(graphic.object());
  return spot && spot.alpha >= kFaintestAlpha;
}

Spot ShownSpotOf(Object& object) {
  Spot spot = PlaceOf(object);
  const std::vector<Ref<Graphic>> graphics = object.GetComponentsInChildren<Graphic>();
  const auto isSeen = [](const Graphic* graphic) { return IsSeen(*graphic); };
  // One seen graphic is enough, and an object without any graphics is not called invisible.
  if (spot && !graphics.empty() && std::ranges::none_of(graphics, isSeen)) {
    spot.problem = "is invisible";
  }
  return spot;
}

bool IsControl(const Object& object) {
  return std::ranges::any_of(object.components(), [](const auto& component) {
    return component->IsLive() && component->type().takesHits;
  });
}

bool TakesHits(const Object& object) {
  const Graphic* graphic = Live<Graphic>(object);
  return graphic && graphic->takesHits;
}

// The control that a label is on; any other object stands for itself.
Object& TakerOf(Object& object) {
  // A label that takes hits itself needs no control. For the others the nearest control upwards is
  // meant, and without one the label stays its own taker, so a press on it can still be judged.
  if (!Live<Label>(object) || TakesHits(object)) return object;
  for (Object* above = &object; above; above = above->parent()) {
    if (IsControl(*above)) return *above;
  }
  return object;
}

// Whole-numbered points of a box, the middle first.
std::vector<Vec2> PointsIn(const Rect& box) {
  constexpr float kShares[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};
  std::vector<Vec2> points;
  for (const float y : kShares) {
    for (const float x : kShares) points.push_back(glm::round(box.min + box.size() * Vec2(x, y)));
  }
  // Seven shares each way give 49 points. The sort is stable, so points equally far from the
  // middle keep their order and the same box is tried in the same sequence each time.
  std::ranges::stable_sort(points, {}, [&](Vec2 p) { return glm::distance(p, box.centre()); });
  return points;
}

// The first match that passes, or else what is wrong with the first match.
Spot FindFirst(const Target& target, Spot (*judge)(Object&)) {
  if (target.kind == Target::Kind::Point) {
    return {
        .problem = kScreen.Contains(target.point) ? "" : target.ToString() + " is off the screen",
        .point = target.point};
  }
  std::string problem;
  for (Object* match : FindMatches(target)) {
    Spot spot = judge(*match);
    if (spot) return spot;
    if (problem.empty()) problem = spot.problem;
  }
  if (problem.empty()) {
    // Reached when there was no match to judge, which includes an ordinal past the last match: the
    // third of two Dogs "is hidden", since the name itself is in use.
    const bool isKnown = target.kind == Target::Kind::Name && IsNameInUse(target.text);
    problem = isKnown ? "is hidden" : "is not there";
  }
  return {fmt::format("{} {}", target.ToString(), problem)};
}

// Enough of its path to tell it from others.
std::string ShortPath(const Object& object) {
  const Object* parent = object.parent();
  return parent ? fmt::format("{}/{}", parent->name(), object.name()) : object.name();
}

void List(std::string& out, std::string_view heading, const std::vector<Object*>& objects,
          std::string (*remark)(Object&)) {
  out += fmt::format("  {}:{}\n", heading, objects.empty() ? " none" : "");
  // The list is in drawing order, so its end is what lies in front. Of 100 objects the last 80 are
  // listed and 20 are counted as behind them.
  for (Object* object : std::span(objects).last(std::min(objects.size(), kMostListed))) {
    const Spot spot = PlaceOf(*object);
    out += fmt::format("    {:<10} {:<10} {}{}\n", Target::At(spot.point).ToString(),
                       fmt::format("{:.0f}x{:.0f}", spot.box.size().x, spot.box.size().y),
                       ShortPath(*object), remark(*object));
  }
  if (objects.size() > kMostListed) {
    out += fmt::format("    and {} more behind these\n", objects.size() - kMostListed);
  }
}

// What shows a picture, or the nearest object above it that takes hits: an eye is tapped as its
// dog.
std::vector<Object*> ThingsShowing(std::string_view picture) {
  std::vector<Object*> things;
  for (Object* object : ActiveObjects()) {
    const Image* image = Live<Image>(*object);
    if (!image || !image->sprite || image->sprite.name() != picture || !IsSeen(*image)) continue;
    Object* thing = object;
    while (thing->parent()) {
      const Graphic* graphic = Live<Graphic>(*thing);
      if (graphic && graphic->takesHits) break;
      thing = thing->parent();
    }
    // The climb found nothing below the root that takes hits. The root would stand for far too
    // much, so the image's own object is used.
    if (!thing->parent()) thing = object;
    if (std::ranges::find(things, thing) == things.end()) things.push_back(thing);
  }
  return things;
}

}  // namespace

std::vector<Object*> FindMatches(const Target& target) {
  const std::vector<std::string> path = Split(target.text, '/');
  std::vector<Object*> matches = ActiveObjects();
  std::erase_if(matches, [&](const Object* object) {
    if (target.kind == Target::Kind::Name) return !IsAt(*object, path);
    const Label* label = Live<Label>(*object);
    return !label || Read(*label) != target.text;
  });
  // Replaces the text matches found above, which mean nothing for a picture.
  if (target.kind == Target::Kind::Picture) matches = ThingsShowing(target.text);
  // Ordinals count from 1, and 0 asks for all matches.
  if (target.ordinal == 0) return matches;
  if (target.ordinal > std::ssize(matches)) return {};
  return {matches[target.ordinal - 1]};
}

bool IsNameInUse(std::string_view path) {
  const std::vector<std::string> steps = Split(path, '/');
  World& world = Service<World>();
  // The shelf is asked for the last step alone: for "Room/Dog" a Dog anywhere on it will do,
  // whatever stands above it there.
  return HoldsPath(world.screen(), steps) || HoldsPath(world.shelf(), {steps.back()});
}

Rect BoxOf(const Object& object) {
  const Rect own = OwnBox(object);
  // An object with a size of its own keeps it, even where its contents reach further. Only an
  // empty one is measured by its parts, and if they are empty too, its own box still tells the
  // position.
  if (HasArea(own)) return own;
  std::vector<Object*> contents;
  Gather(object, contents);
  std::optional<Rect> around;
  for (const Object* part : contents) {
    const Rect box = OwnBox(*part);
    if (!HasArea(box)) continue;
    around = around ? Rect{glm::min(around->min, box.min), glm::max(around->max, box.max)} : box;
  }
  return around.value_or(own);
}

std::optional<Rect> SeenBoxOf(Object& object) {
  std::optional<Rect> around;
  for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>()) {
    if (!IsSeen(*graphic)) continue;
    const Rect box = PlaceOf(graphic->object()).box;
    around = around ? Rect{glm::min(around->min, box.min), glm::max(around->max, box.max)} : box;
  }
  return around;
}

Spot PressSpotOf(Object& object) {
  Spot spot = PlaceOf(object);
  if (!spot) return spot;
  const Object& taker = TakerOf(object);
  std::vector<Object*> parts;
  Gather(object, parts);
  std::erase_if(parts, [](const Object* part) { return !TakesHits(*part); });
  // The object goes first, so that its own box is tried before the parts inside it that take hits.
  parts.insert(parts.begin(), &object);

  // A control inside it, such as a button on a panel, is pressed only if nothing else can be.
  std::optional<Vec2> onInnerControl;
  Ref<Object> cover;
  for (Object* part : parts) {
    const Spot place = PlaceOf(*part);
    if (!place) continue;
    const std::vector<Vec2> points = PointsIn(place.box);
    // In walks over the objects of growing numbers of points, since the first mostly answers.
    std::vector<std::vector<Ref<Object>>> picked;
    for (size_t i = 0; i < points.size(); ++i) {
      if (i == picked.size()) {
        // The batches hold 1, 3, 12 and 33 points, which makes up the 49. Each point gets one list
        // of hits, appended in order, so picked[i] always belongs to points[i].
        const auto more =
            std::span(points).subspan(i, std::min(std::max<size_t>(1, 3 * i), points.size() - i));
        std::ranges::move(PickEach(more), std::back_inserter(picked));
      }
      const Vec2 point = points[i];
      const std::vector<Ref<Object>>& hits = picked[i];
      const auto own =
          std::ranges::find_if(hits, [&](Object* hit) { return hit->IsWithin(taker); });
      if (own == hits.end()) continue;
      // The taker is under this point, but something else is hit before it. The cover is kept for
      // the message only, and the remaining points may still be free.
      if (own != hits.begin()) {
        cover = hits.front();
        continue;
      }
      // Climbs from the front hit to the first control. The climb must end, since the hit lies
      // within the taker; arriving there means that no other control takes the press on the way.
      const Object* control = *own;
      while (control != &taker && !IsControl(*control)) control = control->parent();
      if (control == &taker) {
        spot.point = point;
        return spot;
      }
      if (!onInnerControl) onInnerControl = point;
    }
    // Asked once all points of this part have failed, and before the next part is tried.
    if (onInnerControl) {
      spot.point = *onInnerControl;
      return spot;
    }
  }
  spot.problem = cover ? "is covered by " + cover->Path() : "takes no hits";
  return spot;
}

Spot FindPlace(const Target& target) { return FindFirst(target, PlaceOf); }
Spot FindShown(const Target& target) { return FindFirst(target, ShownSpotOf); }
Spot FindPressable(const Target& target) { return FindFirst(target, PressSpotOf); }

std::vector<Object*> FindControls() {
  std::vector<Object*> controls = ActiveObjects();
  std::erase_if(controls, [](Object* object) { return !IsControl(*object) || !PlaceOf(*object); });
  return controls;
}

std::vector<std::string> SeenPictures() {
  std::vector<std::string> names;
  for (Object* object : ActiveObjects()) {
    const Image* image = Live<Image>(*object);
    if (image && image->sprite && IsSeen(*image)) names.push_back(image->sprite.name());
  }
  return names;
}

std::vector<std::string> ReadTexts(const Object& within) {
  std::vector<std::string> texts;
  for (const Label* label : within.GetComponentsInChildren<Label>()) {
    if (IsSeen(*label)) texts.push_back(Read(*label));
  }
  return texts;
}

std::vector<std::string> FindUntidyLabels() {
  // One unit of slack on each side, so that an edge at -0.5 is not reported.
  constexpr Rect kAllowed{Vec2{-1}, {kScreenSize.x + 1, kScreenSize.y + 1}};
  std::vector<std::string> faults;
  for (Object* object : ActiveObjects()) {
    const Label* label = Live<Label>(*object);
    if (!label || Read(*label).empty()) continue;
    if (label->color.a * PlaceOf(*object).alpha < kFaintestAlpha) continue;
    const auto note = [&](std::string_view fault) {
      faults.push_back(fmt::format("{} {}: \"{}\"", object->Path(), fault, Read(*label)));
    };
    const Rect box = OwnBox(*object);
    if (label->Overflows()) note("overflows");
    // A label set smaller than the limit is held to its own size. One of 60 may shrink to 36,
    // while one of 30 is noted as soon as it shows below 30.
    if (label->ShownFontSize() < std::min(label->fontSize, kSmallestTidyFontSize)) {
      note(fmt::format("shrank to size {:.0f}", label->ShownFontSize()));
    }
    if (!(kAllowed.Contains(box.min) && kAllowed.Contains(box.max)) &&
        !object->GetComponentInParent<ScrollView>()) {
      note("lies off the screen");
    }
  }
  return faults;
}

std::string DescribeScreen() {
  std::vector<Object*> labels, takers;
  for (Object* object : ActiveObjects()) {
    const Label* label = Live<Label>(*object);
    if (label && IsSeen(*label) && !Read(*label).empty()) labels.push_back(object);
    if (TakesHits(*object) && PlaceOf(*object)) takers.push_back(object);
  }
  std::string out;
  // Both remarks rely on what the loop let in: First<Label>() is not null here, as each of these
  // objects had a live label.
  List(out, "texts", labels,
       [](Object& object) { return fmt::format("  \"{}\"", Read(*object.First<Label>())); });
  List(out, "taking hits", takers,
       [](Object& object) { return std::string(PressSpotOf(object) ? "" : "  (out of reach)"); });
  return out;
}

}  // namespace ww::playtest
