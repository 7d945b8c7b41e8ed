#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace ww {

// Text below this size is hard to read in a small window.
inline constexpr float kSmallestReadableFontSize = 44;

// Text in its object's rectangle. A side of length 0 sets no limit, and the text is then aligned
// about the pivot. The fields of TextStyle are its own.
class Label : public Graphic, public TextStyle {
 public:
  std::string text;
  Color outline = Color::Rgb(0xFFFFFF);
  float outlineWidth = 0;

  Label() { color = Color::Rgb(0x3B2A40); }
  static void Describe(Type<Label>& type);

  // At the full font size.
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;

  // The text without its markup.
  std::string PlainText() const;
  // The middle of a caret that stands before that character, from the object's pivot.
  Vec2 CaretPosition(int index) const;

  float ShownFontSize() const { return Layout()->fontSize; }
  // It had to shrink below the readable size.
  bool IsTooSmall() const;
  bool Overflows() const { return Layout()->overflows; }

  // The same object for as long as the text, the style, the rectangle and the language are.
  const std::shared_ptr<const TextLayout>& Layout() const;
  const std::shared_ptr<const TextLayout>& Layout(const Rect& rect) const;

 private:
  struct Memo {
    std::string text, language;
    TextStyle style;
    Rect rect;
    std::shared_ptr<const TextLayout> layout;
  };

  const std::shared_ptr<const TextLayout>& Recall(Memo& memo, const Rect& rect) const;

  mutable Memo shown_, unwrapped_, wrapped_;
};

// A text in the four languages.
struct LocalText {
  std::string en, ko, ja, tw;

  const std::string& In(std::string_view language) const;
  // In the engine's language.
  const std::string& Get() const;
  bool operator==(const LocalText&) const = default;
};

// One text for every language, or `{en: .., ko: .., ja: .., tw: ..}`.
template <>
struct Codec<LocalText> {
  static LocalText Read(const Data& data, Object&);
};

// Writes its object's label when it is first shown, and again whenever the language has changed.
class Translated final : public Component, public LocalText {
 public:
  static void Describe(Type<Translated>& type);

  void OnEnable() override { Apply(); }
  void OnLateUpdate() override { Apply(); }

 private:
  void Apply();

  std::string appliedLanguage_;
};

}  // namespace ww
