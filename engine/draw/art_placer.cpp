#include "engine/draw/art_placer.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry.h"

namespace ww {
namespace {

constexpr int kFramesToRest = 10;
// What a graphic showed is kept for this long after it went out of sight, to stand in when it
// comes back at another size, as what a zoom had pushed off the screen does.
constexpr int kFramesToForget = 10 * 60;
// In pixels a frame. At this speed the eye cannot tell whole pixels from the true places.
constexpr float kDashingSpeed = 1.5f;
// Below this length in pixels, a shift to whole pixels would spoil a picture, such as an eye.
constexpr float kTiny = 24;
// In pixels. What is seen edge on cannot be sampled, and would not show.
constexpr float kThinnest = 0.02f;
// Up to this many pixels, a filtered picture is made larger than it shows, to stay sharp.
constexpr float kSmall = 400 * 400;
constexpr int kLongestBitmap = 4000;
constexpr int kWindowGrid = 256;
// A graphic whose object is drawn this much larger than the screen's own units is magnified.
constexpr float kMagnified = 1.25f;
// In pixels, round the part of a magnified picture that shows, so that a view that creeps or
// wobbles finds it made. A part of this share of the whole or more is made whole.
constexpr float kShownMargin = 48;
constexpr float kMostShownShare = 0.7f;
constexpr size_t kMagnifiedPartsAtOnce = 2;

// Densities come in steps of the root of two, and the last is kept for as long as it will do.
Vec2 SteppedDensity(Vec2 needed, Vec2 last, bool isSmall) {
  const float most = std::max(needed.x, needed.y);
  if (most < 1.3f * std::min(needed.x, needed.y)) needed = Vec2(most);
  const Vec2 wanted = needed * (isSmall ? 1.15f : 0.9f), fit = last / wanted;
  if (std::min(fit.x, fit.y) > 0.85f && std::max(fit.x, fit.y) < 1.6f) return last;
  const auto step = [](float density) { return std::exp2(std::ceil(2 * std::log2(density)) / 2); };
  return {step(wanted.x), step(wanted.y)};
}

Affine OnWholePixels(const Affine& placement, Vec2 pixels) {
  const Vec2 direction = glm::sign(Vec2(placement.x.x, placement.y.y));
  const Vec2 corner = placement * (pixels / 2.0f) - direction * pixels / 2.0f;
  return {{direction.x, 0}, {0, direction.y}, glm::floor(corner + 0.49f)};
}

}  // namespace

bool IsUpright(const Affine& map) {
  constexpr float kSlant = 1e-5f;
  return std::abs(map.x.y) <= kSlant * std::abs(map.x.x) &&
         std::abs(map.y.x) <= kSlant * std::abs(map.y.y);
}

void ArtPlacer::Begin(const PixelRect& screen, long long frame) {
  if (screen != screen_ || frame - frame_ >= kFramesToRest) tracks_.clear();
  screen_ = screen;
  lastFrame_ = frame_;
  frame_ = frame;
}

void ArtPlacer::End() {
  std::erase_if(tracks_, [&](const auto& entry) {
    return !entry.second.graphic || frame_ - entry.second.seen > kFramesToForget;
  });
  cache_.MakeOrdered();
  cache_.Trim();
}

ArtPlacer::Track& ArtPlacer::Follow(const Graphic& graphic, const Affine& pose) {
  Track& track = tracks_[&graphic];
  if (!track.graphic) {
    track = {&graphic, pose};
  } else if (track.seen != lastFrame_) {
    Forget(track, pose);
  }
  const bool hasSettled = frame_ - track.moved >= kFramesToRest;
  if (pose.x != track.pose.x || pose.y != track.pose.y) {
    track.motion = Motion::Warping;
    track.moved = frame_;
  } else if (pose.origin != track.pose.origin && (track.motion != Motion::Warping || hasSettled)) {
    const bool isFast =
        glm::distance(pose.origin, track.pose.origin) >= kDashingSpeed * (frame_ - track.seen);
    track.motion = isFast ? Motion::Dashing : Motion::Gliding;
    track.moved = frame_;
  } else if (hasSettled) {
    track.motion = Motion::Resting;
  }
  track.pose = pose;
  track.seen = frame_;
  return track;
}

void ArtPlacer::Forget(Track& track, const Affine& pose) {
  Track fresh{track.graphic, pose};
  fresh.shownArt = std::move(track.shownArt);
  fresh.shown = std::move(track.shown);
  track = std::move(fresh);
}

bool ArtPlacer::IsWhole(glm::ivec2 pixels) const {
  return std::max(pixels.x, pixels.y) <= kLongestBitmap &&
         pixels.x * pixels.y <= std::max<int>(2.5f * screen_.width * screen_.height, 4 * kSmall);
}

// Of something much larger than the screen, only the part around what shows is made.
PixelRect ArtPlacer::ChooseWindow(glm::ivec2 pixels, const Affine& placement,
                                  const PixelRect& shown) const {
  const PixelRect whole{0, 0, pixels.x, pixels.y};
  if (IsWhole(pixels)) return whole;
  const Rect needed = placement.Inverse().Bounds(ToRect(shown));
  const float grid = kWindowGrid;
  const Vec2 corner = glm::floor((needed.min - 2.0f) / grid) * grid;
  return Intersect(
      whole, Enclose({corner, corner + glm::ceil((needed.size() + 4.0f) / grid + 1.0f) * grid}));
}

bool ArtPlacer::IsMagnified(float objectDensity) const {
  return objectDensity > kMagnified * screen_.width / kScreenSize.x;
}

PixelRect ArtPlacer::ChooseShownWindow(const Track& track, const Art& art, const Affine& placement,
                                       const PixelRect& shown) {
  const PixelRect whole{0, 0, art.pixels.x, art.pixels.y};
  const Rect needed = placement.Inverse().Bounds(ToRect(shown));
  const PixelRect inner = Intersect(whole, Enclose({needed.min - 2.0f, needed.max + 2.0f}));
  if (IsEmpty(inner)) return inner;
  const Art& last = track.shownArt;
  if (!track.shown.expired() && last.sprite == art.sprite && last.rect == art.rect &&
      last.pixels == art.pixels && Intersect(last.window, inner) == inner) {
    return last.window;
  }
  const PixelRect window =
      Intersect(whole, Enclose({needed.min - kShownMargin, needed.max + kShownMargin}));
  const float share = static_cast<float>(window.width) * window.height /
                      (static_cast<float>(whole.width) * whole.height);
  return share >= kMostShownShare ? whole : window;
}

// The last bitmap, filtered to where the new one will be, if it covers as much of the screen.
bool ArtPlacer::PlaceStandIn(const Track& track, const Affine& toPixels, DrawItem& item) const {
  const Art& art = track.shownArt;
  const Vec2 step = art.rect.size() / Vec2(art.pixels);
  const Affine placement =
      toPixels * Affine{{step.x, 0}, {0, -step.y}, {art.rect.min.x, art.rect.max.y}};
  const Rect window = ToRect(art.window);
  const PixelRect covered = Enclose(placement.Bounds({window.min - 0.5f, window.max + 0.5f}));
  const PixelRect needed = Intersect(item.bounds, Enclose(toPixels.Bounds(art.rect)));
  if (Intersect(needed, covered) != needed) return false;
  item.placement = placement * Affine{.origin = window.min};
  item.bounds = Intersect(item.bounds, covered);
  item.bitmap = track.shown.lock();
  return item.bitmap != nullptr;
}

std::optional<ArtPlacer::Sizing> ArtPlacer::Size(Track& track, Art& art, const Affine& toPixels) {
  const Vec2 needed(glm::length(toPixels.x), glm::length(toPixels.y));
  const Vec2 shown = art.rect.size() * needed;
  const float thickness = std::abs(toPixels.determinant()) * art.rect.size().x * art.rect.size().y /
                          std::max(shown.x, shown.y);
  if (!(thickness >= kThinnest)) return std::nullopt;
  const bool isSmall = shown.x * shown.y <= kSmall;
  const bool isTrueSize = IsUpright(toPixels) && track.motion != Motion::Warping &&
                          (art.text || std::max(shown.x, shown.y) >= kTiny);
  const bool isResting = track.motion == Motion::Resting;
  track.density = isTrueSize || (isResting && !isSmall)
                      ? needed
                      : SteppedDensity(needed, isResting ? Vec2(0) : track.density, isSmall);
  if (art.text) {
    // The letters then keep their places on the pixels while more are typed.
    art.rect = {glm::floor(art.rect.min * track.density) / track.density,
                glm::ceil(art.rect.max * track.density) / track.density};
  }
  // Rounded up, so that no gap opens between pictures that meet.
  art.pixels = glm::clamp(glm::ceil(art.rect.size() * track.density - 0.01f), 1.0f, 1e7f);
  return Sizing{isSmall, isTrueSize};
}

void ArtPlacer::Foresee(Art art, const Affine& toPixels, float objectDensity) {
  // What is small is made sooner than it would be looked for.
  constexpr int kForeseenPixels = 128 * 128;
  if (!isMakingAside_ || art.text || art.slice != Slice{} || IsMagnified(objectDensity)) return;
  // As a graphic that has just come into sight.
  Track track{.pose = toPixels};
  if (!Size(track, art, toPixels) || art.pixels.x * art.pixels.y < kForeseenPixels ||
      !IsWhole(art.pixels)) {
    return;
  }
  art.window = {0, 0, art.pixels.x, art.pixels.y};
  cache_.OrderAside(art);
}

bool ArtPlacer::Place(const Graphic& graphic, Art art, const Affine& toPixels, DrawItem& item,
                      const CoverGrid& covered, float objectDensity) {
  Track& track = Follow(graphic, toPixels);
  const PixelRect bounds = item.bounds;
  const auto sizing = Size(track, art, toPixels);
  if (!sizing) return false;
  const auto [isSmall, isTrueSize] = *sizing;
  const Vec2 pixels = art.pixels;

  const Vec2 step = art.rect.size() / pixels;
  Affine placement = toPixels * Affine{{step.x, 0}, {0, -step.y}, {art.rect.min.x, art.rect.max.y}};
  const bool isSnapped = isTrueSize && (track.motion != Motion::Gliding || !isSmall);
  if (isSnapped) placement = OnWholePixels(placement, pixels);

  const bool isMagnified = IsMagnified(objectDensity) && !art.text && art.slice == Slice{};
  art.window = isMagnified ? ChooseShownWindow(track, art, placement, item.bounds)
                           : ChooseWindow(art.pixels, placement, item.bounds);
  const Rect window = ToRect(art.window);
  const float blur = isSnapped ? 0 : 0.5f;
  item.bounds =
      Intersect(item.bounds, Enclose(placement.Bounds({window.min - blur, window.max + blur})));
  if (IsEmpty(art.window) || IsEmpty(item.bounds) || covered.Hides(item.bounds)) return false;
  item.placement = placement * Affine{.origin = window.min};
  const Art& last = track.shownArt;
  DrawItem standIn = item;
  standIn.bounds = bounds;
  const bool hasStandIn = isMakingAside_ && !track.shown.expired() && !art.text &&
                          art.slice == Slice{} && last.sprite == art.sprite &&
                          last.rect == art.rect && PlaceStandIn(track, toPixels, standIn);
  // A graphic has one picture made aside at a time: while a zoom or a pan goes on, each frame
  // would otherwise begin another, and all of them would be held at once.
  // Of a magnified view, whose parts are each about a screen, a few are made at a time.
  std::erase_if(magnifiedAside_, [&](const Art& making) { return !cache_.IsMakingAside(making); });
  const bool isMagnifiedBusy = magnifiedAside_.size() >= kMagnifiedPartsAtOnce &&
                               std::ranges::find(magnifiedAside_, art) == magnifiedAside_.end();
  const bool waits = hasStandIn && ((track.makingAside && *track.makingAside != art &&
                                     cache_.IsMakingAside(*track.makingAside)) ||
                                    (isMagnified && isMagnifiedBusy));
  item.bitmap = waits        ? nullptr
                : hasStandIn ? cache_.OrderAside(art, isMagnified)
                             : cache_.Order(art, isMagnified);
  if (!item.bitmap) {
    if (!waits) track.makingAside = art;
    if (!waits && isMagnified && std::ranges::find(magnifiedAside_, art) == magnifiedAside_.end()) {
      magnifiedAside_.push_back(art);
    }
    item = std::move(standIn);
    return !IsEmpty(item.bounds);
  }
  track.makingAside.reset();
  track.shownArt = art;
  track.shown = item.bitmap;
  return true;
}

}  // namespace ww
