// A loaded template is an ordinary tree of objects that is never switched on. It is built once and
// lives as long as the engine, or until it is unloaded; everything in a scene is a clone of one.
//
// The compiled form that it is built from, with every key optional but `class`:
//
//   {name, active, tag, anchorMin, anchorMax, pivot, at, size, turn, scale,
//    components: [{class, enabled, fields: {...}}], children: [...]}
#pragma once

#include <string_view>

#include "engine/core/data.h"
#include "engine/core/object.h"

namespace ww {

// None when there is no such template.
Ref<Object> LoadTemplate(std::string_view path);
// Frees a loaded template; a later load builds it again. Its clones are not touched, but what
// still refers to the template itself finds nothing.
void UnloadTemplate(std::string_view path);
// From compiled data that has no path. With `isChecked` the classes' own checks run too.
Ref<Object> BuildTemplate(const Data& compiled, bool isChecked = false);

// Clones a template or a live object as the last child of `parent`, or as a root, with the same
// local pose. If it is active, its components are created before this returns.
Ref<Object> Instantiate(const Object& original, Object* parent = nullptr);
// Throws when there is no such template.
Ref<Object> Instantiate(std::string_view path, Object* parent = nullptr);

// Clones the component's object, and gives the clone's component.
template <class T>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(const T& original,
                                                            Object* parent = nullptr) {
  return Instantiate(original.object(), parent)->template GetComponent<T>();
}

}  // namespace ww
