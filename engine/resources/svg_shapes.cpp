/*
 * Reads just enough SVG to tell where each plain shape may draw, so that a caller can cut out
 * those it does not need. FindSvgShapes walks the tags with ReadSvgTag, keeps a stack of
 * transforms, and asks ShapeBox for a box that is rather too large than too small. StrokeReach and
 * Stretch bound what a stroke adds. What cannot be read is not guessed: a single shape is left out
 * of the result, and a broken structure empties it, so the caller keeps the text as it is.
 */
#include "engine/resources/svg_shapes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace ww {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ','; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads numbers as the rasteriser does: "1.5.5" is two and "-1-2" too.
class Numbers {
 public:
  explicit Numbers(std::string_view text) : text_(text) {}

  bool AtEnd() {
    SkipSpaces();
    return at_ >= text_.size();
  }
  char Peek() {
    SkipSpaces();
    return at_ < text_.size() ? text_[at_] : '\0';
  }
  // Neither skips spaces nor checks the end, so it must follow a Peek that found a character.
  char Take() { return text_[at_++]; }

  std::optional<float> Next() {
    SkipSpaces();
    const size_t start = at_;
    if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
    const size_t digits = at_;
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
    }
    if (at_ == digits || (at_ == digits + 1 && text_[digits] == '.')) return std::nullopt;
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      size_t exponent = at_ + 1;
      if (exponent < text_.size() && (text_[exponent] == '+' || text_[exponent] == '-')) {
        ++exponent;
      }
      // The e belongs to the number only if digits follow: 1e2 is 100, but 2em gives 2 and leaves
      // em unread.
      if (exponent < text_.size() && IsDigit(text_[exponent])) {
        at_ = exponent;
        while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
      }
    }
    // from_chars takes a minus but no plus.
    const size_t from = start + (text_[start] == '+');
    double value = 0;
    const auto [end, error] = std::from_chars(text_.data() + from, text_.data() + at_, value);
    if (error != std::errc() || end != text_.data() + at_ || !std::isfinite(value)) {
      return std::nullopt;
    }
    return static_cast<float>(value);
  }

 private:
  void SkipSpaces() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
  }

  std::string_view text_;
  size_t at_ = 0;
};

std::optional<Affine> ReadTransform(std::string_view text) {
  Affine whole;
  Numbers reader(text);
  while (!reader.AtEnd()) {
    std::string name;
    while (IsLetter(reader.Peek())) name += reader.Take();
    if (reader.Peek() != '(') return std::nullopt;
    reader.Take();
    std::vector<float> values;
    while (reader.Peek() != ')') {
      const std::optional<float> value = reader.Next();
      // Six is the most that a transform takes, for matrix. Next also fails at the end of the
      // text, so a missing bracket cannot keep the loop running.
      if (!value || values.size() == 6) return std::nullopt;
      values.push_back(*value);
    }
    reader.Take();
    const size_t count = values.size();
    Affine step;
    if (name == "matrix" && count == 6) {
      step = {{values[0], values[1]}, {values[2], values[3]}, {values[4], values[5]}};
    } else if (name == "translate" && (count == 1 || count == 2)) {
      step.origin = {values[0], count == 2 ? values[1] : 0};
    } else if (name == "scale" && (count == 1 || count == 2)) {
      step.x = {values[0], 0};
      step.y = {0, count == 2 ? values[1] : values[0]};
    } else if (name == "rotate" && (count == 1 || count == 3)) {
      const float turn = values[0] * kRadiansPerDegree, c = std::cos(turn), s = std::sin(turn);
      const Vec2 centre = count == 3 ? Vec2(values[1], values[2]) : Vec2(0);
      step = {{c, s}, {-s, c}, centre};
      // Moves the centre to the origin, turns, and moves back: rotate(90 10 0) leaves (10, 0)
      // where it is.
      step = step * Affine{.origin = -centre};
    } else if (name == "skewX" && count == 1) {
      step.y = {std::tan(values[0] * kRadiansPerDegree), 1};
    } else if (name == "skewY" && count == 1) {
      step.x = {1, std::tan(values[0] * kRadiansPerDegree)};
    } else {
      return std::nullopt;
    }
    // The last step in the text acts first: translate(10) scale(2) takes x = 1 to 2 and then to
    // 12.
    whole = whole * step;
  }
  return whole;
}

// Gathers the box of points given in an element's own units.
class Box {
 public:
  explicit Box(const Affine& toPicture) : toPicture_(toPicture) {}

  void Add(Vec2 point) {
    const Vec2 p = toPicture_ * point;
    box_.min = isEmpty_ ? p : glm::min(box_.min, p);
    box_.max = isEmpty_ ? p : glm::max(box_.max, p);
    isEmpty_ = false;
  }
  void Add(Vec2 min, Vec2 max) {
    // All four corners, as after a turn or skew any of them may lie furthest out.
    for (const Vec2 corner : {min, max, Vec2(min.x, max.y), Vec2(max.x, min.y)}) Add(corner);
  }
  std::optional<Rect> box() const { return isEmpty_ ? std::nullopt : std::optional(box_); }

 private:
  Affine toPicture_;
  Rect box_;
  bool isEmpty_ = true;
};

// An arc lies within its ellipse, whose centre is no further from either end than the larger of
// its radii, once they are grown to reach, and the curves that stand for it bulge a little more.
void AddArc(Box& box, Vec2 from, Vec2 to, Vec2 radii, float turn) {
  radii = glm::abs(radii);
  box.Add(to);
  if (radii.x == 0 || radii.y == 0) return;
  const float c = std::cos(turn * kRadiansPerDegree), s = std::sin(turn * kRadiansPerDegree);
  const Vec2 half = (from - to) * 0.5f;
  const Vec2 turned{c * half.x + s * half.y, -s * half.x + c * half.y};
  const float reach =
      turned.x * turned.x / (radii.x * radii.x) + turned.y * turned.y / (radii.y * radii.y);
  // Radii too small to span the ends are grown until they do: radii of 1 with ends 4 apart give
  // reach 4, and so radii of 2.
  if (reach > 1) radii *= std::sqrt(reach);
  // The far side of the ellipse is at most two radii from an end; the remaining half covers the
  // bulge.
  const Vec2 around(2.5f * std::max(radii.x, radii.y));
  box.Add(from - around, from + around);
  box.Add(to - around, to + around);
}

bool AddPath(Box& box, std::string_view path) {
  constexpr std::string_view kCommands = "MLHVCSQTAZ";
  // How many numbers each command of kCommands takes, in the same order. The largest, 7, is the
  // size of a.
  constexpr int kArguments[] = {2, 2, 1, 1, 6, 4, 4, 2, 7, 0};
  Numbers reader(path);
  Vec2 current{0}, start{0}, control{0};
  char command = 0, last = 0;
  while (!reader.AtEnd()) {
    const char next = reader.Peek();
    // Numbers without a letter repeat the last command, but they may not open a path or follow Z.
    if (IsLetter(next)) {
      command = reader.Take();
    } else if (!command || command == 'Z' || command == 'z') {
      return false;
    }
    const bool isRelative = command >= 'a';
    const char upper = static_cast<char>(isRelative ? command - 32 : command);
    const size_t kind = kCommands.find(upper);
    if (kind == kNowhere) return false;
    float a[7];
    for (int i = 0; i < kArguments[kind]; ++i) {
      const std::optional<float> value = reader.Next();
      if (!value) return false;
      a[i] = *value;
    }
    const Vec2 base = isRelative ? current : Vec2(0);
    const auto point = [&](int i) { return base + Vec2(a[i], a[i + 1]); };
    // A smooth curve's first control mirrors the last one of the curve before, if it was one.
    const bool followsCurve = (upper == 'S' && (last == 'C' || last == 'S')) ||
                              (upper == 'T' && (last == 'Q' || last == 'T'));
    // With current (10, 0) and control (8, 4) the mirrored point is (12, -4).
    const Vec2 mirrored = followsCurve ? current * 2.0f - control : current;
    switch (upper) {
      case 'M':
        start = current = point(0);
        box.Add(current);
        // Further pairs after a move are lines, so M0 0 10 10 draws one.
        command = isRelative ? 'l' : 'L';
        break;
      case 'L':
        box.Add(current = point(0));
        break;
      case 'H':
        box.Add(current = {a[0] + (isRelative ? current.x : 0), current.y});
        break;
      case 'V':
        box.Add(current = {current.x, a[0] + (isRelative ? current.y : 0)});
        break;
      case 'C':
        // A curve stays within the hull of its end and control points, so adding those bounds it
        // without following it.
        box.Add(point(0));
        box.Add(control = point(2));
        box.Add(current = point(4));
        break;
      case 'S':
        box.Add(mirrored);
        box.Add(control = point(0));
        box.Add(current = point(2));
        break;
      case 'Q':
        box.Add(control = point(0));
        box.Add(current = point(2));
        break;
      case 'T':
        // Kept even though the text does not state it, because a following T mirrors it in turn.
        box.Add(control = mirrored);
        box.Add(current = point(0));
        break;
      case 'A': {
        // Flags may be written without spaces, and 0110 would then be read as the number 110. Such
        // a path is refused rather than misplaced.
        if ((a[3] != 0 && a[3] != 1) || (a[4] != 0 && a[4] != 1)) return false;
        const Vec2 to = point(5);
        AddArc(box, current, to, {a[0], a[1]}, a[2]);
        current = to;
        break;
      }
      case 'Z':
        // A relative command after Z counts from the start of the closed part.
        current = start;
        break;
    }
    last = upper;
  }
  return true;
}

std::optional<Rect> ShapeBox(const SvgTag& tag, const Affine& toPicture) {
  // A missing attribute reads as an empty text and so as 0.
  const auto length = [&](std::string_view key) { return ReadSvgLength(tag[key]); };
  Box box(toPicture);
  if (tag.name == "path") {
    if (!AddPath(box, tag["d"])) return std::nullopt;
  } else if (tag.name == "rect") {
    const auto x = length("x"), y = length("y"), width = length("width"), height = length("height");
    if (!x || !y || !width || !height) return std::nullopt;
    box.Add(Vec2(*x, *y), Vec2(*x + *width, *y + *height));
  } else if (tag.name == "circle" || tag.name == "ellipse") {
    const auto x = length("cx"), y = length("cy");
    const bool isCircle = tag.name == "circle";
    const auto rx = length(isCircle ? "r" : "rx"), ry = length(isCircle ? "r" : "ry");
    if (!x || !y || !rx || !ry) return std::nullopt;
    // A fifth more than the radii, so r = 10 reaches 12, which leaves room for curves that bulge a
    // little beyond the ellipse.
    const Vec2 reach = glm::abs(Vec2(*rx, *ry)) * 1.2f;
    box.Add(Vec2(*x, *y) - reach, Vec2(*x, *y) + reach);
  } else {
    return std::nullopt;
  }
  return box.box();
}

// The widest a stroke can reach beyond its line: half its width, times the miter limit, which is
// more than a square cap reaches. None when a width or limit is not a plain number.
std::optional<float> StrokeReach(std::string_view svg) {
  // The values SVG uses when none is stated. They also serve as the least, so a picture with
  // narrower strokes still counts 1 / 2 * 4 = 2.
  float width = 1, limit = 4;
  for (const auto& [key, largest] : {std::pair<std::string_view, float*>{"stroke-width", &width},
                                     {"stroke-miterlimit", &limit}}) {
    // Searches the whole text and keeps the largest value, without asking which shape it belongs
    // to, so the result holds for each of them.
    for (size_t at = svg.find(key); at != kNowhere; at = svg.find(key, at + 1)) {
      size_t i = at + key.size();
      while (i < svg.size() && IsSpace(svg[i])) ++i;
      if (i >= svg.size() || (svg[i] != '=' && svg[i] != ':')) return std::nullopt;
      const bool isAttribute = svg[i] == '=';
      ++i;
      while (i < svg.size() && IsSpace(svg[i])) ++i;
      if (isAttribute) {
        if (i >= svg.size() || (svg[i] != '"' && svg[i] != '\'')) return std::nullopt;
        const size_t close = svg.find(svg[i], i + 1);
        if (close == kNowhere) return std::nullopt;
        const std::optional<float> value = ReadSvgLength(svg.substr(i + 1, close - i - 1));
        if (!value) return std::nullopt;
        *largest = std::max(*largest, std::abs(*value));
      } else {
        const size_t close = svg.find_first_of(";\"'", i);
        const std::optional<float> value = ReadSvgLength(svg.substr(i, close - i));
        if (!value) return std::nullopt;
        *largest = std::max(*largest, std::abs(*value));
      }
    }
  }
  return width / 2 * limit;
}

// Bounds how much a plane can stretch any length.
float Stretch(const Affine& affine) {
  // The root of the summed squares is at least the true stretch: scale(3, 4) gives 5, though no
  // length grows more than fourfold.
  return std::sqrt(glm::dot(affine.x, affine.x) + glm::dot(affine.y, affine.y));
}

}  // namespace

std::string_view SvgTag::operator[](std::string_view key) const {
  for (const auto& [name, value] : attributes) {
    if (name == key) return value;
  }
  // Looks the same as an empty attribute; Has tells them apart.
  return {};
}

bool SvgTag::Has(std::string_view key) const {
  return std::ranges::any_of(attributes, [&](const auto& a) { return a.first == key; });
}

// at is the place of the opening bracket. Returns early on a malformed tag and leaves end unset,
// which SplitSvg and FindSvgShapes check before they use it.
SvgTag ReadSvgTag(std::string_view text, size_t at) {
  SvgTag tag;
  size_t i = at + 1;
  while (i < text.size() && !IsSpace(text[i]) && text[i] != '>' && text[i] != '/') ++i;
  tag.name = text.substr(at + 1, i - at - 1);
  while (i < text.size()) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i >= text.size()) break;
    if (text[i] == '>') {
      tag.end = i + 1;
      return tag;
    }
    if (text[i] == '/') {
      if (i + 1 < text.size() && text[i + 1] == '>') {
        tag.isClosed = true;
        tag.end = i + 2;
      }
      return tag;
    }
    const size_t key = i;
    while (i < text.size() && text[i] != '=' && !IsSpace(text[i]) && text[i] != '>') ++i;
    const std::string_view name = text.substr(key, i - key);
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i >= text.size() || text[i] != '=') return tag;
    ++i;
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return tag;
    // The value runs to the same kind of quote, so a > or the other quote inside it is part of it.
    const size_t close = text.find(text[i], i + 1);
    if (close == kNowhere) return tag;
    tag.attributes.emplace_back(name, text.substr(i + 1, close - i - 1));
    i = close + 1;
  }
  return tag;
}

std::optional<float> ReadSvgLength(std::string_view text) {
  if (text.empty()) return 0.0f;
  if (text.ends_with("px")) text.remove_suffix(2);
  Numbers numbers(text);
  const std::optional<float> value = numbers.Next();
  // The whole text must be used up: 12px is 12, but 50% and 1 2 give none.
  return value && numbers.AtEnd() ? value : std::nullopt;
}

std::vector<SvgShape> FindSvgShapes(std::string_view svg, std::string_view content) {
  const std::optional<float> strokeReach = StrokeReach(svg);
  // Without a bound for strokes no box would tell how far a shape reaches.
  if (!strokeReach) return {};
  struct Level {
    Affine toPicture;
    bool isKnown;  // Only groups are: what is inside others may be painted elsewhere, or not.
  };
  // The lowest level stands for the content itself. A closing tag that finds just this one has no
  // opening tag.
  std::vector<Level> levels{{Affine{}, true}};
  std::vector<SvgShape> shapes;
  for (size_t at = content.find('<'); at != kNowhere; at = content.find('<', at)) {
    if (content.substr(at).starts_with("<!--")) {
      const size_t end = content.find("-->", at);
      if (end == kNowhere) return {};
      at = end + 3;
      continue;
    }
    if (content.substr(at).starts_with("</")) {
      const size_t end = content.find('>', at);
      if (end == kNowhere || levels.size() < 2) return {};
      levels.pop_back();
      at = end + 1;
      continue;
    }
    const SvgTag tag = ReadSvgTag(content, at);
    // Also gives up at markup such as CDATA, since its name does not start with a letter.
    if (tag.end == kNowhere || tag.name.empty() || !IsLetter(tag.name[0])) return {};
    // Refers into levels, so it may not be used after the push_back below.
    const Level& outer = levels.back();
    std::optional<Affine> toPicture = outer.toPicture;
    if (tag.Has("transform")) {
      const std::optional<Affine> own = ReadTransform(tag["transform"]);
      // An unreadable transform makes everything inside unknown too.
      toPicture = own ? std::optional(outer.toPicture * *own) : std::nullopt;
    }
    const bool isKnown = outer.isKnown && toPicture;
    const bool isShape =
        tag.name == "path" || tag.name == "rect" || tag.name == "circle" || tag.name == "ellipse";
    if (!isShape) {
      if (!tag.isClosed)
        levels.push_back({toPicture.value_or(Affine{}), isKnown && tag.name == "g"});
      at = tag.end;
      continue;
    }
    size_t end = tag.end;
    if (!tag.isClosed) {
      // A shape can hold tags such as title. Jumping to its closing tag keeps them off the stack
      // and cuts them with it.
      const size_t close = content.find("</" + std::string(tag.name), tag.end);
      end = close == kNowhere ? kNowhere : content.find('>', close);
      if (end == kNowhere) return {};
      ++end;
    }
    // A shape not listed stays in the picture, which costs time but changes no pixels.
    if (isKnown) {
      if (const std::optional<Rect> box = ShapeBox(tag, *toPicture)) {
        // Places are offsets into content, rising and without overlap, as Document needs to copy
        // what lies between.
        shapes.push_back({at, end, *box, *strokeReach * Stretch(*toPicture)});
      }
    }
    at = end;
  }
  return shapes;
}

}  // namespace ww
