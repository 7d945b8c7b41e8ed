// What drawing and picking share. Their fields are plain: the picture is worked out from the tree
// each frame, so nothing needs telling when one changes.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace ww {

// Something that is drawn in its object's rectangle. A disabled one neither shows nor takes hits.
class Graphic : public Component {
 public:
  Color color;
  bool takesHits = false;

  static void Describe(Type<Graphic>& type);

  // The size that its content asks for; the height may depend on the width it gets.
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight([[maybe_unused]] float width) const { return 0; }
  // Whether it takes a hit at a point of its rectangle, given in shares from the bottom left.
  virtual bool IsSolidAt([[maybe_unused]] Vec2 share) const { return true; }
  unsigned char roles() const override { return kDraws; }
};

// On a root object: draws it above the roots that have none, and above those of a lower order.
class Canvas final : public Component {
 public:
  int order = 0;

  static void Describe(Type<Canvas>& type);
};

// Fades and switches the input of its object and everything below.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool takesHits = true;

  static void Describe(Type<CanvasGroup>& type);
  unsigned char roles() const override { return kChangesDescendants; }
};

// Clips the drawing and the hits of its descendants to its object's rectangle.
class Mask final : public Component {
 public:
  unsigned char roles() const override { return kChangesDescendants; }
};

// Changes how its object and everything below are drawn, and nothing else: positions, hits and the
// values that other components read and write stay as they are.
class Accent : public Component {
 public:
  // About the centre of the object's rectangle.
  virtual float DrawnScale() const { return 1; }
  virtual float DrawnAlpha() const { return 1; }
  unsigned char roles() const override { return kChangesDescendants; }
};

// The active roots, back to front: the scene's plain roots, its canvases, then the kept roots.
std::vector<Object*> RootsInDrawingOrder();

}  // namespace ww
