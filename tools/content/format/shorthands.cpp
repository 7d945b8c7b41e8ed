/*
 * Compiles one expanded object and, by recursion, those below it. SpellOutBelow wires the object,
 * has one writer gather its components and another work out its placement, and copies the few keys
 * that need no translation. The component list starts with the look, is overlaid with the
 * `components` written by hand and is then completed with hits and details, so the order of these
 * steps matters. A parent's pivot is handed down as the default anchor of its children. Both
 * writers hold a reference to the object, which must outlive them.
 */
#include "tools/content/format/shorthands.h"

#include "engine/core/type.h"
#include "tools/content/format/keys.h"
#include "tools/content/format/values.h"
#include "tools/content/format/wiring.h"
#include "tools/content/pictures/pictures.h"

namespace ww {
namespace {

// An image rounds its corners by no more than half of its shorter side.
constexpr int kPillRadius = 10000;

// A text given as a map needs all of these; the Label itself gets the one in "en".
constexpr std::array kLanguages{"en", "ko", "ja", "tw"};

// Goes row by row from the bottom left, which ReadPoint relies on to turn an index into
// coordinates.
constexpr std::array kPointNames{"bottom-left", "bottom",   "bottom-right", "left",     "centre",
                                 "right",       "top-left", "top",          "top-right"};

Vec2 ReadPoint(const Data& data) {
  if (!data.IsText()) return ReadVec2(data);
  const int index = ReadChoice(data, kPointNames);
  // For "top", index 7, this is (7 % 3, 7 / 3) / 2 = (0.5, 1). The inner division has to be a
  // whole one.
  return Vec2(index % 3, index / 3) / 2.0f;
}

Data ToData(Vec2 vector) { return Data::List{vector.x, vector.y}; }

// Zero and an empty text do not count as off: `stretch: 0` stretches without margins, and `image:
// ""` gives an Image without a sprite.
bool IsOff(const Data& value) { return value.IsNull() || (value.IsBool() && !value.AsBool()); }
bool IsOn(const Data& flag) { return !flag.IsNull() && flag.AsBool(); }

class PlacementWriter {
 public:
  PlacementWriter(const Data& object, Vec2 parentPivot, Sources& sources) : object_(object) {
    // Both corners start at the same point, and Stretch pulls them apart.
    place_.anchorMin = place_.anchorMax = Read("anchor", ReadPoint, parentPivot);
    place_.pivot = Read("pivot", ReadPoint, place_.pivot);
    place_.anchoredPosition = Read("at", ReadVec2, Vec2(0));
    place_.scale = Read("scale", ReadVec2, Vec2(1));
    if (IsOn(object["flip"])) place_.scale.x *= -1;
    // Size and pivot have to be known before Stretch, which computes with the pivot and overwrites
    // the size on the axes it stretches.
    ReadSize(sources);
    if (!IsOff(object["stretch"])) Stretch(object["stretch"]);
  }

  Vec2 pivot() const { return place_.pivot; }

  void Write(Data& compiled) const {
    // Anchors are written if the object sets them in either way, whatever their values. The others
    // are written if they differ from those of a fresh Placement.
    if (object_.Find("anchor") || !IsOff(object_["stretch"])) {
      compiled.Set("anchorMin", ToData(place_.anchorMin));
      compiled.Set("anchorMax", ToData(place_.anchorMax));
    }
    static constexpr std::pair<const char*, Vec2 Placement::*> kKeys[] = {
        {"pivot", &Placement::pivot},
        {"at", &Placement::anchoredPosition},
        {"size", &Placement::sizeDelta},
        {"scale", &Placement::scale}};
    for (const auto& [key, member] : kKeys) {
      if (place_.*member != Placement().*member) compiled.Set(key, ToData(place_.*member));
    }
  }

 private:
  Vec2 Read(std::string_view key, Vec2 (*read)(const Data&), Vec2 byDefault) const {
    const Data* value = object_.Find(key);
    return value ? read(*value) : byDefault;
  }

  void ReadSize(Sources& sources) {
    const Data& image = object_["image"];
    const bool hasPicture = !IsOff(image) && !image.AsText().empty();
    const Vec2 native = hasPicture ? PictureSize(image, sources) : Vec2(0);
    place_.sizeDelta = Read("size", ReadVec2, native);
    // Beside a stretched axis, one number is the length of the other.
    if (hasPicture && object_["size"].IsNumber() && IsOff(object_["stretch"])) {
      // Keeps the picture's proportions: a picture of 200 by 100 with `size: 50` becomes 50 by 25.
      place_.sizeDelta.y = place_.sizeDelta.x * native.y / native.x;
    }
  }

  // `true` means no margins and a number means the same margin on all four sides. "x" or "y"
  // stretches that axis alone and leaves the other as `at` and `size` set it.
  void Stretch(const Data& stretch) {
    Vec2 low(0), high(0);
    int onlyAxis = -1;
    if (stretch.IsText()) {
      onlyAxis = ReadChoice(stretch, std::array{"x", "y"});
    } else if (stretch.IsList()) {
      const Data::List& margins = stretch.AsList();
      if (margins.size() != 4) stretch.Fail("expected [left, bottom, right, top]");
      low = {margins[0].AsFloat(), margins[1].AsFloat()};
      high = {margins[2].AsFloat(), margins[3].AsFloat()};
    } else if (!stretch.IsBool()) {
      low = high = Vec2(stretch.AsFloat());
    }
    for (const int axis : {0, 1}) {
      // With -1 neither axis is skipped, as 1 - axis is 1 or 0.
      if (onlyAxis == 1 - axis) continue;
      place_.anchorMin[axis] = 0;
      place_.anchorMax[axis] = 1;
      // Subtracting from 0 keeps zero margins from giving a negative zero.
      place_.sizeDelta[axis] = 0 - low[axis] - high[axis];
      // Margins of 10 on the left and 30 on the right with a pivot of 0.5 give a size of -40 and a
      // shift of 10 - 20 = -10. The shift is added, so `at` still moves a stretched object.
      place_.anchoredPosition[axis] += low[axis] + place_.sizeDelta[axis] * place_.pivot[axis];
    }
  }

  const Data& object_;
  Placement place_;
};

class ComponentWriter {
 public:
  explicit ComponentWriter(const Data& object) : object_(object) {
    AddLook();
    if (const Data* alpha = object.Find("alpha")) Add("CanvasGroup", *alpha, {{"alpha", *alpha}});
    if (IsOn(object["mask"])) Add("Mask", object["mask"], {});
    AddButton();
    AddAnimator();
    // Laid over the entries made so far, so `components` can set more fields on, say, the Button
    // from `onClick`. Hits and details come afterwards because they look through the merged list.
    MergeComponents(components_, object["components"]);
    SetHits();
    SetDetails();
  }

  // Has to be called before Take, which moves the list away.
  std::string DefaultName() {
    const Data* graphic = FindGraphic();
    return graphic ? (*graphic)["class"].AsText() : "Object";
  }

  Data Take() {
    // `new` steers merging and has no use once the list is complete.
    for (Data& entry : components_.AsList()) Erase(entry, "new");
    return std::move(components_);
  }

 private:
  static Data Entry(const char* name, const Data& origin, Data::Map fields) {
    return From(origin, Data::Map{{"class", name}, {"fields", From(origin, std::move(fields))}});
  }

  // Serves `area` and also, through SetHits, objects that must take hits but have no graphic.
  static Data Area(const Data& origin) { return Entry("Image", origin, {{"color", "#FFFFFF/0"}}); }

  void Add(const char* name, const Data& origin, Data::Map fields) {
    components_.AsList().push_back(Entry(name, origin, std::move(fields)));
  }

  void AddLook() {
    std::string_view look;
    for (const ObjectKey& key : ObjectKeys()) {
      if (key.role != KeyRole::Look || IsOff(object_[key.name])) continue;
      // A template can offer both, and its user picks one.
      if (key.name == std::string_view("text") && !IsOff(object_["textId"])) continue;
      if (!look.empty())
        object_[key.name].Fail("`{}` and `{}` need an object each", look, key.name);
      look = key.name;
    }
    if (const Data* paint = object_.Find("paint"); paint && !object_.Find("image")) {
      paint->Fail("`paint` needs an `image`");
    }
    const Data& value = object_[look];
    if (look == "image") AddPicture(value);
    // A `color` beside the look replaces this one, because SetDetails runs later.
    if (look == "box") Add("Image", value, {{"color", value}});
    if (look == "oval") Add("Image", value, {{"color", value}, {"shape", "Oval"}});
    if (look == "area" && value.AsBool()) components_.AsList().push_back(Area(value));
    if (look == "text") AddText(value);
    if (look == "textId") {
      // The label starts without a text; the id goes to a second component, as a list of one.
      Add("Label", value, {});
      Add("TextFromDBChanger", value, {{"DBText", From(value, Data::List{value})}});
    }
  }

  void AddPicture(const Data& path) {
    if (path.AsText().empty()) return Add("Image", path, {});
    const Data* paint = object_.Find("paint");
    if (!paint) return Add("Image", path, {{"sprite", path}});
    Data sprite = From(path, Data::Map{{"path", path}, {"paint", *paint}});
    Add("Image", path, {{"sprite", sprite}});
  }

  void AddText(const Data& text) {
    if (!text.IsMap()) return Add("Label", text, {{"text", text}});
    for (const char* language : kLanguages) {
      if (text[language].IsNull()) text.Fail("the text is missing in \"{}\"", language);
    }
    Add("Label", text, {{"text", text["en"]}});
    Add("Translated", text, text.AsMap());
  }

  void AddButton() {
    const Data& calls = object_["onClick"];
    if (IsOff(calls)) return;
    // An empty text asks for a button without calls, unlike null or false, which ask for no
    // button.
    const bool hasNone = calls.IsText() && calls.AsText().empty();
    Add("Button", calls, hasNone ? Data::Map() : Data::Map{{"onClick", calls}});
  }

  void AddAnimator() {
    Data controller;
    for (const char* key : {"clips", "parameters", "transitions"}) {
      // The controller ends up with the source of the last of these keys that is present.
      if (const Data* value = object_.Find(key))
        controller.source = controller.Set(key, *value).source;
    }
    // Beside parts written in place, the named controller becomes their `base`; without them it is
    // the whole value.
    if (const Data* base = object_.Find("controller")) {
      (controller.IsNull() ? controller : controller.Set("base", {})) = *base;
    }
    Data::Map fields;
    if (!controller.IsNull()) fields.push_back({"controller", std::move(controller)});
    if (const Data* start = object_.Find("start")) fields.push_back({"start", *start});
    if (fields.empty()) return;
    // Made beforehand, since the call below moves `fields` away.
    const Data origin = From(fields[0].value, {});
    Add("Animator", origin, std::move(fields));
  }

  // The first component whose type has both fields counts as the graphic, whatever its class is
  // called. Classes without a known type are passed over.
  Data* FindGraphic() {
    for (Data& entry : components_.AsList()) {
      const TypeInfo* type = FindType(entry["class"].AsText());
      if (type && type->FindField("takesHits") && type->FindField("color")) return &entry;
    }
    return nullptr;
  }

  bool NeedsHits() const {
    return IsOn(object_["area"]) ||
           std::ranges::any_of(components_.AsList(), [](const Data& entry) {
             const TypeInfo* type = FindType(entry["class"].AsText());
             // This is a trait of the component's class, not the field of the same name that
             // SetHits writes to the graphic.
             return type && type->takesHits;
           });
  }

  void SetHits() {
    const Data* hits = object_.Find("hits");
    const bool takesHits = hits ? hits->AsBool() : NeedsHits();
    if (takesHits && !FindGraphic()) {
      components_.AsList().insert(components_.AsList().begin(), Area(object_));
    }
    // Looked up afresh, since the insertion above may have added it.
    Data* graphic = FindGraphic();
    if (!graphic) return;
    Data& fields = *graphic->Find("fields");
    // An explicit `hits` wins over `components`. A derived one is written just when it is true,
    // and yields to a `takesHits` that is already set.
    if (hits || (takesHits && !fields.Find("takesHits"))) fields.Set("takesHits", takesHits);
  }

  void SetDetails() {
    for (const ObjectKey& key : ObjectKeys()) {
      const Data* value = key.role == KeyRole::Detail ? object_.Find(key.name) : nullptr;
      if (!value) continue;
      Data* graphic = FindGraphic();
      // `color` suits any graphic, whereas `radius` beside a Label fails here instead of being
      // ignored.
      if (!graphic || (!key.graphic.empty() && (*graphic)["class"].AsText() != key.graphic)) {
        value->Fail("`{}` needs {}", key.name,
                    key.graphic == "Label" ? "a text" : "a picture or a shape");
      }
      const bool isPill = key.name == "radius" && value->IsText() && value->AsText() == "pill";
      graphic->Find("fields")->Set(key.field, isPill ? From(*value, kPillRadius) : *value);
    }
  }

  const Data& object_;
  Data components_ = Data::List();
};

Data SpellOutBelow(Data& object, Vec2 parentPivot, Sources& sources) {
  // Comes before the writers, because they read the object as soon as they are built.
  Wire(object);
  ComponentWriter components(object);
  const PlacementWriter placement(object, parentPivot, sources);
  Data compiled = From(object, Data::Map{{"name", components.DefaultName()}});
  for (const char* key : {"name", "active", "tag", "turn"}) {
    if (const Data* value = object.Find(key)) compiled.Set(key, *value);
  }
  placement.Write(compiled);
  if (Data list = components.Take(); !list.AsList().empty()) {
    compiled.Set("components", std::move(list));
  }
  Data::List children;
  if (Data* written = object.Find("children")) {
    for (Data& child : written->AsList()) {
      children.push_back(SpellOutBelow(child, placement.pivot(), sources));
    }
  }
  if (!children.empty()) compiled.Set("children", std::move(children));
  return compiled;
}

}  // namespace

// Works on its own copy of the object. With no parent, the default anchor is (0, 0), the bottom
// left.
Data SpellOut(Data object, Sources& sources) { return SpellOutBelow(object, Vec2(0), sources); }

}  // namespace ww
