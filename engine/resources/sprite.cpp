/*
 * Loads SVG pictures and writes painted documents for parts of them. LoadSprite reads a file once,
 * works out its size and keeps one Info for each path and paint in LoadedSprites. Document later
 * paints the kept text, places the wanted part with a matrix and cuts out shapes that
 * FindSvgShapes shows to lie beyond it. It needs no service, just the shared Info.
 */
#include "engine/resources/sprite.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/resources/resources.h"
#include "engine/resources/svg_shapes.h"

namespace ww {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

// Equal pictures share one record, so that comparing them is comparing addresses.
struct LoadedSprites {
  // The key joins path and paint; files has the text by path alone, so that paints of one picture
  // share it.
  std::map<std::string, Sprite> byKey;
  std::map<std::string, std::shared_ptr<const std::string>, std::less<>> files;
};

// A document cut at its root tag.
struct SvgParts {
  SvgTag root;
  std::string_view content;
};

SvgParts SplitSvg(std::string_view svg) {
  SvgParts parts;
  const size_t start = svg.find("<svg");
  if (start == kNowhere) return parts;
  parts.root = ReadSvgTag(svg, start);
  // A root that closes itself has no closing tag after it and leaves content empty. content points
  // into svg, which must outlive it.
  const size_t end = parts.root.end, closing = svg.rfind("</svg");
  if (end != kNowhere && closing != kNowhere && closing >= end) {
    parts.content = svg.substr(end, closing - end);
  }
  return parts;
}

float ParseLength(std::string_view text) { return ReadSvgLength(text).value_or(0); }

std::optional<Rect> ParseViewBox(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::vector<float> numbers;
  for (const std::string& word : Split(text, ' ')) {
    if (!word.empty()) numbers.push_back(ParseLength(word));
  }
  if (numbers.size() != 4) return std::nullopt;
  const Vec2 corner(numbers[0], numbers[1]);
  return Rect{corner, corner + Vec2(numbers[2], numbers[3])};
}

std::string ToCss(const Color& color) {
  const auto byte = [](float share) { return std::lround(Clamp01(share) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

// A default may itself be a variable: var(--paws, var(--fur, #FFB35C)).
std::string ApplyPaint(std::string svg, const Paint& paint) {
  constexpr std::string_view kOpening = "var(--";
  // Goes from the back, so an inner variable is replaced before the one around it, and the next
  // bracket found belongs to the right one: var(--paws, var(--fur, #FFB35C)) without paint becomes
  // var(--paws, #FFB35C), then #FFB35C.
  for (size_t at = svg.rfind(kOpening); at != kNowhere; at = svg.rfind(kOpening, at)) {
    const size_t start = at + kOpening.size(), end = svg.find(')', start);
    if (end == kNowhere) break;
    const std::vector<std::string> words = Split(svg.substr(start, end - start), ',');
    const auto given = words.empty() ? paint.end() : paint.find(Trim(words[0]));
    std::string color(words.size() > 1 ? Trim(words[1]) : "none");
    // A given paint wins over the default. ToCss has no alpha, so a colour is either opaque or, at
    // alpha 0, none.
    if (given != paint.end()) color = given->second.a > 0 ? ToCss(given->second) : "none";
    svg.replace(at, end + 1 - at, color);
  }
  return svg;
}

// What the root passes down to what it holds.
std::string InheritedAttributes(const SvgParts& parts) {
  std::string inherited;
  for (const auto& [name, value] : parts.root.attributes) {
    // Document writes a root of its own, so these would be lost without the group that carries
    // them.
    if (name.starts_with("fill") || name.starts_with("stroke") || name == "opacity") {
      inherited += fmt::format(" {}=\"{}\"", name, value);
    }
  }
  return inherited;
}

}  // namespace

const Sprite::Info& Sprite::info() const {
  static const Info kNone;
  return info_ ? *info_ : kNone;
}

std::string Sprite::Document(glm::ivec2 pixels, const Rect& part) const {
  const std::string svg = ApplyPaint(info_ ? *info_->svg : "", paint());
  const SvgParts parts = SplitSvg(svg);
  const Rect& box = info().viewBox;
  // For a 100 by 100 viewBox at the origin, the lower right quarter drawn at 200 by 200 pixels has
  // scale 4 and shift -200: 50 lands on 0 and 100 on 200.
  const Vec2 scale = Vec2(pixels) / (box.size() * part.size());
  const Vec2 shift = -(box.min + box.size() * part.min) * scale;

  // The rasteriser goes over every row of the picture for each shape, so those that cannot reach
  // a pixel of this part are left out; the pixels are the same.
  constexpr float kFringe = 2;
  const Rect made{Vec2(-kFringe), Vec2(pixels) + kFringe};
  const float stretch = std::max(std::abs(scale.x), std::abs(scale.y));
  std::string content;
  size_t from = 0;
  for (const SvgShape& shape : FindSvgShapes(svg, parts.content)) {
    const Vec2 a = shape.box.min * scale + shift, b = shape.box.max * scale + shift;
    const Vec2 reach(shape.reach * stretch);
    // from stays at the end of the last shape left out, so kept shapes and group tags are copied
    // in one run with the next append.
    if (made.Overlaps({glm::min(a, b) - reach, glm::max(a, b) + reach})) continue;
    content.append(parts.content.substr(from, shape.begin - from));
    from = shape.end;
  }
  content.append(parts.content.substr(from));
  return fmt::format(R"svg(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
                     R"svg(<g transform="matrix({2:f} 0 0 {3:f} {4:f} {5:f})"{6}>{7}</g></svg>)svg",
                     pixels.x, pixels.y, scale.x, scale.y, shift.x, shift.y,
                     InheritedAttributes(parts), content);
}

bool Sprite::HasStrokes() const {
  const std::string svg = ApplyPaint(info_ ? *info_->svg : "", paint());
  const SvgParts parts = SplitSvg(svg);
  return InheritedAttributes(parts).find("stroke") != kNowhere ||
         parts.content.find("stroke") != kNowhere;
}

Sprite LoadSprite(std::string_view path, const Paint& paint) {
  std::string key(path);
  // Paint is a sorted map, so equal paints give equal keys. Alpha is added by itself, as ToCss
  // leaves it out.
  for (const auto& [name, color] : paint)
    key += fmt::format("|{}{}{}", name, ToCss(color), color.a);
  LoadedSprites& sprites = Service<LoadedSprites>();
  auto& loaded = sprites.byKey;
  if (const auto found = loaded.find(key); found != loaded.end()) return found->second;

  auto file = sprites.files.find(path);
  if (file == sprites.files.end()) {
    std::optional<std::string> bytes = Service<Resources>().ReadBytes(path, ".svg");
    // Not remembered, so a later call looks again.
    if (!bytes) return {};
    file = sprites.files
               .emplace(std::string(path), std::make_shared<const std::string>(std::move(*bytes)))
               .first;
  }
  const std::shared_ptr<const std::string>& svg = file->second;
  const SvgParts parts = SplitSvg(*svg);
  const Vec2 stated(ParseLength(parts.root["width"]), ParseLength(parts.root["height"]));
  const Rect box = ParseViewBox(std::string(parts.root["viewBox"])).value_or(Rect{Vec2(0), stated});
  // Negated as a whole, the test also catches a size that is not a number.
  if (!(box.size().x > 0 && box.size().y > 0)) {
    throw Error("the picture {} has neither a viewBox nor a width and height", path);
  }
  Sprite sprite;
  // The stated size wins over the viewBox's when both its sides are positive. Without a slash
  // rfind gives npos, and npos + 1 wraps to 0, so the name is the whole path.
  sprite.info_ = std::make_shared<Sprite::Info>(
      Sprite::Info{std::string(path), std::string(path.substr(path.rfind('/') + 1)),
                   stated.x > 0 && stated.y > 0 ? stated : box.size(), box, paint, svg});
  return loaded[key] = sprite;
}

Sprite Codec<Sprite>::Read(const Data& data, Object&) {
  const std::string path = (data.IsMap() ? data["path"] : data).AsText();
  if (path.empty()) return {};
  Paint paint;
  if (data.IsMap()) {
    for (const auto& [name, color] : data["paint"].AsMap()) paint[name] = ReadColor(color);
  }
  const Sprite sprite = LoadSprite(path, paint);
  if (!sprite) data.Fail("there is no picture {}", path);
  return sprite;
}

}  // namespace ww
