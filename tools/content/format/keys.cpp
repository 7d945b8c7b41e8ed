/*
 * Holds the table of object keys and the rules by which one object's keys are laid over another's.
 * MergeObject drives the work: children go first into the place that `slot` names, then a new look
 * clears out what belonged to the old one, and then MergeKey joins each remaining key by its role
 * in the table. Components are matched by class and must have the form that ReadComponents makes
 * before they can be merged. Searches by name return pointers into the tree, so that a caller can
 * change what was found.
 */
#include "tools/content/format/keys.h"

#include <algorithm>

#include "engine/core/text.h"
#include "tools/content/format/values.h"
#include "tools/content/near_misses.h"

namespace ww {
namespace {

using enum KeyRole;

// The role decides how MergeKey joins two values. The order counts too, since passes over
// ObjectKeys() run from top to bottom.
constexpr ObjectKey kKeys[] = {
    {"use", Expansion},
    {"with", Expansion},
    {"params", Expansion},
    {"abstract", Expansion},
    {"let", Expansion},
    {"import", Expansion},
    {"set", Expansion},
    {"if", Expansion},
    {"for", Expansion},
    {"slot"},
    {"name"},
    {"at"},
    {"size"},
    {"pivot"},
    {"anchor"},
    {"stretch"},
    {"turn"},
    {"scale"},
    {"flip"},
    {"active"},
    {"tag"},
    {"children", Children},
    {"image", Look, "Image"},
    {"box", Look, "Image"},
    {"oval", Look, "Image"},
    {"area", Look, "Image"},
    {"text", Look, "Label"},
    {"textId", Look, "Label"},
    {"paint"},
    {"color", Detail, "", "color"},
    {"radius", Detail, "Image", "radius"},
    {"slice", Detail, "Image", "slice"},
    {"fill", Detail, "Image", "fillAmount"},
    {"fontSize", Detail, "Label", "fontSize"},
    {"align", Detail, "Label", "align"},
    {"wrap", Detail, "Label", "wrap"},
    {"shrink", Detail, "Label", "shrink"},
    {"icons", Detail, "Label", "icons"},
    {"hits"},
    {"alpha"},
    {"mask"},
    {"onClick"},
    {"tap"},
    {"drag"},
    {"drop", Entries},
    {"collect"},
    {"takes", Entries},
    {"gag"},
    {"ending"},
    {"components", Components},
    {"controller"},
    {"clip", Expansion},
    {"clips", Entries},
    {"parameters", Entries},
    {"transitions", Items},
    {"start", Items},
};

// A new look takes with it whatever made sense only for the old one.
void DropLook(Data& object, const ObjectKey& look) {
  if (look.name != "image") Erase(object, "paint");
  // Putting `text` over an `image` with `paint`, `radius` and `color` leaves just `color`, which
  // names no graphic class and so suits both.
  for (const ObjectKey& key : kKeys) {
    const bool isForAnother = !key.graphic.empty() && key.graphic != look.graphic;
    if (key.role == Look || isForAnother) Erase(object, key.name);
  }
}

// A key that has to be made takes the source of `origin`, so it too knows a file and line.
Data& Ensure(Data& object, std::string_view key, const Data& origin) {
  Data* found = object.Find(key);
  return found ? *found : object.Set(key, From(origin, {}));
}

void AddChildren(Data& object, Data children) {
  const Data& slot = object["slot"];
  Data& parent = slot.IsNull() ? object : *FindDescendant(object, slot.AsText(), slot).object;
  Data::List& siblings = Ensure(parent, "children", children).AsList();
  std::ranges::move(children.AsList(), std::back_inserter(siblings));
}

// A null takes the inherited key away, except for components, which are tested for first. Entries
// join by name, so a user's entry replaces its namesake; items go to the end and may repeat.
void MergeKey(Data& object, const ObjectKey& key, Data value) {
  if (key.role == Components) {
    MergeComponents(Ensure(object, key.name, value), value);
  } else if (value.IsNull()) {
    Erase(object, key.name);
  } else if (key.role == Entries) {
    Data& entries = Ensure(object, key.name, value);
    for (auto& [name, entry] : value.AsMap()) entries.Set(name, std::move(entry));
  } else if (key.role == Items) {
    Data::List& items = Ensure(object, key.name, value).AsList();
    std::ranges::copy(value.OneOrMany(), std::back_inserter(items));
  } else {
    object.Set(key.name, std::move(value));
  }
}

// Searches breadth first below `object`, which is itself no candidate. The nearest level with a
// match decides: a child called "Face" wins over a grandchild of that name, whereas two on the
// same level are ambiguous and fail.
Descendant FindShallowest(Data& object, const std::string& name, const Data& where) {
  std::vector<std::string> seen;
  for (std::vector<Data*> level = {&object}; !level.empty();) {
    std::vector<Data*> next;
    std::vector<Descendant> found;
    for (Data* parent : level) {
      Data* children = parent->Find("children");
      if (!children) continue;
      for (Data& child : children->AsList()) {
        next.push_back(&child);
        seen.push_back(child["name"].AsText());
        if (seen.back() == name) found.push_back({&child, &children->AsList()});
      }
    }
    if (found.size() > 1) where.Fail("{} objects are called \"{}\"", found.size(), name);
    if (!found.empty()) return found[0];
    level = std::move(next);
  }
  where.Fail("there is no object \"{}\"{}", name, NearMisses(name, seen));
}

}  // namespace

std::span<const ObjectKey> ObjectKeys() { return kKeys; }

const ObjectKey& ObjectKeyNamed(std::string_view name, const Data& where) {
  const auto* found = std::ranges::find(kKeys, name, &ObjectKey::name);
  if (found != std::end(kKeys)) return *found;
  std::vector<std::string> known;
  for (const ObjectKey& key : kKeys) known.emplace_back(key.name);
  where.Fail("an object has no key \"{}\"{}", name, NearMisses(name, known));
}

Data ReadComponents(const Data& written) {
  Data::List components;
  const auto add = [&](const std::string& name, Data fields) {
    Data entry = From(fields, Data::Map{{"class", From(fields, name)}});
    // These two steer the component and are not fields of its class: `B: {x: 1, enabled: false}`
    // gives class B, enabled false and fields {x: 1}.
    for (const char* key : {"enabled", "new"}) {
      if (const Data* value = fields.Find(key)) entry.Set(key, *value);
      Erase(fields, key);
    }
    entry.Set("fields", std::move(fields));
    components.push_back(std::move(entry));
  };
  for (const Data& item : written.OneOrMany()) {
    if (!item.IsMap()) {
      add(item.AsText(), From(item, {}));
      continue;
    }
    // One map may name several components, and each becomes an entry of its own.
    for (const auto& [name, fields] : item.AsMap()) add(name, fields);
  }
  return From(written, std::move(components));
}

void MergeComponents(Data& components, const Data& added) {
  Data::List& list = components.AsList();
  // Sized before anything is added, so entries appended by this call are not candidates. With one
  // Image in the list and two in `added`, the first changes it and the second is appended.
  std::vector<bool> isTaken(list.size());
  for (const Data& entry : added.AsList()) {
    const bool isNew = entry.Find("new") && entry["new"].AsBool();
    // Starting at the end skips the search, so a `new` entry is appended even if one of its class
    // is free.
    size_t i = isNew ? isTaken.size() : 0;
    while (i < isTaken.size() &&
           (isTaken[i] || list[i]["class"].AsText() != entry["class"].AsText())) {
      ++i;
    }
    if (i == isTaken.size()) {
      list.push_back(entry);
      continue;
    }
    isTaken[i] = true;
    if (const Data* enabled = entry.Find("enabled")) list[i].Set("enabled", *enabled);
    // Relies on the entries already there having `fields`, as those from ReadComponents do.
    Data& fields = *list[i].Find("fields");
    for (const auto& [name, value] : entry["fields"].AsMap()) fields.Set(name, value);
  }
}

void MergeObject(Data& object, Data added) {
  // First, because the object's own `slot` is for its users and its own details stay.
  if (Data* children = added.Find("children")) AddChildren(object, std::move(*children));
  // Needs a pass of its own before anything is set: in a shared pass, `textId` would erase the
  // `text` that the same user had just laid down.
  for (const auto& [name, value] : added.AsMap()) {
    const ObjectKey& key = ObjectKeyNamed(name, value);
    if (key.role == Look) DropLook(object, key);
  }
  for (auto& [name, value] : added.AsMap()) {
    const ObjectKey& key = ObjectKeyNamed(name, value);
    if (key.role != Children) MergeKey(object, key, std::move(value));
  }
}

// Each step starts from the object that the last one found and may skip levels: "Body/Face" means
// the nearest Face below the nearest Body. `siblings` stays null if no step is taken.
Descendant FindDescendant(Data& object, const std::string& path, const Data& where) {
  Descendant found{&object, nullptr};
  for (const std::string& name : Split(path, '/'))
    found = FindShallowest(*found.object, name, where);
  return found;
}

}  // namespace ww
