/*
 * Reads and writes single numbers of an object, keeping its resting pose apart from the offsets
 * laid over it. ReadChannel and WriteChannel deal in resting values: they go through PoseOffsets
 * when it holds an offset for the channel, and straight to the object otherwise. Set, Release and
 * WriteChannel end in SetRest, which shows the rest with the offsets applied and remembers the
 * result. Rest compares that memory with the object to take in what others changed, so it has to
 * run before the next write.
 */
#include "engine/animation/channel.h"

#include <cmath>

#include "engine/core/type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace ww {
namespace {

bool IsScale(Channel channel) { return channel == Channel::ScaleX || channel == Channel::ScaleY; }

// A graphic without children fades through its own colour. Otherwise a CanvasGroup does it and is
// added if missing, so even a read can change the object.
float& AlphaOf(Object& object) {
  if (auto* group = object.First<CanvasGroup>()) return group->alpha;
  auto* graphic = object.First<Graphic>();
  if (graphic && object.childCount() == 0) return graphic->color.a;
  return object.AddComponent<CanvasGroup>()->alpha;
}

// The channels from 0 to 1.
float& ShareOf(Object& object, Channel channel) {
  if (channel == Channel::Alpha) return AlphaOf(object);
  if (channel == Channel::Fill) return Need<Image>(object, "fill").fillAmount;
  static constexpr float Color::*kParts[] = {&Color::r, &Color::g, &Color::b, &Color::a};
  // Relies on Red, Green, Blue and Opacity standing together in the enum in the order of kParts:
  // Blue gives 2, which is `b`.
  const int part = static_cast<int>(channel) - static_cast<int>(Channel::Red);
  return Need<Graphic>(object, "color").color.*kParts[part];
}

int AxisOf(Channel channel) {
  return channel == Channel::Y || channel == Channel::ScaleY || channel == Channel::Height;
}

float ReadShown(Object& object, Channel channel) {
  const Transform& transform = object.transform();
  // The comparisons with <= rely on the order of the enum. UnsignedScaleX has to be turned into
  // ScaleX before this, or it would be read as a width.
  if (channel <= Channel::Y) return transform.anchoredPosition[AxisOf(channel)];
  if (channel == Channel::Turn) return transform.turn();
  if (IsScale(channel)) return transform.scale[AxisOf(channel)];
  if (channel <= Channel::Height) return transform.size()[AxisOf(channel)];
  return ShareOf(object, channel);
}

void WriteShown(Object& object, Channel channel, float value) {
  Transform& transform = object.transform();
  if (channel <= Channel::Y) {
    transform.anchoredPosition[AxisOf(channel)] = value;
  } else if (channel == Channel::Turn) {
    transform.SetTurn(value);
  } else if (IsScale(channel)) {
    transform.scale[AxisOf(channel)] = value;
  } else if (channel <= Channel::Height) {
    Vec2 size = transform.size();
    size[AxisOf(channel)] = std::max(value, 0.0f);
    transform.SetSize(size);
  } else {
    ShareOf(object, channel) = Clamp01(value);
  }
}

PoseOffsets* OffsetsOn(Object& object, Channel channel) {
  auto* offsets = object.First<PoseOffsets>();
  return offsets && offsets->Has(channel) ? offsets : nullptr;
}

}  // namespace

float ReadChannel(Object& object, Channel channel) {
  if (channel == Channel::UnsignedScaleX) return std::abs(ReadChannel(object, Channel::ScaleX));
  PoseOffsets* offsets = OffsetsOn(object, channel);
  return offsets ? offsets->Rest(channel) : ReadShown(object, channel);
}

void WriteChannel(Object& object, Channel channel, float value) {
  if (channel == Channel::UnsignedScaleX) {
    // A zero has a sign too, so the mirroring outlasts a scale of 0.
    channel = Channel::ScaleX;
    // With a resting scale of -2, a value of 0.5 is written as -0.5.
    value = std::copysign(std::max(value, 0.0f), ReadChannel(object, channel));
  }
  PoseOffsets* offsets = OffsetsOn(object, channel);
  offsets ? offsets->SetRest(channel, value) : WriteShown(object, channel, value);
}

float AngleToTurnFrom(float found, float goal) {
  // For a goal of -10, 350 becomes -10, as they lie 360 apart; for a goal of 90 it becomes -10
  // too. A found 0 stays 0, or a goal of -200 would make it -360.
  return found != 0 && found - (std::abs(goal) < 360 ? goal : 0) > 180 ? found - 360 : found;
}

float NoOffset(Channel channel) { return IsScale(channel) ? 1 : 0; }

float WithOffset(Channel channel, float value, float offset) {
  if (channel == Channel::UnsignedScaleX || IsScale(channel)) return value * offset;
  return value + offset;
}

WW_COMPONENT(PoseOffsets);

void PoseOffsets::Set(const void* holder, Channel channel, float offset) {
  Lane& lane = LaneOf(channel);
  // The first offset finds the object at rest, so what it shows now is the rest.
  if (lane.offsets.empty()) lane.rest = lane.home = lane.shown = ReadShown(object(), channel);
  auto held = std::ranges::find(lane.offsets, holder, &std::pair<const void*, float>::first);
  if (held == lane.offsets.end()) held = lane.offsets.emplace(held, holder, 0);
  held->second = offset;
  SetRest(channel, Rest(channel));
}

void PoseOffsets::Release(const void* holder, Channel channel, bool isKept) {
  Lane& lane = LaneOf(channel);
  const auto held = std::ranges::find(lane.offsets, holder, &std::pair<const void*, float>::first);
  if (held == lane.offsets.end()) return;
  // With a rest of 100 and an offset of 20, keeping it makes the rest 120 and dropping it leaves
  // 100. The offset is erased before SetRest, which would otherwise apply it again.
  const float rest = WithOffset(channel, Rest(channel), isKept ? held->second : NoOffset(channel));
  lane.offsets.erase(held);
  SetRest(channel, rest);
}

bool PoseOffsets::Has(Channel channel) const {
  // Channels past the five lanes are answered with false here; LaneOf indexes without such a test,
  // so ask this first.
  const auto index = static_cast<size_t>(channel);
  return index < lanes_.size() && !lanes_[index].offsets.empty();
}

// What others changed moves the resting pose by as much, unless they put the object back home.
float PoseOffsets::Rest(Channel channel) {
  Lane& lane = LaneOf(channel);
  const float shown = ReadShown(object(), channel);
  if (shown == lane.shown) return lane.rest;
  if (shown == lane.home || lane.shown == lane.rest) {
    lane.rest = shown;
  } else if (IsScale(channel)) {
    // A scale keeps the ratio: with a rest of 1 shown as 2, a found 3 makes the rest 1.5. A shown
    // 0 has no ratio, so the found value is taken.
    lane.rest = lane.shown == 0 ? shown : lane.rest * (shown / lane.shown);
  } else {
    // With a rest of 100 shown as 120, a found 130 makes the rest 110.
    lane.rest += shown - lane.shown;
  }
  lane.shown = shown;
  return lane.rest;
}

void PoseOffsets::SetRest(Channel channel, float value) {
  Lane& lane = LaneOf(channel);
  lane.rest = value;
  for (const auto& [holder, offset] : lane.offsets) value = WithOffset(channel, value, offset);
  WriteShown(object(), channel, value);
  // Read back and not copied from `value`, since a turn of -10 reads as 350 and Rest would take
  // the difference for someone else's change.
  lane.shown = ReadShown(object(), channel);
}

}  // namespace ww
