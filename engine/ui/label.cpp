/*
 * Measures and lays out a label's text on demand, and keeps a translated text in step with the
 * engine's language. Questions about size, carets or the shown font size go through Recall, which
 * lays the text out again when its input differs from the memo it is handed. Translated writes the
 * current language's text into the label, whose next question then finds the memo out of date.
 */
#include "engine/ui/label.h"

#include "engine/engine.h"
#include "engine/text/markup.h"

namespace ww {
namespace {

constexpr std::pair<std::string_view, std::string LocalText::*> kLanguages[] = {
    {"en", &LocalText::en}, {"ko", &LocalText::ko}, {"ja", &LocalText::ja}, {"tw", &LocalText::tw}};

}  // namespace

WW_COMPONENT(Label);
WW_COMPONENT(Translated);

void Label::Describe(Type<Label>& type) {
  type.Base<Graphic>();
  type.Field("text", &Label::text);
  type.Field("fontSize", &Label::fontSize);
  type.Field("align", &Label::align);
  type.Field("wrap", &Label::wrap);
  type.Field("shrink", &Label::shrink);
  type.Field("richText", &Label::richText);
  type.Field("icons", &Label::icons);
  type.Field("lineSpacing", &Label::lineSpacing);
  type.Field("outline", &Label::outline);
  type.Field("outlineWidth", &Label::outlineWidth);
}

float Label::PreferredWidth() const { return Recall(unwrapped_, {})->naturalSize.x; }

// A height of 0 sets no limit, so the text wraps at the width alone. The memo holds one width:
// asking for two in turn lays the text out each time.
float Label::PreferredHeight(float width) const {
  return Recall(wrapped_, {Vec2(0), Vec2(width, 0)})->naturalSize.y;
}

std::string Label::PlainText() const {
  std::u32string plain;
  for (const StyledCharacter& character : ParseMarkup(text, *this)) {
    if (!character.icon) plain += character.code;
  }
  return EncodeUtf8(plain);
}

Vec2 Label::CaretPosition(int index) const {
  const std::vector<Vec2>& carets = Layout()->carets;
  return carets[std::clamp<int>(index, 0, std::ssize(carets) - 1)];
}

bool Label::IsTooSmall() const {
  // A label of size 60 is too small below 44, one of size 30 only below 30, so a small size that
  // was asked for does not count.
  return ShownFontSize() < std::min(fontSize, kSmallestReadableFontSize);
}

const std::shared_ptr<const TextLayout>& Label::Layout() const {
  return Layout(transform().rect());
}

const std::shared_ptr<const TextLayout>& Label::Layout(const Rect& rect) const {
  return Recall(shown_, rect);
}

const std::shared_ptr<const TextLayout>& Label::Recall(Memo& memo, const Rect& rect) const {
  const std::string& language = Engine::Current().language();
  const TextStyle& style = *this;
  // The outline is not compared, as it is no part of TextStyle. A refresh changes the pointer that
  // earlier callers hold by reference, while a copy of it keeps the old layout alive.
  if (!memo.layout || memo.text != text || memo.rect != rect || memo.style != style ||
      memo.language != language) {
    memo = {text, language, style, rect,
            std::make_shared<TextLayout>(LayOutText(text, style, rect, language))};
  }
  return memo.layout;
}

const std::string& LocalText::In(std::string_view language) const {
  for (const auto& [code, member] : kLanguages) {
    if (code == language) return this->*member;
  }
  return en;
}

const std::string& LocalText::Get() const { return In(Engine::Current().language()); }

LocalText Codec<LocalText>::Read(const Data& data, Object&) {
  LocalText text;
  for (const auto& [code, member] : kLanguages) {
    if (data.IsMap() && !data.Find(code)) data.Fail("the text is missing in \"{}\"", code);
    text.*member = (data.IsMap() ? data[code] : data).AsText();
  }
  // Each language was looked up above, so a map with more entries than languages has a key that is
  // none of them.
  if (data.IsMap() && data.AsMap().size() > std::size(kLanguages)) {
    data.Fail("a text's languages are en, ko, ja and tw");
  }
  return text;
}

void Translated::Describe(Type<Translated>& type) {
  for (const auto& [code, member] : kLanguages) type.Field(code, member).Required();
}

void Translated::Apply() {
  const std::string& language = Engine::Current().language();
  // A text that others write into the label therefore stays until the language changes.
  if (appliedLanguage_ == language) return;
  appliedLanguage_ = language;
  GetComponent<Label>()->text = Get();
}

}  // namespace ww
