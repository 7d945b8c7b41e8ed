/*
 * Compares each cup's x scale with the frame before to decide whether the stream of the same index
 * shows. OnStart must come first, as it fills the lists that OnUpdate indexes.
 */
#include "minigames/action/water/fill_stream.h"

#include "engine/core/clock.h"

namespace ww {

WW_COMPONENT(FillStream);

void FillStream::Describe(Type<FillStream>& type) {
  using Self = FillStream;
  type.Field("cups", &Self::cups).Required();
  type.Field("streams", &Self::streams).Required();
  type.Field("holdTime", &Self::holdTime);
  type.Check([](Self& self) {
    if (self.cups.size() != self.streams.size()) throw Error("needs one stream per cup");
  });
}

void FillStream::OnStart() {
  for (const Ref<Object>& cup : cups) lastScales_.push_back(cup->transform().scale.x);
  shownUntil_.assign(cups.size(), -1);
}

void FillStream::OnUpdate() {
  const float now = Time::Now();
  for (size_t i = 0; i < cups.size(); ++i) {
    const float scale = cups[i]->transform().scale.x;
    // Growth seen at 2.0 with holdTime 0.3 shows the stream until 2.3; each further growth moves
    // that end on.
    if (scale > lastScales_[i]) shownUntil_[i] = now + holdTime;
    if (scale < lastScales_[i]) shownUntil_[i] = -1;
    lastScales_[i] = scale;
    const bool isPouring = cups[i]->IsActiveInTree() && now < shownUntil_[i];
    if (streams[i]->IsActive() != isPouring) streams[i]->SetActive(isPouring);
  }
}

}  // namespace ww
