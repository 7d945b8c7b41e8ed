#include "engine/physics/colliders.h"
#include "engine/ui/button.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

constexpr Vec2 kStart{400, 1000};

class Touch : public KitFixture {
 protected:
  void BuildToy(const std::string& fields, const std::string& others = "") {
    Build(
        Format("  - {name: Toy, at: [400, 1000], size: 200, components: [ActionObj: {{0}}, {1}, "
               "{2}, {3}]}\n  - {name: Lamp, active: false}",
               fields, Noting("click"), Noting("drag"), others));
  }
};

TEST_F(Touch, TellsClicksFromDrags) {
  const struct {
    const char* fields;
    float distance;
    Notes notes;
    int touches;
  } cases[] = {
      {"", 300, {"click"}, 1},
      {"isNotSelectable: true", 0, {"click"}, 0},
      {"clickKey: click, clickDistance: 100", 99, {"click"}, 1},
      {"clickKey: click, clickDistance: 100", 100, {}, 0},
      {"isFixedObj: true, clickKey: click, clickDistance: 100", 100, {}, 0},
      {"clickKey: click, dragKey: drag", 60, {"click", "drag"}, 1},
      {"clickKey: click, dragKey: drag, dragDistance: 200", 150, {"click"}, 1},
      {"clickKey: click, dragKey: drag, dragDistance: 200", 300, {"drag"}, 0},
      {"clickKey: click, dragKey: drag, dragDistance: 90, isdraggingAction: true",
       300,
       {"drag"},
       0},
      {"isFixedObj: true, isCompactClickAction: true", 300, {}, 0},
      {"needObjects: Lamp, isGameObjActiveTarget: true, dragKey: drag", 300, {}, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.fields);
    BuildToy(test.fields);
    Drag(kStart, kStart + Vec2(test.distance, 0));
    EXPECT_EQ(TakeNotes(), test.notes);
    EXPECT_EQ(game().touchCount, test.touches);
  }
}

TEST_F(Touch, MovesAndComesToRestAsItsFieldsSay) {
  // It is taken 50 right of its centre, and the finger goes 300 right and 100 up.
  const struct {
    const char* fields;
    Vec2 held, resting;
  } cases[] = {
      {"", {700, 1100}, {700, 1100}},
      {"isPickCenter: true", {750, 1100}, {750, 1100}},
      {"isReturnPosition: true", {700, 1100}, kStart},
      {"isFixedObj: true", kStart, kStart},
      {"isFixedDragDirection: true, direction: Vertical", {400, 1100}, {750, 1100}},
      {"isFixedDragDirection: true, direction: Left, isReturnPosition: true", kStart, kStart},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.fields);
    BuildToy(test.fields);
    Press({450, 1000});
    MoveTo({750, 1100});
    EXPECT_EQ(PlaceOf("Toy"), test.held);
    Release();
    EXPECT_EQ(PlaceOf("Toy"), test.resting);
  }
}

TEST_F(Touch, ALongPressGrabsForOneGesture) {
  BuildToy("isFixedObj: true, isLongPressGrab: true, triggerTime: 0.5, triggerRange: 20");
  Press(kStart);
  RunFor(0.6f);
  MoveTo({800, 1000});
  Release();
  EXPECT_EQ(PlaceOf("Toy"), Vec2(800, 1000));
  Drag(Vec2(800, 1000), kStart, 60);
  EXPECT_EQ(PlaceOf("Toy"), Vec2(800, 1000));
}

TEST_F(Touch, EveryDragEndRestoresWhatTheDragSwitchedOff) {
  for (const bool blocks : {false, true}) {
    BuildToy(
        "clickKey: x, dragKey: drag, isColliderEnabled: true, isButtonEnabled: true, "
        "isReturnPosition: true",
        "BoxCollider2D, Button, DragDirectionChecker: {direction: Up, needDistance: 100}");
    const auto collider = At("Toy")->GetComponent<BoxCollider2D>();
    const auto button = At("Toy")->GetComponent<Button>();
    Press(kStart);
    MoveTo(kStart + Vec2(0, blocks ? 300 : -300));
    EXPECT_FALSE(collider->IsEnabled() || button->IsEnabled());
    if (blocks) game().ScreenBlock();
    Release();
    EXPECT_TRUE(collider->IsEnabled() && button->IsEnabled());
    EXPECT_THAT(TakeNotes(), IsEmpty());
  }
}

TEST_F(Touch, AMatchDropGoesFrontFirstAsFarAsABreak) {
  const auto target = [](const std::string& name, const std::string& fields) {
    return Format(
        "\n  - {name: {0}, at: [900, 1000], size: 200, components: [MatchAction: {{1}}, "
        "ObjectAction: {keyID: Toy, target: Inbox, targetMethod: Note, methodValue: {0}}]}",
        name, fields);
  };
  Build(target("Back", "") + target("Shield", "isMatchBreak: true") +
        target("Once", "isEventEnd: true") + R"(
  - name: Toy
    at: [400, 1000]
    size: 200
    components: [ActionObj: {isReturnPosition: true}, MatchAction: {isMatchBreak: true}])");
  Drag(kStart, {900, 1000});
  Drag(kStart, {900, 1000});
  EXPECT_THAT(TakeNotes(), ElementsAre("Once", "Shield", "Shield"));
}

TEST_F(Touch, ACombineDropWorksOnBothSides) {
  Build(Format(R"(
  - {name: Lit, active: false}
  - {name: Burnt, active: false}
  - name: Candle
    at: [900, 1000]
    size: 200
    components: [CombineAction: {onObjects: Lit, isUseInputPathKey: true}, {0}, {1}]
  - name: Match
    at: [400, 1000]
    size: 200
    components:
      - ActionObj: {isReturnPosition: true}
      - CombineAction: {isCombinedResult: true, pathKey: fire, combinableKeys: Candle,
                        onObjects: Burnt})",
               Noting("Match"), Noting("fire")));
  Drag(kStart, {400, 1500});
  EXPECT_THAT(OnAmong({"Lit", "Burnt"}), IsEmpty());
  Drag(kStart, {900, 1000});
  EXPECT_THAT(OnAmong({"Lit", "Burnt"}), ElementsAre("Lit", "Burnt"));
  EXPECT_THAT(TakeNotes(), ElementsAre("fire", "Match"));
}

TEST_F(Touch, AModestRelayIsServedOnlyAlone) {
  Build(R"(
  - name: Table
    at: [900, 1000]
    size: 600
    components: [EventRelayAction: {target: Inbox, targetMethod: Take, isNeedOnlySelf: true}]
  - {name: Plate, at: [900, 1000], size: 100, components: [EventRelayAction]}
  - name: Toy
    at: [400, 1000]
    size: 200
    components: [ActionObj: {isReturnPosition: true}, EventRelayAction])");
  Drag(kStart, {900, 1000});
  EXPECT_THAT(TakeNotes(), IsEmpty());
  Drag(kStart, {900, 1200});
  EXPECT_THAT(TakeNotes(), ElementsAre("@Toy"));
}

}  // namespace
}  // namespace ww
