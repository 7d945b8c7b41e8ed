/*
 * Ends a target's life in the eyes of the references that still share its lifeline.
 */
#include "engine/core/ref.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace ww {

void Lifeline::Release() {
  if (--holders_ == 0) delete this;
}

Referent::~Referent() {
  // Must come before the release, which may delete the line.
  line_->isAlive = false;
  line_->Release();
}

void ThrowMissing(const std::type_info& pointerType) {
  throw Error("used a missing or destroyed {}", ClassName(pointerType));
}

}  // namespace ww
