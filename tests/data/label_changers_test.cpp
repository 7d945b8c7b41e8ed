/*
 * Checks that components which take their text or font from the language act as soon as they are
 * shown, and again on the first step after Global.LANGUAGE changes. Objects are built from short
 * YAML templates and run in the fixture's engine.
 */
#include "engine/ui/label.h"
#include "tests/data/data_fixture.h"
#include "tools/content/yaml.h"

namespace ww {
namespace {

class LabelChangersTest : public DataFixture {
 protected:
  static Ref<Object> Show(const std::string& compiled) {
    return Instantiate(*BuildTemplate(ParseYaml(compiled, "test"), true));
  }
};

TEST_F(LabelChangersTest, ALabelGetsItsTextAtOnceAndFollowsTheLanguage) {
  const Ref<Label> label =
      Show("components: [class: Label, {class: TextFromDBChanger, fields: {DBText: Close}}]")
          ->GetComponent<Label>();
  EXPECT_EQ(label->text, "close/en");
  // The changer writes again only when the language changes, so a text set by other code lasts
  // through a step.
  label->text = "mine";
  Step();
  EXPECT_EQ(label->text, "mine");

  Global.LANGUAGE = "tw";
  Step();
  EXPECT_EQ(label->text, "close/tw");
  EXPECT_EQ(engine->language(), "tw");
}

TEST_F(LabelChangersTest, AnAbsentIdLeavesALabelAndAnUnknownOneEmptiesIt) {
  // The two lists pair up by position: A gets null and keeps its text, B gets an ID that has no
  // row.
  const Ref<Object> panel = Show(R"(
components: [{class: TextFromDBChanger, fields: {textObject: [A, B], DBText: [null, Unknown]}}]
children:
  - {name: A, components: [{class: Label, fields: {text: a}}]}
  - {name: B, components: [{class: Label, fields: {text: b}}]}
)");
  EXPECT_EQ(panel->Child("A")->GetComponent<Label>()->text, "a");
  EXPECT_EQ(panel->Child("B")->GetComponent<Label>()->text, "");
}

TEST_F(LabelChangersTest, FontChangersGiveTheEngineOneOfItsFourLanguages) {
  Global.LANGUAGE = "ja";
  Show("components: [class: AutoTextFontChanger]");
  EXPECT_EQ(engine->language(), "ja");

  Show("components: [class: FontChanger]");
  // No text table exists for "th", so the engine gets English.
  Global.LANGUAGE = "th";
  Step();
  EXPECT_EQ(engine->language(), "en");
}

}  // namespace
}  // namespace ww
