#include "tools/content/pictures/props.h"

#include <nlohmann/json.hpp>

#include "tools/content/files.h"
#include "tools/content/format/values.h"
#include "tools/content/near_misses.h"

namespace ww {
namespace {

using Json = nlohmann::json;

std::filesystem::path SetFile() {
  return ProjectFolder() / "node_modules/@iconify-json/fluent-emoji-flat/icons.json";
}

const Json& EmojiSet() {
  static const Json set = [] {
    if (!std::filesystem::exists(SetFile())) {
      throw Error(
          "the props are not installed: run `npm ci` in the project's folder (./check does)");
    }
    return Json::parse(ReadFile(SetFile()));
  }();
  return set;
}

// The text from `open` up to and with `close`, looking from `from`; empty if there is none.
std::string Span(const std::string& text, std::string_view open, std::string_view close,
                 size_t from = 0) {
  const size_t start = text.find(open, from);
  if (start == text.npos) return "";
  return text.substr(start, text.find(close, start + open.size()) + close.size() - start);
}

void Replace(std::string& text, const std::string& part, const std::string& with) {
  text.replace(text.find(part), part.size(), with);
}

// The rasteriser knows no <use>, so each becomes a group around a copy of the shape.
void InlineUses(std::string& body) {
  constexpr std::string_view kLink = " href=\"#";
  for (std::string use; !(use = Span(body, "<use", "/>")).empty();) {
    const std::string link = Span(use, kLink, "\"");
    const std::string id = " id=\"" + link.substr(kLink.size());
    std::string shape = Span(body, "<", "/>", body.rfind('<', body.find(id)));
    Replace(shape, id, "");
    std::string attributes = use.substr(4, use.size() - 6);
    Replace(attributes, link, "");
    Replace(body, use, fmt::format("<g{}>{}</g>", attributes, shape));
  }
}

// Nor does it clip, which does no harm where the clip is the picture's own frame.
void DropFrameClip(std::string& body) {
  const std::string clip = Span(body, "<clipPath", "</clipPath>");
  if (clip.find("d=\"M0 0h32v32H0z\"") != clip.npos) Replace(body, clip, "");
}

// Readies the body for the rasteriser; false if it would still be drawn wrongly.
bool IsDrawable(std::string& body) {
  InlineUses(body);
  DropFrameClip(body);
  return body.find("<clipPath") == body.npos && body.find("<filter") == body.npos;
}

}  // namespace

std::vector<std::string> PropNames() {
  std::vector<std::string> names;
  const Json &icons = EmojiSet().at("icons"), &aliases = EmojiSet().at("aliases");
  for (const auto& [name, icon] : icons.items()) {
    std::string body = icon.at("body");
    if (IsDrawable(body)) names.push_back(name);
  }
  // The set's own names come in order, so its aliases can look their parents up.
  std::vector<std::string> others;
  for (const auto& [name, alias] : aliases.items()) {
    if (std::ranges::binary_search(names, alias.value("parent", ""))) others.push_back(name);
  }
  names.insert(names.end(), others.begin(), others.end());
  std::ranges::sort(names);
  return names;
}

std::string CutProp(const Data& path, Sources& sources) {
  sources.Note(SetFile());
  const Json &icons = EmojiSet().at("icons"), &aliases = EmojiSet().at("aliases");
  const std::string name = path.AsText().substr(kPropFolder.size());
  const Json alias = aliases.value(name, Json::object());
  const auto icon = icons.find(alias.value("parent", name));
  if (icon == icons.end()) {
    std::vector<std::string> known;
    for (const auto& entry : icons.items()) known.push_back(entry.key());
    path.Fail("there is no prop \"{}\"{}", name, NearMisses(name, known));
  }

  std::string body = icon->at("body");
  if (!IsDrawable(body)) {
    path.Fail("the prop \"{}\" needs a clip path or a filter, which the rasteriser lacks", name);
  }
  // It also needs a gradient to be defined before it is used.
  const std::string definitions = Span(body, "<defs>", "</defs>");
  Replace(body, definitions, "");
  body.insert(0, definitions);
  const int side = std::max(EmojiSet().at("width").get<int>(), icon->value("height", 0));
  if (alias.value("hFlip", false)) {
    body = fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", side, body);
  }
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" )"
                     R"(viewBox="0 0 {1} {1}">{2}</svg>)",
                     kPropSize, side, body);
}

std::vector<Data> PropsNamedIn(const Data& data) {
  std::vector<Data> props;
  ForEachText(data, [&](const Data& value) {
    const std::string text = value.AsText();
    for (size_t at = 0; (at = text.find(kPropFolder, at)) != text.npos; ++at) {
      // Neither a folder of that name inside another, nor the path of an object in a group "Props".
      if (at > 0 &&
          (text[at - 1] == '/' || std::isalnum(static_cast<unsigned char>(text[at - 1])))) {
        continue;
      }
      const size_t start = at + kPropFolder.size();
      const size_t end = std::min(
          text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-", start), text.size());
      if (end > start) props.push_back(From(value, text.substr(at, end - at)));
    }
  });
  return props;
}

}  // namespace ww
