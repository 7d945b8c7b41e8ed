/*
 * Holds the plain value types for colours, rectangles and plane maps, with the blending used on
 * them. Lerp needs only +, - and * by a float from its type, which Color supplies. An Affine
 * carries points, directions and whole rectangles, and maps chain by multiplication.
 */
#pragma once

#include <algorithm>
#include <numbers>

#include "platform/geometry.h"

namespace ww {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped, and exact at both ends.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  // The sum can miss `to` by a rounding error, so t == 1 is answered apart.
  return t == 1 ? to : from + (to - from) * t;
}

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

// Into [0, 360).
float WrapDegrees(float degrees);

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Rgb(unsigned hex, float alpha = 1) {
    // 0xFF8000 gives r = 1, g = 128 / 255 = 0.502 and b = 0.
    return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
  }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  // Nothing is clamped, as a difference inside Lerp may well be negative.
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

struct Rect {
  Vec2 min{0}, max{0};

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // Rects that merely touch do not overlap, though Contains counts the edges as inside.
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

// Maps one plane into another: where its two unit axes and its origin land.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const {
    // `inner` acts first. Its axes are directions, so only its origin is shifted by this map's
    // origin.
    return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
  }
  float determinant() const { return x.x * y.y - x.y * y.x; }
  // A flattened plane has no inverse; that gives the map of everything to zero.
  Affine Inverse() const;
  // The upright box around the mapped rect, which is larger than the shape itself when the map
  // turns it.
  Rect Bounds(const Rect& rect) const;
  bool operator==(const Affine&) const = default;
};

}  // namespace ww
