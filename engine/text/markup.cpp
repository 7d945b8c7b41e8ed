/*
 * Turns tagged text into a flat list of characters that each carry their own size, colour and
 * icon, so the layout needs no knowledge of tags. The reader walks the decoded text once; a tag it
 * accepts changes its stacks of open sizes and colours or adds a character, and the tops of the
 * stacks style what follows.
 */
#include "engine/text/markup.h"

#include <charconv>

namespace ww {
namespace {

constexpr char32_t kIconCharacter = 0xFFFC;
constexpr std::string_view kIgnoredTags[] = {"b", "/b", "i", "/i", "u", "/u"};

// With a font size of 64, "50" gives 50, "80%" gives 51.2, "+10" gives 74 and "-50%" gives 32.
std::optional<float> ParseSize(std::string_view value, float fontSize) {
  const bool isShare = value.ends_with('%');
  const bool isRelative = value.starts_with('+') || value.starts_with('-');
  if (isShare) value.remove_suffix(1);
  // The minus is left in place, since it gives the number its sign.
  if (value.starts_with('+')) value.remove_prefix(1);
  const std::optional<double> number = ParseNumber(value);
  if (!number) return std::nullopt;
  const double size = (isRelative ? fontSize : 0) + *number * (isShare ? fontSize / 100 : 1);
  return static_cast<float>(std::clamp<double>(size, 0, kScreenSize.y));
}

std::optional<Color> ParseColor(std::string_view value) {
  unsigned rgba = 0;
  // Eight hex digits end in the alpha: #FF7E6B80 is the colour FF7E6B at 128 / 255, about half.
  // Other forms go to ReadColor.
  if (value.size() == 9 && value[0] == '#' &&
      std::from_chars(&value[1], value.end(), rgba, 16).ptr == value.end()) {
    return Color::Rgb(rgba >> 8, (rgba & 255) / 255.0f);
  }
  try {
    return ReadColor(std::string(value));
  } catch (const DataError&) {
    return std::nullopt;
  }
}

class MarkupReader {
 public:
  explicit MarkupReader(const TextStyle& style) : style_(style), sizes_{style.fontSize} {}

  std::vector<StyledCharacter> Read(std::u32string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
      const size_t end = style_.richText && text[i] == '<' ? text.find('>', i) : text.npos;
      // When a tag is refused, just its "<" is added and reading goes on right behind it. In "a <
      // b <br>" the first "<" reaches to the ">" of the real tag, is refused, and <br> is still
      // found later.
      if (end != text.npos && ApplyTag(EncodeUtf8(text.substr(i + 1, end - i - 1)))) {
        i = end;
      } else {
        Add(text[i]);
      }
    }
    return std::move(characters_);
  }

 private:
  void Add(char32_t code, Sprite icon = {}) {
    characters_.push_back({code, sizes_.back(), colors_.back(), std::move(icon)});
  }

  bool ApplyTag(std::string tag) {
    std::erase(tag, '"');
    const size_t equals = tag.find('=');
    const std::string name = tag.substr(0, equals);
    const std::string value = equals == tag.npos ? "" : tag.substr(equals + 1);
    if (name == "size") {
      const std::optional<float> size = ParseSize(value, style_.fontSize);
      if (!size) return false;
      sizes_.push_back(*size);
    } else if (name == "color" && !value.empty()) {
      const std::optional<Color> color = ParseColor(value);
      // An unreadable colour repeats the current one, so that its closing tag has an entry of its
      // own to pop.
      colors_.push_back(color ? color : colors_.back());
    } else if (name == "sprite") {
      const std::optional<int> index = ParseInt(value);
      if (!index) return false;
      // A number without an icon still counts as a tag: it is dropped from the text and shows
      // nothing.
      if (*index >= 0 && *index < std::ssize(style_.icons) && style_.icons[*index]) {
        Add(kIconCharacter, style_.icons[*index]);
      }
    } else if (tag == "/size") {
      // The lowest entry is the style's own size and must stay, as Add reads the top without a
      // check. A surplus closing tag therefore does nothing.
      if (sizes_.size() > 1) sizes_.pop_back();
    } else if (tag == "/color") {
      if (colors_.size() > 1) colors_.pop_back();
    } else if (tag == "br") {
      Add('\n');
    } else {
      return std::ranges::count(kIgnoredTags, tag) > 0;
    }
    return true;
  }

  // Held by reference, so the style must outlive the reader.
  const TextStyle& style_;
  std::vector<float> sizes_;
  std::vector<std::optional<Color>> colors_{std::nullopt};
  std::vector<StyledCharacter> characters_;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, const TextStyle& style) {
  return MarkupReader(style).Read(DecodeUtf8(text));
}

}  // namespace ww
