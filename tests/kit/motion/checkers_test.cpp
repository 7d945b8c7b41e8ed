/*
 * Tests the components that watch for contacts, raycasts and switched off objects, and the
 * complaints about wrong wiring. Most tests drag or tap objects on a small stage and compare the
 * messages the ear has heard, in their order. Listen empties the ear, so each comparison covers
 * only the time since the last one.
 */
#include "kit/checkers/contact_checkers.h"
#include "tests/kit/motion/motion_fixture.h"

namespace ww {
namespace {

// The middle of the spot, and the place where the nose starts.
constexpr Vec2 kSpot{720, 1500}, kAway{200, 500};

class CheckersTest : public MotionFixture {
 protected:
  // A spot that watches a nose, which can be dragged, as can a paw.
  void SpotWith(const std::string& fields, int rows = kPlainGame) {
    Stage(R"({name: Spot, at: [720, 1500], size: 200, components: [BoxCollider2D: {isTrigger: true},
               ContactColiderChecker: {methodName: Hear, )" +
              fields + R"(}]},
      {for: {part: [Nose, Paw]}, name: $part, at: [$(200 + 900 * index), 500], size: 150,
       drag: stay, components: [BoxCollider2D, Rigidbody2D]})",
          rows);
  }
  void Carry(std::string_view name, Vec2 to) {
    Drag(At(name), to);
    // One more step after the drag lets the new contact, or its end, be noticed before the test
    // looks.
    Step();
  }
  ContactColiderChecker& spot() const { return The<ContactColiderChecker>(); }
  bool IsBoxOn() const { return spot().GetComponent<BoxCollider2D>()->IsEnabled(); }
};

TEST_F(CheckersTest, AnyEntryIsNamedOncePerWatchedObjectButOnlyThoseAreContacts) {
  SpotWith("checkTarget: [Nose, Ear], target: [Ear, Ear]");
  Carry("Paw", kSpot);
  // Two watched objects times two targets make four messages, though the paw is neither of the
  // watched. Heard(4, "Paw") is a list of four equal texts.
  EXPECT_EQ(Listen(), Heard(4, "Paw"));
  EXPECT_FALSE(spot().IsContact());
  Carry("Paw", {1100, 500});
  EXPECT_EQ(spot().GetContactName(), "");

  Carry("Nose", kSpot);
  EXPECT_TRUE(spot().IsContact());
  // Throws away the names sent when the nose came in, so that only the answers to the checks below
  // remain.
  Listen();
  At("Spot")->Send("ContactCheck", At("Paw").get());
  // Asking about the paw, which is no contact, is already enough to switch the box off.
  EXPECT_FALSE(IsBoxOn());
  At("Spot")->Send("ContactCheck", At("Nose").get());
  At("Spot")->Send("ContactCheckName");
  EXPECT_EQ(Listen(), Heard(3, "yes"));
}

// The nose must stay for 1 second. It leaves after 0.5, and the second that follows must not
// complete the stay.
TEST_F(CheckersTest, AShortStayNeitherCountsLaterNorShortensTheNextOne) {
  SpotWith("checkTarget: Nose, target: Ear, isDelay: true, delaySeconds: 1");
  Carry("Nose", kSpot);
  RunFor(0.5f);
  Carry("Nose", kAway);
  RunFor(1);
  EXPECT_FALSE(spot().IsContact());
  Carry("Nose", kSpot);
  RunFor(0.8f);
  // The names come at once, one for each of the two entries, while the answer waits. Had the first
  // 0.5 seconds been kept, 1.3 would have passed by now and "yes" would be here too.
  EXPECT_EQ(Listen(), Heard(2, "Nose"));
  RunFor(3);
  EXPECT_EQ(Listen(), Heard{"yes"});
  EXPECT_FALSE(IsBoxOn());
}

TEST_F(CheckersTest, SomeGamesWordTheMessagesTheirOwnWay) {
  // The wiring and the movement are the same in all cases, so the number of the rows alone decides
  // between a plain "yes", a "no" before it, and the names of the watched object and the target.
  const std::pair<int, Heard> kCases[] = {
      {23, {"yes"}}, {10023, {"yes"}}, {10100, {"no", "yes"}}, {46, {"Nose", "Ear"}}};
  for (const auto& [rows, messages] : kCases) {
    SpotWith("checkTarget: Nose, target: Ear, isDelay: true, delaySeconds: 0.3", rows);
    Carry("Nose", kSpot);
    RunFor(1);
    EXPECT_EQ(Listen(), messages) << rows;
  }
}

// Plays the part of the ladder that the areas turn to: it hands out its catnip and areas and keeps
// the count of each result, in order, leaving out the flag.
class LadderDouble final : public Component, public CatnipAreas {
 public:
  Objects catNip;
  std::vector<Ref<ContactColiderChecker>> area;
  std::vector<int> marked;

  static void Describe(Type<LadderDouble>& type) {
    type.Field("catNip", &LadderDouble::catNip);
    type.Field("area", &LadderDouble::area);
  }

  const Objects& GetCatNip() const override { return catNip; }
  const std::vector<Ref<ContactColiderChecker>>& GetArea() const override { return area; }
  void IsResult(int count, bool) override { marked.push_back(count); }
};
WW_COMPONENT(LadderDouble);

TEST_F(CheckersTest, TheHardLaddersAreasWatchItsCatnip) {
  Stage(R"({components: [LadderDouble: {catNip: Nip, area: [Area0, Area1]}]},
    {name: Nip, at: [200, 500], size: 150, drag: stay, components: [BoxCollider2D, Rigidbody2D]},
    {for: {i: 2}, name: Area$i, at: [720, $(2000 - 500 * i)], size: 200,
     components: [BoxCollider2D: {isTrigger: true},
                  ContactColiderChecker: {target: Ear, isDelay: true, delaySeconds: 0.3}]})",
        10067);
  // Area1 lies at 2000 - 500 = 1500, which is kSpot. The areas name no `checkTarget` of their own,
  // so they can know the nip only through the ladder. Exactly one result must arrive.
  Carry("Nip", kSpot);
  RunFor(1);
  EXPECT_EQ(The<LadderDouble>().marked, std::vector{1});
}

// The lid covers the whole stage and takes both taps, so the answer has to come from looking for
// the hole under the finger, not from the hole being tapped.
TEST_F(CheckersTest, ARaycastTellsWhetherTheFingerIsOverItsTarget) {
  Stage(R"({name: Hole, at: [720, 1500], size: 200, area: true},
    {name: Lid, stretch: true, onClick: CheckRaycast,
     components: [RaycastChecker: {checkTarget: Hole, target: Ear, methodName: Hear}]})");
  Tap(kAway);
  Tap(kSpot);
  EXPECT_EQ(Listen(), (Heard{"no", "yes"}));
}

TEST_F(CheckersTest, AKeyFiresAWhileAfterAllAreOffOnceForEachSwitchOn) {
  Stage(R"({for: {i: 2}, name: Fly$i, at: [$(400 + 400 * i), 900], size: 200, tap: {hide: self}},
    {name: Judge, components: [TELLS(done), ObjectOnOffChecker: {
      checkObjects: [Fly0, Fly1], targetKey: done, targetKeyDelay: 0.5}]})");
  // One fly of two is gone, and a full second, twice the delay, passes without the key.
  Tap(At("Fly0"));
  RunFor(1);
  Tap(At("Fly1"));
  RunFor(0.4f);
  EXPECT_EQ(Listen(), Heard{});
  // The flies stay off for 2 more seconds, and yet the key comes just once.
  RunFor(2);
  EXPECT_EQ(Listen(), Heard{"done"});
  At("Judge")->SetActive(false);
  // Both flies are still off, so switching the judge on again is enough for another key.
  At("Judge")->SetActive(true);
  RunFor(1);
  EXPECT_EQ(Listen(), Heard{"done"});
}

TEST_F(CheckersTest, TheContentCheckerRefusesWiringThatCannotWork) {
  // Each pair holds a faulty list of components and a word that the complaint must contain, so
  // that whoever wrote the content learns which part to look at.
  const std::pair<const char*, const char*> kCases[] = {
      {"ZoomAction: {zoomTarget: self, isUseScale: true, maxTargetKey: big}", "minTargetRate"},
      {"ZoomAction: {zoomTarget: Ear}", "width"},
      {"PitchAction: {direction: Up, target: Ear, targetMethod: Here}", "Here"},
      {"ContactChecker", "collider"},
      {"BoxCollider2D, ContactColiderChecker: {checkTarget: Ear, methodName: Hear}", "target"},
      {"ObjectTimer: {startTime: 3}", "timeLines"},
      {"RandomPositionSetter: {objects: [Ear, self], randomPositions: Ear}", "fewer"},
      {"AutoObjCreator: {prefObj: Ear, pointTopLeft: Ear, pointBotRight: Ear}", "active: false"},
      {"RainHitTheObject", "Rain_Idle"},
      {"CustomDelaySight: {sight: Ear, near: Ear, back: Ear}", "ThiefBackSight"},
      {"MoveToPageAction: {nextPage: Ear}", "Slide"},
  };
  for (const auto& [components, complaint] : kCases) {
    EXPECT_THAT(Complaint(Format("{components: [{0}]}", components)),
                testing::HasSubstr(complaint));
  }
  EXPECT_THAT(Complaint("{components: [RainHitTheObject], clips: {Rain_Idle: {turn: 0}, "
                        "Rain_Left: {0.2: {call: Init}}, Rain_Middle: {0.2: {turn: 9}}, "
                        "Rain_Right: {0.2: {call: Init}}}}"),
              testing::HasSubstr("Rain_Middle must end with call: Init"));
  // Here all three clips end with the call, so the complaint is no longer about them but about the
  // tag.
  EXPECT_THAT(Complaint("{alpha: 1, components: [RainHitTheObject], clips: {Rain_Idle: {turn: 0}, "
                        "Rain_Left: {0.2: {call: Init}}, Rain_Middle: {0.2: {call: Init}}, "
                        "Rain_Right: {0.2: {call: Init}}}}"),
              testing::HasSubstr("tagged Player"));
}

}  // namespace
}  // namespace ww
