// The word test decided by the typed answer: the stage's clock stops there, right or wrong, rather
// than counting on under Mum's ending.
#include <gmock/gmock.h>

#include "engine/ui/input_field.h"
#include "kit/scripts/test_word.h"
#include "minigames/puzzle/stories/test_paper.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

class TypedPaper : public KitFixture {
 protected:
  void Make() {
    // The Paper clips are empty: they give the game names to play without changing which face is
    // on.
    Build(R"(
  - name: Paper
    clips: {Stop: {}, Step1: {}, Step2: {}, Step3: {}, End: {}}
    components:
      - TestPaperGame: {momOnj: Mom, angryOnj: Angry, happyOnj: Happy, testPaperAni: Paper}
  - {name: Mom}
  - {name: Angry, active: false}
  - {name: Happy, active: false}
  - name: Field
    components: [InputField: {label: Field/Text}]
    children: [{name: Text, text: ""}]
  - {name: Sheet, image: Sprites/46/Sign}
  - name: Word
    components: [CustomH58: {testPaper: Sheet, inputer: Field, game: Paper}]
)");
    // Set before the two steps, so the game already has these times when it first runs.
    game().data->Timer = 30;
    game().limitTime = 20;
    Step(2);
  }
};

TEST_F(TypedPaper, EitherAnswerStopsTheClock) {
  const struct {
    const char* typed;
    // The one face that must be left on; Mom, on at the start, has to go in both cases.
    const char* face;
  } table[] = {{"news", "Happy"}, {"new", "Angry"}};
  for (const auto& row : table) {
    // A fresh scene for each row, so the first answer's face and stopped clock do not carry over.
    Make();
    // The clock must be running here, or finding it paused later would prove nothing.
    ASSERT_FALSE(game().IsGamePause());
    At("Field")->GetComponent<InputField>()->SetText(row.typed);
    At("Word")->GetComponent<CustomH58>()->CheckAnswer();
    Step(2);
    EXPECT_THAT(OnAmong({"Mom", "Angry", "Happy"}), testing::ElementsAre(row.face)) << row.typed;
    EXPECT_TRUE(game().IsGamePause()) << row.typed;
  }
}

}  // namespace
}  // namespace ww
