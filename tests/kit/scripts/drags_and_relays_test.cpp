/*
 * Tries out small scripts that answer a drag or pass a call on, with a scene of their own for each
 * test. Build makes the scene, the test presses, drags or sends calls by name, and the result is
 * read from places, from components or from OnAmong, which lists the objects that are on. Several
 * tests repeat a call or act in the wrong order first, to show that a script waits for its
 * condition and does its step once.
 */
#include "engine/ui/image.h"
#include "engine/ui/polyline.h"
#include "kit/scripts/relays.h"
#include "stage/inventory.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using SmallScripts = KitFixture;

TEST_F(SmallScripts, APlugStretchesItsCableAndSpringsBack) {
  Build(R"(
  - name: Dryer
    at: [400, 1000]
    children:
      - {name: Coil}
      - {name: Cable, components: [Polyline: {points: [[0, 0], [0, -200]], enabled: false}]}
      - name: Plug
        at: [0, -200]
        image: Props/key
        components:
          - CustomExpandImage:
              {target: self, origin: Dryer, defaultPlugLine: Coil, plugLine: Cable, isOnOffLine: true})");
  const auto cable = At("Cable")->GetComponent<Polyline>();
  // The press is 10 to the right of the plug's centre at (400, 800), and the plug keeps that
  // distance from the finger. With the finger at (900, 1000) the plug is at (890, 1000), which is
  // (490, 0) seen from Dryer.
  Press({410, 800});
  MoveTo({900, 1000});
  EXPECT_EQ(cable->points[1], Vec2(490, 0));
  // The cable hung straight down and now points right, a quarter turn, and the plug turns along
  // with it.
  EXPECT_EQ(At("Plug")->transform().turn(), 90);
  EXPECT_TRUE(cable->IsEnabled() && !At("Coil")->IsActive());
  Release();
  EXPECT_EQ(cable->points[1], Vec2(0, -200));
  EXPECT_EQ(At("Plug")->transform().turn(), 0);
  EXPECT_TRUE(!cable->IsEnabled() && At("Coil")->IsActive());
}

TEST_F(SmallScripts, ACutBeginsAtTheFirstNumberOfEachStroke) {
  Build(R"(
  - {name: N$i, for: {i: 2}, tag: Number, at: [$(600 + 400 * i), 900], size: 100, components: [BoxCollider2D]}
  - {name: Mark, components: [Polyline: {points: [[0, 0], [0, 0]], enabled: false}]}
  - name: Knife
    at: [200, 900]
    size: 100
    components:
      - CircleCollider2D: {isTrigger: true}
      - Rigidbody2D
      - SliceEffect: {target: self, lineRect: Mark, plugLine: Mark})");
  const auto line = At("Mark")->GetComponent<Polyline>();
  // The first stroke goes right and meets N0 first. The second starts where the knife was left, at
  // 1300, and goes back, so it meets N1 first. A script that kept the old start would leave Mark
  // on N0.
  for (const auto& [first, end] : {std::pair{"N0", 1300.0f}, std::pair{"N1", 200.0f}}) {
    const Vec2 start = PlaceOf("Knife");
    Press(start);
    // Moves in 20 parts of 55 units. One jump could carry the knife past a number, which is 100
    // wide, without ever touching it.
    for (int i = 1; i <= 20; ++i) MoveTo(Lerp(start, Vec2(end, 900), i / 20.0f));
    EXPECT_TRUE(line->IsEnabled());
    EXPECT_EQ(PlaceOf("Mark"), PlaceOf(first));
    Release();
    EXPECT_FALSE(line->IsEnabled());
  }
}

TEST_F(SmallScripts, ABinSlidesOnlyWhileLiftedAndCamerasStayPut) {
  Build(R"(
  - name: Street
    at: [720, 900]
    children:
      - name: Bin
        size: 200
        components: [TrashHorizontalAction, CustomFixationObject: {phone: self, feverCamera: A, arCamera: B}]
        children: [{name: A}, {name: B}])");
  Drag(At("Bin"), {1000, 900});
  EXPECT_EQ(PlaceOf("Bin"), Vec2(720, 900));
  // Sent twice on purpose: the bin may be lifted by 30 just once. A second lift would put it at
  // 960, and `Unholding` would not bring it back to 900.
  for (int i = 0; i < 2; ++i) At("Bin")->Send("Holding");
  Drag(At("Bin"), {1400, 1500});
  // The drag asks for (1400, 1500). Sideways the bin stops at 1220, and its height stays at the
  // lifted 930.
  EXPECT_EQ(PlaceOf("Bin"), Vec2(1220, 930));
  // A and B are children of the bin and would travel with it, so staying at (720, 900) means they
  // are held in place against their parent.
  EXPECT_EQ(PlaceOf("A"), Vec2(720, 900));
  EXPECT_EQ(PlaceOf("B"), Vec2(720, 900));
  At("Bin")->Send("Unholding");
  EXPECT_EQ(PlaceOf("Bin"), Vec2(1220, 900));
}

TEST_F(SmallScripts, TheMiddleOfTheFridgeNeedsBothDoors) {
  Build(R"(
  - {name: $part, for: {part: [Up, Down, A, B, C, D]}, active: false}
  - name: Fridge
    components:
      - RefrigeratorBodyEventSetter: {upDoorOpen: Up, upDoorUpArea: A, upDoorDownArea: B,
                                      downDoorOpen: Down, downDoorUpArea: C, downDoorDownArea: D})");
  // A and D belong to one door each, while B and C, the middle, need both open. The steps close
  // the doors in both orders, so that the middle is seen to go whichever door shuts first.
  const std::pair<std::string, const char*> kSteps[] = {
      {"OpenUpDoor", "A"},    {"OpenDownDoor", "ABCD"}, {"CloseUpDoor", "D"},
      {"OpenUpDoor", "ABCD"}, {"CloseDownDoor", "A"},   {"CloseUpDoor", ""}};
  for (const auto& [call, areas] : kSteps) {
    // The door is switched before the call is sent, so both doors are already in their new state
    // when the script hears of it.
    At(call.ends_with("UpDoor") ? "Up" : "Down")->SetActive(call.starts_with("Open"));
    SendValue(At("Fridge"), call);
    std::string shown;
    for (const std::string& area : OnAmong({"A", "B", "C", "D"})) shown += area;
    EXPECT_EQ(shown, areas) << call;
  }
}

TEST_F(SmallScripts, TheHoseIsCaughtThroughItsCoverWhileTheTrunkIsOpen) {
  Build(R"(
  - {name: Hose, at: [700, 900], image: Props/key, hits: true, components: [InventoryAction: {invenThumb: Props/key}]}
  - {name: Open, at: [700, 900], size: 600, area: true, active: false}
  - {name: Shut, active: false}
  - components: [CustomCatchInventoryItem: {hose: Hose, onTrunk: Open, offTrunk: Shut}])");
  const size_t held = game().invens.size();
  Tap(At("Hose"));
  At("Open")->SetActive(true);
  // Open covers x 400 to 1000, so this tap lands on the cover but beside the hose. Neither it nor
  // the tap made before the trunk was open may add an item.
  Tap(Vec2(950, 900));
  EXPECT_THAT(game().invens, SizeIs(held));
  Tap(At("Hose"));
  ASSERT_THAT(game().invens, SizeIs(held + 1));
  EXPECT_EQ(game().invens.back()->GetObjID(), "Hose");
  // Catching the hose also shuts the trunk: the cover goes off and its counterpart comes on.
  EXPECT_THAT(OnAmong({"Hose", "Open", "Shut"}), ElementsAre("Shut"));
}

TEST_F(SmallScripts, TheDinosaurSleepsOnlyOnBigCookedMeat) {
  const struct {
    bool isCooked;
    const char* size;
    std::vector<std::string> shown;
  } kMeals[] = {{false, "MeatMax", {"Refuses"}},
                {true, "MeatMin", {"Meat", "Hungry"}},
                {true, "MeatMax", {"Meat", "Sleeps"}}};
  for (const auto& [isCooked, size, shown] : kMeals) {
    Build(R"(
  - {name: $mood, for: {mood: [Refuses, Hungry, Sleeps]}, active: false}
  - name: Meat
    at: [700, 900]
    image: Props/fish
    hits: false
    onClick: DinosourMeat
    children: [{name: Cooked}]
    components:
      - PlayAction
      - DinosourGame: {dinosourNotEat: Refuses, dinosourHungry: Hungry, dinosourSleep: Sleeps, meat: self})");
    At("Cooked")->SetActive(isCooked);
    // A size is sent twice so that the later one has to win: the second meal is set to `MeatMax`
    // and then to `MeatMin`, and leaves the dinosaur hungry. Raw meat is refused whatever its
    // size, and it disappears.
    for (const char* call : {"MeatMax", size, "SetMeat"}) At("Meat")->Send(call);
    Tap(At("Meat"));
    EXPECT_EQ(OnAmong({"Meat", "Refuses", "Hungry", "Sleeps"}), shown);
  }
}

TEST_F(SmallScripts, TheStripPulledTallCatchesTheMan) {
  Build(R"(
  - name: Sky
    components: [FallGame: {inventoryDragAreaPref: Handle, man: Man, manLanding: Landed}]
    children:
      - {name: Scene, children: [{name: Cloud}, {name: Man}, {name: Landed, active: false}]}
      - {name: Handle, active: false, stretch: true, area: true, components: [InventoryExpand]})");
  Drag(Vec2(1200, 200), {1200, 900});
  EXPECT_THAT(OnAmong({"Man", "Landed"}), ElementsAre("Man"));
  // The second pull goes on from the height the first one reached. At 900 the strip is still too
  // low for the man, and at 1300 he has landed.
  Drag(Vec2(1200, 900), {1200, 1300});
  EXPECT_THAT(OnAmong({"Man", "Landed"}), ElementsAre("Landed"));
  // The strip has been moved into the scene, right behind Cloud in the list and before Man and
  // Landed.
  EXPECT_EQ(At("Scene")->Child(1), game().invenList);
}

TEST_F(SmallScripts, RelaysDoTheirOneStep) {
  Build(R"(
  - {name: Wings, active: false}
  - {name: RightFloor, at: [1000, 900], size: 200, components: [BoxCollider2D]}
  - {name: LeftFloor, at: [300, 900], size: 200, components: [BoxCollider2D]}
  - {name: $side, for: {side: [Cliff, Home]}, clips: {Start: {0.1: {call: Inbox.Note($side)}}}}
  - name: Mouse
    at: [300, 900]
    image: Props/dog
    clips: {Left: {0.0: {call: Inbox.Note(left)}}, Right: {0.0: {x: 1000}}}
    components:
      - CircleCollider2D: {isTrigger: true}
      - Rigidbody2D
      - CustomCollisionMouse
      - WayPointGame: {moveAni: self, leftResult: Cliff, rightResult: Home}
      - GrandMotherSetter: {grandMotherImg: self}
      - TrapObserverGame: {trap: self}
      - CustomShowItemImage: {wings: Wings})");
  const auto mouse = At("Mouse");
  mouse->Send("MoveLeft");
  RunFor(0.2f);
  // At x 300 the mouse is over LeftFloor, and the answer is true. The clip for the right puts it
  // at 1000, over RightFloor, and the answer turns false.
  EXPECT_TRUE(mouse->GetComponent<CustomCollisionMouse>()->CheckMouseMove());
  mouse->Send("MoveRight");
  RunFor(0.2f);
  EXPECT_FALSE(mouse->GetComponent<CustomCollisionMouse>()->CheckMouseMove());
  // `left` comes from the mouse's own clip, while Cliff and Home come from the clips that the
  // result objects start. The clip for the right makes no note of its own, so there are three
  // notes.
  EXPECT_THAT(TakeNotes(), ElementsAre("left", "Cliff", "Home"));

  const auto picture = mouse->GetComponent<Image>();
  // Three scripts on one object take one call each: the picture is switched off, it is made to
  // take hits, and the wings come on. None of them may undo what another did.
  for (const char* call : {"EndFadeOut", "EnableTrap", "ShowWingsImage"}) mouse->Send(call);
  EXPECT_TRUE(!picture->IsEnabled() && picture->takesHits && At("Wings")->IsActive());
  mouse->Send("StartFadeIn");
  EXPECT_TRUE(picture->IsEnabled());
}

}  // namespace
}  // namespace ww
