/*
 * Checks that a pack build compares each game's stage with its data and with the rows that decide
 * how the game is won or lost. Each test writes a stage and a data file under the same game
 * number, builds, and looks for a message in the joined errors. Correct pairs must give no error
 * at all, which shows that the messages come from the one thing changed.
 */
#include "tests/content/scratch_content.h"
#include "tools/content/pack/pack.h"

namespace ww {
namespace {

using testing::HasSubstr;

constexpr const char* kTexts =
    "briefing: [{all: Go}]\nhints: [{all: a}, {all: b}, {all: c}]\nsuccess: {all: Yes}\n";

// Game 26 has a clear and a fail by name, and a fail by a dropped item.
constexpr const char* kEscape = R"(
children:
  - {name: EscapeAni, components: [PlayAction], clip: {1: {call: Result}}}
  - {name: CushionAni}
  - {name: Key, components: [InventoryAction]}
  - {name: DoorArea, components: [InventoryItemTarget]})";
constexpr const char* kEscapeData =
    "inventory: true\nfails: {Trapped: {all: a}, DoorBlocked: {all: b}}";

class StageChecks : public ScratchContent {
 protected:
  // A small level table for the game data that the tests add.
  StageChecks() {
    Write("GameData/levels.yaml", "LvToIQ: [[Lv, IQ], [1, 5]]\nLvToCoin: [[Lv, Coin], [1, 5]]");
  }

  void WriteStage(int id, const std::string& text) {
    Write("Prefabs/Game/Stages/Game" + std::to_string(id) + ".yaml", text);
  }
  void WriteData(int id, const std::string& keys) {
    Write("GameData/games/" + std::to_string(id) + ".yaml", kTexts + keys);
  }

  // Joins the errors of a full build, one to a line. Deleting the ledger first makes the build
  // start without a record of the previous one.
  std::string Errors() {
    const auto scratch = sandbox.path();
    std::filesystem::remove(scratch / "ledger");
    std::string all;
    for (const auto& error : BuildPack({{source}, {scratch / "pack"}, scratch / "ledger"}).errors) {
      all += error + "\n";
    }
    return all;
  }
};

TEST_F(StageChecks, AStageMustProvideWhatItsRowsNeed) {
  const struct {
    std::string_view from, to, error;
  } faults[] = {
      {"CushionAni", "Cushion", "no object named CushionAni"},
      {"EscapeAni", "Escape", "Escape calls Result, but no row"},
      {"[InventoryAction]", "[]", "no item named Key"},
      {"[InventoryItemTarget]", "[]", "no InventoryItemTarget named DoorArea"},
      {"call: Result", "call: SetCustomFailText(Oops)", "needs a text for Oops"},
      {"DoorBlocked", "Other", "needs a text for DoorBlocked"},
      {"inventory: true", "", "needs `inventory`"},
  };
  for (const auto& fault : faults) {
    // Replaces the first match, and returns a text without a match unchanged. Both files can thus
    // go through it, though a fault belongs to just one of them.
    const auto spoilt = [&](std::string text) {
      const size_t at = text.find(fault.from);
      return at == text.npos ? text : text.replace(at, fault.from.size(), fault.to);
    };
    WriteStage(26, spoilt(kEscape));
    WriteData(26, spoilt(kEscapeData));
    EXPECT_THAT(Errors(), HasSubstr(std::string(fault.error)));
  }
  WriteStage(26, kEscape);
  WriteData(26, kEscapeData);
  // The unspoilt pair passes, so each error above was caused by its replacement.
  EXPECT_EQ(Errors(), "");
}

TEST_F(StageChecks, AHardGameNeedsItsLookedUpObjectsListedButNoFailTexts) {
  WriteStage(200, "{}");
  WriteData(200, "");
  WriteData(10006, "hardOf: 200\ntimer: 9");
  // The line break at the end matters, because a `components` key is appended below. Boom must be
  // listed there, while the hard game's lack of fail texts raises no error.
  const std::string children = "children: [name: PrisonHide, name: CutAniBlue, name: Boom]\n";
  WriteStage(10006, children);
  EXPECT_THAT(Errors(), HasSubstr("ClearTargetSetter must list Boom"));
  WriteStage(10006, children + "components: [ClearTargetSetter: {checkObjects: Boom}]");
  EXPECT_EQ(Errors(), "");
}

TEST_F(StageChecks, StagesAndGameDataComeInPairs) {
  WriteStage(200, "{}");
  WriteData(201, "");
  // Stage 200 has no data and data 201 has no stage; one build must report both.
  const std::string errors = Errors();
  EXPECT_THAT(errors, HasSubstr("has no games/200.yaml"));
  EXPECT_THAT(errors, HasSubstr("there is no Prefabs/Game/Stages/Game201.yaml"));
}

}  // namespace
}  // namespace ww
