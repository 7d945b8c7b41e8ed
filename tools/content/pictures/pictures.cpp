/*
 * Turns a picture's path into SVG text or a size, and checks SVGs for what the rasteriser cannot
 * take. ReadPicture tries a prop, then an SVG file, then an alias, whose target goes through the
 * same steps. PictureSize asks the pose file first and otherwise measures what ReadPicture
 * returns. Lookups go through Sources, which notes the files that the result depends on. The
 * parsing is plain text search, not a real XML reader.
 */
#include "tools/content/pictures/pictures.h"

#include <algorithm>
#include <sstream>

#include "engine/core/codec.h"
#include "engine/core/text.h"
#include "tools/content/files.h"
#include "tools/content/near_misses.h"
#include "tools/content/pictures/props.h"

namespace ww {
namespace {

// The number of names that ReadPicture tries: seven aliases in a row may still lead to a picture,
// an eighth counts as a circle.
constexpr int kMostAliasSteps = 8;

constexpr std::string_view kUndrawnElements[] = {"text", "filter",  "clipPath", "mask",
                                                 "use",  "pattern", "image"};

// The value between the quotes, or empty if the attribute is absent. The character before the name
// must be a space or a control character, so "width" does not match inside "stroke-width". In
// `<svg width="40">` the name is at 5 and the quote at 11, which gives "40".
std::string_view Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = 0; (at = tag.find(name, at + 1)) != tag.npos;) {
    const size_t quote = at + name.size() + 1;
    if (tag[at - 1] > ' ' || quote >= tag.size() || tag[quote - 1] != '=') continue;
    return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
  }
  return {};
}

// The root's width and height, or else those of its view box.
std::optional<Vec2> SvgSize(std::string_view svg) {
  const size_t start = svg.find("<svg");
  if (start == svg.npos) return std::nullopt;
  const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
  Vec2 corner(0), size(0);
  std::string box(Attribute(tag, "viewBox"));
  std::ranges::replace(box, ',', ' ');
  std::istringstream(box) >> corner.x >> corner.y >> size.x >> size.y;
  // Reading from an empty stream leaves the number alone, so an absent width keeps the one from
  // the view box.
  std::istringstream(std::string(Attribute(tag, "width"))) >> size.x;
  std::istringstream(std::string(Attribute(tag, "height"))) >> size.y;
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

// Looks in the file beside the picture: for "Cast/Cat/happy" and aliases.yaml, the key "happy" in
// "Cast/Cat/aliases.yaml". Without a slash, rfind's npos wraps to 0 and the file is sought at the
// top.
const Data* FindEntry(std::string_view file, const std::string& path, Sources& sources) {
  const size_t name = path.rfind('/') + 1;
  const Data* entries = sources.FindYaml(path.substr(0, name).append(file));
  return entries ? entries->Find(path.substr(name)) : nullptr;
}

}  // namespace

std::string ReadPicture(const Data& path, Sources& sources) {
  const Data* step = &path;
  for (int i = 0; i < kMostAliasSteps; ++i) {
    const std::string name = step->AsText();
    if (name.starts_with(kPropFolder)) return CutProp(*step, sources);
    if (const auto file = sources.Find(name + ".svg")) return ReadFile(*file);
    const Data* target = FindEntry(kAliasFile, name, sources);
    if (!target) {
      // Fails at the alias that named the missing picture, not at the path where the search began.
      step->Fail("there is no picture {}{}", name, NearMisses(name, sources.List("", ".svg")));
    }
    step = target;
  }
  path.Fail("the aliases of {} go round in a circle", path.AsText());
}

Vec2 PictureSize(const Data& path, Sources& sources) {
  if (path.AsText().starts_with(kPropFolder)) return Vec2(kPropSize);
  if (const Data* pose = FindEntry(kPoseFile, path.AsText(), sources)) {
    return ReadVec2((*pose)["size"]);
  }
  const std::optional<Vec2> size = SvgSize(ReadPicture(path, sources));
  if (!size) path.Fail("the picture {} has no size", path.AsText());
  return *size;
}

void CheckSvg(const std::string& svg, const std::string& fileName) {
  const auto file = std::make_shared<const std::string>(fileName);
  const auto sourceAt = [&](size_t at) {
    return Source{file, 1 + static_cast<int>(std::count(svg.data(), svg.data() + at, '\n'))};
  };
  if (!SvgSize(svg)) throw DataError(sourceAt(0), "expected <svg> with a size or a viewBox");
  for (size_t at = 0; (at = svg.find('<', at)) != svg.npos; ++at) {
    // Jumps to the comment's end, so that elements inside it are not reported. An unclosed comment
    // ends the search.
    if (svg.compare(at, 4, "<!--") == 0) at = std::min(svg.find("-->", at), svg.size() - 1);
    const std::string element = svg.substr(at + 1, svg.find_first_of(" \t\r\n/>", at) - at - 1);
    if (std::ranges::count(kUndrawnElements, element) == 0) continue;
    throw DataError(sourceAt(at), fmt::format("the rasteriser cannot draw <{}>", element));
  }
  constexpr std::string_view kLink = "url(#";
  for (size_t at = 0; (at = svg.find(kLink, at)) != svg.npos; ++at) {
    const size_t start = at + kLink.size();
    const std::string id = svg.substr(start, svg.find(')', start) - start);
    // An id that is nowhere gives npos, which is never below `at`, so it fails like one that is
    // defined too late.
    if (std::min(svg.find("id=\"" + id + '"'), svg.find("id='" + id + "'")) < at) continue;
    throw DataError(sourceAt(at), fmt::format("\"{}\" must be defined before it is used", id));
  }
}

}  // namespace ww
