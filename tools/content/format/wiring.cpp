/*
 * Rewrites one object of a content file in place, turning its shorthand keys into a list of
 * components. The constructor of the one class does all the work: each shorthand adds to a private
 * list, which is then merged with the components that the object states itself. The order of the
 * steps counts, because own entries are paired with made ones by class and position, and the
 * pairing is checked before the merge. The two scene shorthands also change the object's clips,
 * its start list and its active flag. Faults are thrown, blamed on the author's line that caused
 * them.
 */
#include "tools/content/format/wiring.h"

#include "engine/core/codec.h"
#include "engine/core/text.h"
#include "tools/content/format/keys.h"
#include "tools/content/format/values.h"

namespace ww {
namespace {

// An empty click key would fire the object's first keyed action after every drag.
constexpr const char* kTapKey = "tap";
// Both `gag` and `ending` store their clip under this name, so an object has room for one of them.
constexpr const char* kGagState = "Gag";
// Must stay equal to the class name that AddEffects gives its components, or RefuseReplacedEffects
// finds nothing to compare.
constexpr std::string_view kKeyedAction = "EventTargetAction";
// A finger that moves further than this has dragged, not tapped.
constexpr int kTapDistance = 24;

// Adds `items` behind what `key` already holds, where either side may be one value or a list. With
// "a" present, adding ["b", "c"] gives ["a", "b", "c"].
void Append(Data& map, std::string_view key, const Data& items) {
  Data all = From(items, Data::List());
  for (const Data* part : {&map[key], &items}) {
    std::ranges::copy(part->OneOrMany(), std::back_inserter(all.AsList()));
  }
  map.Set(key, std::move(all));
}

// Lives only for the length of one Wire call and holds a reference to the object that it changes.
class Wiring {
 public:
  explicit Wiring(Data& object) : object_(object) {
    AddTouch();
    if (const Data* tap = object.Find("tap"); tap && !tap->IsBool()) AddEffects(kTapKey, *tap);
    if (object.Find("drag") || object.Find("drop")) Add("MatchAction", object, {});
    if (const Data* takes = object.Find("takes")) Add("InventoryItemTarget", *takes, {});
    // Both keys map a dropped object's name to effects, and that name becomes the key of the
    // action.
    for (const char* target : {"drop", "takes"}) {
      for (const auto& [dropped, effects] : object[target].AsMap()) AddEffects(dropped, effects);
    }
    // `gag` goes first, so an object with both fails at its `ending`.
    AddScene("gag", "ScreenBlock", "ScreenFree");
    AddScene("ending", "GameBreak", "Result");
    // Without shorthands the object's own components stay as they were written.
    if (components_.AsList().empty()) return;
    // Has to come before the merge, after which the shorthand's value could no longer be told from
    // the author's.
    RefuseReplacedEffects(object["components"]);
    MergeComponents(components_, object["components"]);
    object.Set("components", std::move(components_));
  }

 private:
  void Add(const char* name, const Data& origin, Data fields) {
    components_.AsList().push_back(
        From(origin, Data::Map{{"class", name}, {"fields", From(origin, std::move(fields))}}));
  }

  // An own keyed action is merged into the first that the shorthands made, as any component is. If
  // it changes what that one was made to do, the shorthand's effect is lost, and that is never
  // meant.
  void RefuseReplacedEffects(const Data& own) const {
    const Data::List& made = components_.AsList();
    // Each made component is paired once: a second own entry of a class meets the second made one.
    // Entries with `new: true` take no part.
    std::vector<bool> isTaken(made.size());
    for (const Data& entry : own.AsList()) {
      if (entry.Find("new") && entry["new"].AsBool()) continue;
      const std::string& name = entry["class"].AsText();
      size_t i = 0;
      while (i < made.size() && (isTaken[i] || made[i]["class"].AsText() != name)) ++i;
      if (i == made.size()) continue;
      isTaken[i] = true;
      // Other classes may be changed freely, but they are still marked as taken above.
      if (name != kKeyedAction) continue;
      for (const auto& [field, value] : entry["fields"].AsMap()) {
        const Data* was = made[i]["fields"].Find(field);
        // A field that the shorthand left unset may be added, and one that repeats the same value
        // is harmless. Values are compared in their encoded form.
        if (!was || was->ToCbor() == value.ToCbor()) continue;
        value.Fail(
            "this {} would change the {} of the one that a shorthand made for \"{}\": give it "
            "`new: true` to add another",
            name, field, object_["name"].AsText());
      }
    }
  }

  void AddTouch() {
    const Data *tap = object_.Find("tap"), *drag = object_.Find("drag");
    const Data* collect = object_.Find("collect");
    // The first of `drag`, `tap` and `collect` that is present takes the blame for faults. So
    // `collect` is the origin only when it stands alone, which the check below relies on.
    const Data* origin = drag ? drag : tap ? tap : collect;
    if (!origin) return;
    if (collect && origin != collect) collect->Fail("`collect` goes with neither `tap` nor `drag`");

    Data fields = Data::Map{{"isFixedObj", !drag}, {"isStaticLayer", !drag}};
    if (!collect) fields.Set("clickKey", kTapKey);
    const bool returns = drag && ReadChoice(*drag, std::array{"stay", "back"}) == 1;
    if (returns) fields.Set("isReturnPosition", true);
    // With both, the distance moved decides which key fires. A drag alone needs no such limit.
    if (drag && tap) {
      fields.Set("clickDistance", kTapDistance);
      fields.Set("dragKey", "drag");
      fields.Set("isKeyDragedReturnPosition", returns);
    }
    Add("ActionObj", *origin, std::move(fields));
    Add("TouchSquash", *origin, {});
    if (collect) AddCollect(*collect);
  }

  void AddCollect(const Data& collect) {
    Data fields = Data::Map{{"inventoringStyle", "DragEnd"}, {"isUsingDelete", true}};
    if (const Data* image = object_.Find("image")) fields.Set("invenThumb", *image);
    Add("InventoryAction", collect, std::move(fields));
    if (!collect.IsBool()) AddEffects("", collect);
  }

  // Each effect is a keyed action. Bare names together make one that runs them.
  void AddEffects(const std::string& key, const Data& effects) {
    // Only the first element decides. Names such as [a, b] become {run: [a, b]}, whose first
    // element is a map, so the recursion ends after one step.
    const std::span<const Data> list = effects.OneOrMany();
    if (!list.empty() && !list[0].IsMap()) {
      return AddEffects(key, From(effects, Data::Map{{"run", effects}}));
    }
    for (const Data& effect : list) Add("EventTargetAction", effect, ReadEffect(key, effect));
  }

  // `run` both switches objects on and plays them, while `show` only switches them on: {run: a,
  // show: b} gives onObjects [a, b] and playObjects [a].
  static Data ReadEffect(const std::string& key, const Data& effect) {
    // The order must match kVerbs, since ReadChoice gives an index into it.
    enum Verb { kRun, kShow, kHide, kNeeds, kUnless, kOnce };
    constexpr std::array kVerbs{"run", "show", "hide", "needs", "unless", "once"};
    Data fields = Data::Map{{"keyID", key}};
    for (const auto& [name, value] : effect.AsMap()) {
      const int verb = ReadChoice(From(value, name), kVerbs);
      if (verb == kRun || verb == kShow) Append(fields, "onObjects", value);
      if (verb == kRun) Append(fields, "playObjects", value);
      if (verb == kHide) Append(fields, "offObjects", value);
      if (verb == kOnce) fields.Set("isActionEnd", value);
      if (verb == kNeeds || verb == kUnless) {
        // Both verbs fill the same list and differ only in the one flag, so a single action cannot
        // hold the two.
        if (fields.Find("needObjects")) value.Fail("an effect has either `needs` or `unless`");
        Append(fields, "needObjects", value);
        fields.Set("isNeedActive", verb == kNeeds);
      }
    }
    return fields;
  }

  // A clip with one call at its start and another at its end.
  void AddScene(const char* key, const char* firstCall, const char* lastCall) {
    if (!object_.Find(key)) return;
    Data clip = object_[key];
    if (object_["clips"].Find(kGagState)) clip.Fail("an object has one `gag` or `ending`");
    // The end is the later of the stated length and the last timed key: length 2 with keys 0 and
    // 3.5 ends at 3.5. Keys that are no number count as 0.
    double length = clip.Find("length") ? clip["length"].AsNumber() : 0;
    for (const auto& member : clip.AsMap()) {
      length = std::max(length, ParseNumber(member.key).value_or(0));
    }
    // Calls that the author put at these times stay and run ahead in the list. In a clip of length
    // 0 both calls share one key, the first call before the last.
    Append(KeyAt(clip, 0), "call", From(clip, firstCall));
    Append(KeyAt(clip, length), "call", From(clip, lastCall));

    if (!object_.Find("active")) object_.Set("active", From(clip, false));
    if (!object_["active"].AsBool()) Append(object_, "start", From(clip, kGagState));
    Add("PlayAction", clip, Data::Map{{"playName", kGagState}});
    if (!object_.Find("clips")) object_.Set("clips", From(clip, {}));
    object_.Find("clips")->Set(kGagState, std::move(clip));
  }

  // Compares times as numbers, so a key written "1.50" is found for 1.5 and no second key is made.
  // The reference points into `clip` and should be used before another key is added.
  static Data& KeyAt(Data& clip, double time) {
    for (auto& [key, value] : clip.AsMap()) {
      if (ParseNumber(key) == time) return value;
    }
    return clip.Set(ToText(time), From(clip, {}));
  }

  Data& object_;
  Data components_ = Data::List();
};

}  // namespace

// The constructor does everything, so nothing is left to call on the result.
void Wire(Data& object) { const Wiring wiring(object); }

}  // namespace ww
