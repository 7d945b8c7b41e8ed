#include <set>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "kit/scripts/random_layouts.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::UnorderedElementsAre;

using RandomScripts = KitFixture;

TEST_F(RandomScripts, MenAndDevilsNeverShareAPlace) {
  std::set<std::pair<float, float>> seen;
  for (int i = 0; i < 60; ++i) {
    stage = Spawn(R"(
components: [CustomRandomPosition: {TargetPosObj: [P0, P1, P2], manObj: [Man, Coat], devilObj: Imp}]
children: [{name: P$i, for: {i: 3}, at: [$(100 + 100 * i), 0]}, {name: Man}, {name: Coat}, {name: Imp}])");
    Step();
    EXPECT_EQ(PlaceOf("Man"), PlaceOf("Coat"));
    EXPECT_NE(PlaceOf("Man"), PlaceOf("Imp"));
    seen.emplace(PlaceOf("Man").x, PlaceOf("Imp").x);
  }
  EXPECT_THAT(seen, SizeIs(6));
  EXPECT_THAT(CustomRandomPosition::GetRandomInt(3, 5, 8), UnorderedElementsAre(5, 6, 7));
  EXPECT_THROW(CustomRandomPosition::GetRandomInt(4, 5, 8), Error);
}

TEST_F(RandomScripts, OnlyTheBlinkingDogShakesHandsAndOnlyAPlainOneIsCalledWrong) {
  Build(R"(
  - name: Pack
    components: [CustomFoundDog: {dogList: [D0, D1, D2, D3], ball: Ball, spottedSprite: Props/fish}]
    children:
      - {name: Ball}
      - name: D$i
        for: {i: 4}
        at: [$(200 + 300 * i), 900]
        image: Props/dog
        clips: {ShakeHand: {length: 1}}
        components: [Animator: {enabled: false}, ObjectAction: {enabled: false}])",
        108);
  const auto pack = At("Pack")->GetComponent<CustomFoundDog>();
  const std::string leashed = pack->GetLeashdogName(), blinking = pack->GetBlinkDogName();
  EXPECT_EQ(PlaceOf("Ball"), PlaceOf(leashed) + Vec2(0, -85));
  EXPECT_EQ(At(pack->GetSpottedDogName())->GetComponent<Image>()->sprite.name(), "fish");

  std::set<std::string> plain{"D0", "D1", "D2", "D3"};
  for (const std::string& dog : {leashed, pack->GetSpottedDogName(), blinking}) {
    EXPECT_EQ(plain.erase(dog), 1);
    At("Pack")->Send("PlayShakeHandAnimation", dog);
    At("Pack")->Send("ActiveWrongEffect", dog);
    EXPECT_EQ(At(dog)->GetComponent<Animator>()->IsEnabled(), dog == blinking);
    EXPECT_EQ(At(blinking)->GetComponent<Animator>()->IsPlaying("ShakeHand"), dog == blinking);
  }
  EXPECT_EQ(Outcome(), "");
  At("Pack")->Send("ActiveWrongEffect", *plain.begin());
  EXPECT_EQ(Outcome(), "fail NormalDog");
}

TEST_F(RandomScripts, AMachineServesOnlyWhileLitAndRefusesBadOrders) {
  Build(R"(
  - name: Shop
    components:
      - VenderSnakeSetter:
          {venderSet1: Set1, venderSet2: Set2, venderLeft: Left, venderRight: Right, nollaLeft: NollaLeft,
           nollaRight: NollaRight, canImgs: [Props/key, Props/bell, Props/dog, Props/fish]}
  - {name: Set1}
  - {name: Set2}
  - name: $side
    for: {side: [Left, Right]}
    clips: {VenderLight: {length: 1}, VenderOut: {length: 1}}
    children: [{name: OutMask, children: [{name: Can$side, image: ""}]}]
  - name: Nolla$side
    for: {side: [Left, Right]}
    active: $(side == 'Right')
    components: [PlayAction]
    clips: {Start: {0.1: {call: Inbox.Note($side)}}})");
  EXPECT_THAT(OnAmong({"Set1", "Set2"}), SizeIs(1));
  const auto shop = At("Shop");
  const auto can = At("CanRight")->GetComponent<Image>();
  SendValue(shop, "SelectDrinkStart", "left");
  SendValue(shop, "SelectDrink", "right,3");
  EXPECT_FALSE(can->sprite);

  SendValue(shop, "SelectDrinkStart", "right");
  for (const char* order : {"right", "right,x", "right,4", "right,-1"}) {
    SendValue(shop, "SelectDrink", order);
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << order;
  }
  SendValue(shop, "SelectDrink", "right,3");
  SendValue(shop, "SelectDrink", "right,0");
  RunFor(0.3f);
  EXPECT_EQ(can->sprite.name(), "fish");
  EXPECT_EQ(can->transform().size(), Vec2(77, 112));
  EXPECT_THAT(TakeNotes(), ElementsAre("Right"));
  SendValue(shop, "SelectDrink", "left,2");
  EXPECT_EQ(At("CanLeft")->transform().size(), Vec2(79, 159));
}

TEST_F(RandomScripts, TheDoughnutReplacesItsOwnTwin) {
  Build(R"(
  - {name: Dog, components: [DogDonutGame: {donutAnis: [Win0, Win1], failAnis: [Fail0, Fail1]}]}
  - {name: Win$i, for: {i: 2}, active: false}
  - {name: Fail$i, for: {i: 2}})");
  At("Dog")->Send("RandomAnimation");
  EXPECT_THAT(OnAmong({"Win0", "Win1", "Fail0", "Fail1"}),
              testing::AnyOf(ElementsAre("Win0", "Fail1"), ElementsAre("Win1", "Fail0")));
}

TEST_F(RandomScripts, TheCheckerRefusesTemplatesThatCouldNotBePlayed) {
  const std::pair<const char*, const char*> kTraps[] = {
      {"CustomRandomPosition: {TargetPosObj: A}", "needs 2 entries"},
      {"CustomFoundDog: {dogList: [A, A], ball: A, spottedSprite: Props/dog}", "needs 3 entries"},
      {"CustomTutorial7: {gamewindows: [A, A], disCorrectObjects: A, correctObject: A}",
       "disCorrectObjects"},
      {"CustomTutorial5: {airconCollider: A, correctObj: A, incorretObjs: A}", "stored disabled"},
      {"CustomTutorial8: {playActions: A, succeedName: Yes, failedName: No}", "needs a clip Yes"},
  };
  for (const auto& [component, complaint] : kTraps) {
    const std::string yaml = fmt::format(
        "components: [{}]\nchildren: [{{name: A, components: [CapsuleCollider2D, PlayAction]}}]",
        component);
    EXPECT_THAT([&] { Spawn(yaml); }, testing::ThrowsMessage<std::exception>(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace ww
