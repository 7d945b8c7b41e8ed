/*
 * Plays the examples of docs/kit.md as they stand there, so a guide and a kit that disagree show
 * up as a failing test. An example is cut out of the Markdown, built as a level, played with taps
 * and drags, and judged by its outcome once the game has run on a little. The last test works the
 * other way round: it spawns faulty wirings and expects an error that names the mistake.
 */
#include "tests/kit/kit_fixture.h"
#include "tools/content/files.h"
#include "tools/content/sources.h"

namespace ww {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Wirings : public KitFixture {
 protected:
  // The title must stand in the guide ahead of its example, because the search for the yaml block
  // starts from it. The slice begins after "children:" and ends before the closing fence, so Build
  // gets the bare list of children.
  void BuildFromGuide(std::string_view title, int rowsOfGame) {
    constexpr std::string_view kOpening = "```yaml\nchildren:\n";
    const std::string guide = ReadFile(ProjectFolder() / "docs/kit.md");
    const size_t start = guide.find(kOpening, guide.find(title)) + kOpening.size();
    Build(guide.substr(start, guide.find("```", start) - start), rowsOfGame);
  }

  std::string OutcomeSoon() {
    RunFor(1.1f);
    return Outcome();
  }
};

TEST_F(Wirings, Tap) {
  BuildFromGuide("**Tap.**", 1);
  Tap(At("Bell"));
  // This is checked before any time passes: the tap itself must block the screen, though the
  // outcome is read 1.1 seconds later.
  EXPECT_TRUE(game().IsScreenBlocked());
  EXPECT_EQ(OutcomeSoon(), "fail AngryCat");
}

TEST_F(Wirings, Drop) {
  BuildFromGuide("**Drop.**", 8);
  const Vec2 start = PlaceOf("Stand");
  // A drop away from the box must decide nothing and bring the stand back to its starting place,
  // from where the second drag can still win.
  Drag(At("Stand"), {700, 1200});
  EXPECT_EQ(OutcomeSoon(), "");
  EXPECT_EQ(PlaceOf("Stand"), start);
  Drag(At("Stand"), PlaceOf("Box"));
  EXPECT_EQ(OutcomeSoon(), "clear");
}

TEST_F(Wirings, Gate) {
  BuildFromGuide("**Gate.**", 29);
  Tap(At("Door"));
  EXPECT_EQ(OutcomeSoon(), "fail BiteDog");
  // The first try ended in a failure, so the level is built again before the dog is tapped ahead
  // of the door.
  BuildFromGuide("**Gate.**", 29);
  Tap(At("Dog"));
  Tap(At("Door"));
  EXPECT_EQ(OutcomeSoon(), "clear");
}

TEST_F(Wirings, CollectAndUse) {
  BuildFromGuide("**Collect and use.**", 55);
  Tap(At("Key"));
  // Picking up the key must not count as a touch.
  EXPECT_EQ(game().touchCount, 0);
  Step(2);
  const Vec2 cell = CentreOf(Find("KeyCell"));
  Press(cell);
  MoveTo(cell + Vec2(0, 300));
  MoveTo(PlaceOf("Vault"));
  Release();
  EXPECT_EQ(OutcomeSoon(), "clear");
}

TEST_F(Wirings, TheCheckerNamesTheTraps) {
  const std::pair<const char*, const char*> traps[] = {
      {"components: [OnAction: {target: self, targetMethod: Nope}]", "takes the message Nope"},
      {"components: [Inbox, ObjectAction: {target: self, targetMethod: Take}]", "message Take"},
      {"components: [EventRelayAction: {targetMethod: Take}]", "has no target"},
      {"components: [EventTargetAction: {onObjects: [self, null]}]", "onObjects has an empty"},
      {"{clip: {1: {turn: 9}}, components: [PlayAction: {playName: Fall}]}", "no state \"Fall\""},
      {"components: [PlayAction, EventTargetAction: {playObjects: self}]", "has no Animator"},
      {"components: [PlayAction, PlayAction, EventTargetAction: {playObjects: 'self#2'}]",
       "only the first"},
      {"components: [ActionObj: {clickKey: a}, ObjectAction: {keyID: a}]", "only through"},
      {"components: [ActionObj: {isColliderEnabled: true}]", "needs a box"},
      {"{components: [MatchAction, EventTargetAction: {keyID: Fish}],"
       " children: [{name: Fish, components: [ActionObj]}]}",
       "Fish needs a MatchAction"},
  };
  for (const auto& trap : traps) {
    // HasSubstr ties the test to the telling part of the message only, so the rest of its wording
    // may change.
    EXPECT_THAT([&] { Spawn(trap.first); }, ThrowsMessage<DataError>(HasSubstr(trap.second)));
  }
}

}  // namespace
}  // namespace ww
