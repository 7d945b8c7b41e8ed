/*
 * Checks how a label breaks, shrinks and aligns text, reads markup and picks a font face for each
 * letter. The fixture's one label starts without a size in the middle of the screen; tests give it
 * text and a rectangle and read back carets, bounds or faces. WidthOf leaves its text in the
 * label, so a test that needs another sets it afterwards.
 */
#include "tests/draw/draw_fixture.h"

namespace ww {
namespace {

class LabelTest : public DrawFixture {
 protected:
  // The text with a bar at each break.
  std::string Lines() const {
    std::u32string text = DecodeUtf8(label.PlainText());
    // Goes from the end, so that an inserted bar does not shift the indexes still to be visited.
    for (int i = static_cast<int>(text.size()) - 1; i > 0; --i) {
      if (label.CaretPosition(i).y != label.CaretPosition(i - 1).y) text.insert(i, U"|");
    }
    return EncodeUtf8(text);
  }

  float WidthOf(std::string text) {
    label.text = std::move(text);
    return label.PreferredWidth();
  }

  Label& label = Add<Label>({720, 1280}, {0, 0});
};

// A Latin or Korean word moves down whole, る goes along with the full stop that may not begin a
// line, ち stays with its small ょ, an opening bracket may not end a line, and a word wider than the
// line is cut between letters.
TEST_F(LabelTest, LinesBreakAsTheLanguageWants) {
  // Each line has just room for the first text.
  const std::pair<const char*, std::string> kCases[] = {{"Keep the ki", "Keep the |kitten dry"},
                                                        {"고양이를 구해", "고양이를 |구해줘요"},
                                                        {"子猫を助", "子猫を助|けよう"},
                                                        {"猫がいる", "猫がい|る。"},
                                                        {"猫とにち", "猫とに|ちょっと"},
                                                        {"小貓說「", "小貓說|「喵」"},
                                                        {"mmm", "mmm|mm"},
                                                        {"one two three", "one\n|\n|two"}};
  // The rectangles have no height, so shrinking would change the font size at which their widths
  // were measured.
  label.shrink = false;
  for (const auto& [room, expected] : kCases) {
    label.transform().SetSize({WidthOf(room), 0});
    label.text = expected;
    std::erase(label.text, '|');
    EXPECT_EQ(Lines(), expected);
  }
}

TEST_F(LabelTest, TextShrinksUntilItFits) {
  label.text = "Keep the kitten dry whatever it takes";
  label.transform().SetSize({label.PreferredWidth(), label.PreferredHeight(0)});
  EXPECT_EQ(label.ShownFontSize(), 64);
  EXPECT_GT(label.PreferredHeight(400), 2 * label.PreferredHeight(0));

  label.transform().SetSize({600, 120});
  EXPECT_EQ(Lines(), "Keep the kitten dry |whatever it takes");
  EXPECT_LT(label.ShownFontSize(), 64);
  EXPECT_FALSE(label.IsTooSmall() || label.Overflows());
  // On one line the text still shrinks to the width of 600, but to a size that counts as too
  // small.
  label.wrap = false;
  EXPECT_TRUE(label.IsTooSmall());
  EXPECT_NEAR(label.Layout()->bounds.size().x, 590, 10);
  label.shrink = false;
  EXPECT_TRUE(label.Overflows());

  // Resets just the TextStyle part of the label. A word 10 units too wide then shrinks rather than
  // breaks, though a height of 500 has room for more lines.
  static_cast<TextStyle&>(label) = {};
  label.transform().SetSize({WidthOf("Wonderful") - 10, 500});
  EXPECT_EQ(Lines(), "Wonderful");
}

TEST_F(LabelTest, TextIsAlignedInItsRectangleOrAboutItsPivot) {
  const float width = WidthOf("Cat");
  EXPECT_NEAR(label.CaretPosition(0).x, -width / 2, 0.01f);
  label.align = Align::Left;
  // Caret 99 is past the end of the text and lands at its end. Without a width, left-aligned text
  // starts at the pivot, so that is one text width away.
  EXPECT_NEAR(label.CaretPosition(99).x, width, 0.01f);
  label.transform().SetSize({400, 400});
  label.align = Align::TopRight;
  EXPECT_LT(glm::distance(label.Layout()->bounds.max, Vec2(200, 200)), 0.01f);
  label.text = "";
  EXPECT_EQ(label.CaretPosition(0).x, 200);
}

TEST_F(LabelTest, MarkupSizesTextUnlessItWasTyped) {
  const float width = WidthOf("cat");
  EXPECT_FLOAT_EQ(WidthOf("<size=32>cat"), width / 2);
  // Doubled, the first cat counts for two widths and the plain second for one; the surplus closing
  // tag and the bold add nothing.
  EXPECT_FLOAT_EQ(WidthOf("<size=200%>cat</size></size><b>cat</b>"), width * 3);
  label.icons = {MakeSprite("Flag", kFlag)};
  EXPECT_GT(WidthOf("cat<sprite=0>"), width + 60);
  EXPECT_FLOAT_EQ(WidthOf("cat<sprite=1>"), width);

  // A tag that is unknown or has a bad value stays as text, while the valid color and sprite tags
  // vanish from it.
  label.text = "<color=#FF0000>1 < 2</color> <dog> <size=x><sprite=0>";
  EXPECT_EQ(label.PlainText(), "1 < 2 <dog> <size=x>");
  label.richText = false;
  EXPECT_EQ(label.PlainText(), label.text);
}

TEST_F(LabelTest, TextAndFacesFollowTheLanguage) {
  const Ref<Translated> translated = label.object().AddComponent<Translated>();
  static_cast<LocalText&>(*translated) = {"Bone", "뼈", "骨", "骨"};
  for (const auto& [language, face] : {std::pair("ko", FontFace::Rounded),
                                       {"ja", FontFace::Japanese},
                                       {"tw", FontFace::TraditionalChinese}}) {
    engine->SetLanguage(language);
    Step();
    EXPECT_EQ(label.text, translated->In(language));
    // 骨 is the same character in Japanese and Chinese, so there the face can follow only from the
    // language.
    EXPECT_EQ(label.Layout()->letters.at(0).glyph.face, face);
  }
  EXPECT_TRUE(std::ranges::all_of(std::u32string(U"aé똠の貓♥\n"), HasGlyph));
  EXPECT_FALSE(HasGlyph(U'\U00010330'));

  EXPECT_EQ(Read<LocalText>("OK", label.object()).Get(), "OK");
  EXPECT_THROW(Read<LocalText>(Data::Map{{"en", "Cat"}}, label.object()), DataError);
}

// What the game's faces lack, as the name of a folder in a message may hold, comes from the last
// resorts rather than showing as a box.
TEST_F(LabelTest, CharactersThatTheGamesFacesLackComeFromTheLastResorts) {
  engine->SetLanguage("ja");
  label.text = "aの골אب🐱📁";
  std::vector<FontFace> faces;
  for (const TextLayout::Letter& letter : label.Layout()->letters) {
    EXPECT_NE(letter.glyph.index, 0);
    faces.push_back(letter.glyph.face);
  }
  using enum FontFace;
  EXPECT_THAT(faces, testing::ElementsAre(Rounded, Japanese, Rounded, Fallback, Fallback, Fallback,
                                          Symbols));
}

}  // namespace
}  // namespace ww
