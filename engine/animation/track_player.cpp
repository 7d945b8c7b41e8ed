/*
 * Finds the value of one track at a given time and writes it to a field, a pose offset or a
 * channel of the target. Sample picks the segment and its progress, then mixes from the value that
 * the segment before ended on. The first sample that reaches the track finds the origin, which
 * later passes keep. Offsets are held under the player's address until Release.
 */
#include "engine/animation/track_player.h"

#include "engine/core/clock.h"
#include "engine/core/type.h"
#include "engine/ui/graphic.h"

namespace ww {
namespace {

// An object that was shrunk to nothing still has the shape of its picture.
float ShapeOf(Object& object) {
  Vec2 size = object.transform().size();
  if (const auto* graphic = object.First<Graphic>(); graphic && size.x <= 0) {
    size.x = graphic->PreferredWidth();
    size.y = graphic->PreferredHeight(size.x);
  }
  return size.x > 0 ? size.y / size.x : 1;
}

float& FloatField(const FieldName& field, Object& object) {
  return *field.type->FindField(field.name)->In<float>(ComponentFor(field, object));
}

}  // namespace

Component& ComponentFor(const FieldName& field, Object& object) {
  for (const auto& component : object.components()) {
    if (&component->type() == field.type) return *component;
  }
  throw Error("{} has no {}", object.Path(), field.type->name);
}

TrackPlayer::TrackPlayer(const Track& track, Ref<Object> target, bool isLasting)
    : track_(track),
      target_(std::move(target)),
      isLasting_(isLasting && track.segments.back().value != NoOffset(track.channel)) {
  // Measured once, before this track writes a height.
  if (target_ && track.channel == Channel::Height) shape_ = ShapeOf(*target_);
}

void TrackPlayer::Sample(float time) {
  if (!target_) return;
  const Segment* segment = &track_.segments.front();
  if (!origin_) {
    // Until the first segment begins the object is left alone, so the origin is the value found at
    // that time. A segment without length counts as soon as it is reached.
    if (time <= segment->start && !HasReached(time, segment->end)) return;
    origin_ = FindOrigin();
  }
  // Between segments the earlier one holds: with 0 to 1 and 2 to 3, a time of 1.5 stays at the end
  // of the first.
  while (segment != &track_.segments.back() &&
         (time > segment[1].start || HasReached(time, segment[1].end))) {
    ++segment;
  }
  float progress = 1;
  if (!HasReached(time, segment->end)) {
    progress =
        time <= segment->start ? 0 : (time - segment->start) / (segment->end - segment->start);
  }
  // Once the track rests, other code can change the value without having it overwritten.
  if (segment == segment_ && progress == progress_) return;
  segment_ = segment;
  progress_ = progress;

  const float from = segment == &track_.segments.front() ? *origin_ : ValueOf(segment[-1]);
  // The arc follows the plain progress, not the eased one: an arc of 50 adds 37.5 at 0.25, 50 at
  // 0.5 and nothing at the ends.
  const float rise = 4 * segment->arc * progress * (1 - progress);
  Write(Lerp(from, ValueOf(*segment), Eased(segment->ease, progress)) + rise);
  if (isLasting_ && segment == &track_.segments.back() && progress == 1) Release();
}

void TrackPlayer::Rewind() { segment_ = nullptr; }

void TrackPlayer::Release() {
  if (offsets_) offsets_->Release(this, track_.channel, isLasting_);
}

float TrackPlayer::ValueOf(const Segment& segment) const {
  // Counted from the origin, not from the segment before.
  if (segment.kind == Segment::Kind::Relative) {
    return WithOffset(track_.channel, *origin_, segment.value);
  }
  return segment.kind == Segment::Kind::HeightForWidth ? segment.value * shape_ : segment.value;
}

float TrackPlayer::FindOrigin() const {
  if (track_.isOffset) return NoOffset(track_.channel);
  const float found =
      track_.field ? FloatField(*track_.field, *target_) : ReadChannel(*target_, track_.channel);
  if (track_.channel != Channel::Turn) return found;
  return AngleToTurnFrom(found, track_.segments.front().value);
}

void TrackPlayer::Write(float value) {
  if (track_.field) {
    FloatField(*track_.field, *target_) = value;
  } else if (track_.isOffset) {
    if (!offsets_) offsets_ = target_->GetComponent<PoseOffsets>();
    if (!offsets_) offsets_ = target_->AddComponent<PoseOffsets>();
    offsets_->Set(this, track_.channel, value);
  } else {
    WriteChannel(*target_, track_.channel, value);
  }
}

}  // namespace ww
