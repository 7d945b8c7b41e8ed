#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/codec.h"

namespace ww {

// Colours for a picture's `var(--name, default)`. Names that it lacks are ignored.
using Paint = std::map<std::string, Color, std::less<>>;

// A picture, or none. It is cheap to copy and to compare, and holds no pixels.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::nullptr_t) {}

  explicit operator bool() const { return info_ != nullptr; }
  bool operator==(const Sprite&) const = default;
  size_t Hash() const { return std::hash<const Info*>()(info_.get()); }

  // "Sprites/8/Stand" and "Stand". Both are empty for none.
  const std::string& path() const { return info().path; }
  const std::string& name() const { return info().name; }
  // Its own size, in screen units.
  Vec2 size() const { return info().size; }
  const Paint& paint() const { return info().paint; }

  // A painted SVG document of `pixels`, which shows the part of the picture given in shares of its
  // size from the top left. It is made from what was read when the picture was loaded, so it may
  // be made on any thread.
  // Shapes that lie wholly beyond the part are left out of it.
  std::string Document(glm::ivec2 pixels, const Rect& part) const;
  // Whether any document of it has a stroke, which the rasteriser gives one width all round.
  bool HasStrokes() const;

 private:
  friend Sprite LoadSprite(std::string_view path, const Paint& paint);

  struct Info {
    std::string path, name;
    Vec2 size{0};
    Rect viewBox;
    Paint paint;
    std::shared_ptr<const std::string> svg;  // The file, shared by every paint of it.
  };

  const Info& info() const;

  std::shared_ptr<const Info> info_;
};

// The resource `<path>.svg`, or none when it is missing. Throws for a picture without a size.
Sprite LoadSprite(std::string_view path, const Paint& paint = {});

// A path, or `{path: .., paint: {fur: gold}}`.
template <>
struct Codec<Sprite> {
  static Sprite Read(const Data& data, Object&);
};

}  // namespace ww
