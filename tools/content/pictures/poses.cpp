/*
 * Draws an object's tree of images as a single SVG. FlattenPose makes a copy, lets the engine run
 * one step and hands the copy to a Flattener. That walks from parent to children, carrying the
 * frame and the opacity down, and appends a group for each visible image to content_. Later groups
 * cover earlier ones, so the order of the walk is the order of drawing.
 */
#include "tools/content/pictures/poses.h"

#include <fmt/format.h>

#include <cmath>
#include <regex>

#include "engine/engine.h"
#include "engine/ui/image.h"

namespace ww {
namespace {

// Clamps first, so that each part fits two digits: (1, 0.5, 0) becomes "#FF8000". Alpha is left
// out, and AddImage writes it as the group's opacity.
std::string Hex(const Color& color) {
  const auto byte = [](float share) { return std::lround(Clamp01(share) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

// Multiplies every "#RGB" and "#RRGGBB" attribute.
std::string Tinted(const std::string& svg, const Color& tint) {
  if (tint.WithAlpha(1) == Color()) return svg;
  const std::regex hex("\"#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{3})\"");
  std::string result, rest = svg;
  for (std::smatch match; std::regex_search(rest, match, hex); rest = match.suffix()) {
    std::string digits;
    // Doubles the digits of a short colour, so "F80" is read as "FF8800".
    for (const char digit : match.str(1)) digits.append(6 / match.length(1), digit);
    const Color own = Color::Rgb(std::stoul(digits, nullptr, 16));
    // A tint of (1, 0.5, 0) turns "#808080" into "#804000".
    result += fmt::format("{}\"{}\"", match.prefix().str(),
                          Hex({own.r * tint.r, own.g * tint.g, own.b * tint.b}));
  }
  return result + rest;
}

void Prefix(std::string& svg, std::string_view mark, const std::string& prefix) {
  // The search goes on from the inserted prefix, so a prefix that held the mark would never let it
  // end.
  for (size_t at = 0; (at = svg.find(mark, at)) != svg.npos;) svg.insert(at += mark.size(), prefix);
}

// Gathers a tree's images, back to front.
class Flattener {
 public:
  std::string Flatten(const Object& root) {
    const Rect rect = root.transform().rect();
    // Moves the top left corner to 0, 0 and turns y downwards. With a rectangle from -50 to 50
    // both ways, the point (-50, 50) lands on (0, 0).
    Add(root, {Affine{{1, 0}, {0, -1}, {-rect.min.x, rect.max.y}}, rect}, 1);
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {} {}\">\n{}</svg>\n",
        rect.size().x, rect.size().y, content_);
  }

 private:
  void Add(const Object& object, const Transform::Frame& frame, float alpha) {
    // A group's alpha also reaches the children, while an image's own alpha, multiplied in below,
    // fades that image alone.
    if (const auto* group = object.First<CanvasGroup>()) alpha *= group->alpha;
    if (const auto* graphic = object.First<Graphic>(); graphic && graphic->IsEnabled()) {
      const auto* image = object.First<Image>();
      // This comes before the test for alpha, so even an invisible text fails.
      if (!image || image->slice != Slice() || image->fillAmount < 1 || object.First<Mask>()) {
        throw Error("{}: a pose holds no text, mask, slice or fill", object.Path());
      }
      AddImage(*image, frame, alpha * image->color.a);
    }
    for (const auto& child : object.children()) {
      if (child->IsActive()) Add(*child, child->transform().FrameIn(frame), alpha);
    }
  }

  void AddImage(const Image& image, const Transform::Frame& frame, float alpha) {
    if (alpha <= 0) return;
    Vec2 size = frame.rect.size();
    // From an SVG's space, which runs down from the top left.
    Affine place{{1, 0}, {0, -1}, {frame.rect.min.x, frame.rect.max.y}};
    std::string drawing;
    if (image.sprite) {
      const glm::ivec2 own(glm::ceil(image.sprite.size()));
      Vec2 scale = size / Vec2(own);
      if (image.preserveAspect) scale = Vec2(std::min(scale.x, scale.y));
      // Centres the drawing in what the aspect leaves over. A 50 by 50 sprite in a 100 by 50
      // rectangle has scale 1 and moves 25 to the right.
      place = place * Affine{{scale.x, 0}, {0, scale.y}, (size - scale * Vec2(own)) / 2.0f};
      // Inside must run before Tinted: its prefix keeps a link such as href="#abc" from being
      // taken for a colour.
      drawing = Tinted(Inside(image.sprite.Document(own, {Vec2(0), Vec2(1)})), image.color);
    } else {
      // A radius stops at half the shorter side: 15 becomes 10 in a 40 by 20 rectangle.
      const Vec2 corner = image.shape == ImageShape::Oval
                              ? size / 2.0f
                              : Vec2(std::min({image.radius, size.x / 2, size.y / 2}));
      drawing = fmt::format(R"(<rect width="{}" height="{}" rx="{}" ry="{}" fill="{}"/>)", size.x,
                            size.y, corner.x, corner.y, Hex(image.color));
    }
    const Affine m = frame.toWorld * place;
    content_ += fmt::format(
        "<g transform=\"matrix({:f} {:f} {:f} {:f} {:f} {:f})\" opacity=\"{:f}\">{}</g>\n", m.x.x,
        m.x.y, m.y.x, m.y.y, m.origin.x, m.origin.y, alpha, drawing);
  }

  // A document's content, with ids that no other part has.
  std::string Inside(const std::string& document) {
    // The first '>' must close the root tag, so nothing such as an XML declaration may stand
    // before it.
    const size_t start = document.find('>') + 1;
    std::string content = document.substr(start, document.rfind("</svg") - start);
    const std::string prefix = fmt::format("p{}-", ++parts_);
    for (const char* mark : {" id=\"", "url(#", "href=\"#"}) Prefix(content, mark, prefix);
    return content;
  }

  std::string content_;
  int parts_ = 0;
};

}  // namespace

std::string FlattenPose(const Object& original) {
  const Ref<Object> object = Instantiate(original);
  Engine::Current().Step();
  object->Destroy();
  return Flattener().Flatten(*object);
}

}  // namespace ww
