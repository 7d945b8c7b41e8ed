// The keys that an object may have, and how those of a user join those of the used template.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/data.h"

namespace ww {

enum class KeyRole {
  Expansion,  // Gone once the object is expanded.
  Plain,      // A user's replaces the used template's.
  Look,       // What the object shows; it has one at most.
  Detail,     // Sets a field of the graphic.
  Entries,    // A map whose entries are added.
  Items,      // A list whose items are added.
  Components,
  Children,
};

struct ObjectKey {
  std::string_view name;
  KeyRole role = KeyRole::Plain;
  // For a look or a detail: the graphic's class, if only one will do, and its field.
  std::string_view graphic = {}, field = {};
};

std::span<const ObjectKey> ObjectKeys();
// Fails at `where` on an unknown key.
const ObjectKey& ObjectKeyNamed(std::string_view name, const Data& where);

// Turns `[A, B: {x: 1}]` into `[{class, enabled, new, fields}]`.
Data ReadComponents(const Data& written);
// The n-th of a class sets fields on the n-th that is already there, or else is added.
void MergeComponents(Data& components, const Data& added);

// Lays the keys of one expanded object over those of another.
void MergeObject(Data& object, Data added);

// The descendant of an expanded object that a name or a path means, and the list that holds it.
struct Descendant {
  Data* object;
  Data::List* siblings;
};
Descendant FindDescendant(Data& object, const std::string& path, const Data& where);

}  // namespace ww
