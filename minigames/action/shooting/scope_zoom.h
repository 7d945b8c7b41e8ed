// The zoom and pan of a hidden enlarged layer toward the pressed point: the shooting gallery's
// scope and the detective's scope view both look closer through it.
#pragma once

#include "engine/engine.h"

namespace ww {

struct ScopeZoom {
  Vec2 startPos{0};  // The centre of the play layer.
  float base_w = 0, base_h = 0;
  Vec2 zoomScale{1};
  Vec2 screenPos{0};  // Where the layer pans to while zoomed.

  // From the play layer's centre and the play area's top-left corner. The height is negative when
  // the corner lies above the centre, so the vertical pan also runs against the pointer.
  void Begin(Vec2 centre, Vec2 topLeft, float zoomRate);
  // The pan target for a pointer in screen pixels.
  void Aim(Vec2 pointer, float scopeScreenRate);
  // A quarter of the way toward the pan target and the zoom while zoomed, else back to rest.
  void Step(Transform& layer, bool isZoomed) const;
  void StepScale(Transform& layer) const;
};

// The strict rectangle between two corners, in screen pixels.
bool IsBetween(Vec2 point, Vec2 topLeft, Vec2 bottomRight);

}  // namespace ww
