// What a contact, a dropped item, a set of shown objects and a shake mean.
#include "stage/answers/subjects.h"
#include "stage/answers/tables.h"
#include "stage/game_scene_manager.h"
#include "stage/inventory.h"

namespace ww::answers {
namespace {

// Shows the game over animation for whatever was touched, but ends the game after 0.5 s only if
// Check is among the reported names. The name is compared exactly here, without the star patterns
// that rows allow.
void StopFallingGame(Report& report) {
  report.game.ScreenBlock();
  if (const auto falling = report.game.gameContent->GetComponent<FallingGame>()) {
    falling->PlayGameOverAni();
  }
  if (report.others.contains("Check")) report.Fail("GoAway", 0.5f);
}
// The contact row of games 22 and 10022 gives no list of others, so whatever Cat touches starts
// this rule; the choice between a fail and a mere stop is made inside it.
constexpr Rule kCatHit{
    .does = "blocks the screen and stops the root's AvoidFallingGame; only Check fails",
    .expects = {"Check"},
    .failIDs = {"GoAway"},
    .run = StopFallingGame};

// Moves the reported figure through the touched door. Reading the first of the others relies on
// the contact row: it demands a match for *Slide*, so the map cannot be empty here. The figure
// must also be the current padTarget, which kSteer in touch_rows.cpp sets on a release, so a
// Police that drifts into a door while the pad moves Cat stays on its page.
void TurnPage(Report& report) {
  const Ref<Object> figure = report.Named(report.name);
  const Ref<Object> door = report.Named(report.others.begin()->first);
  if (figure && door && figure.get() == report.game.padTarget.get()) {
    door->GetComponent<PageDoor>()->Paging(figure);
  }
}
// Its contact row stands last for game 10004. A Cat that touches Near1 and a slide in one report
// therefore fails with FoundByThieves1 and does not turn the page.
constexpr Rule kNextPage{.does = "the figure that the pad moves goes through that MoveToPageAction",
                         .looksUp = {"Cat", "Police", "*Slide*"},
                         .run = TurnPage};

// The last list holds what it must have touched.
constexpr Row kContacts[] = {
    {{4, 10004}, {"Cat"}, Fail("FoundByThieves1").After(0.5f), {"Near1", "Near2", "Near3"}},
    {4, {"Cat"}, Fail("FoundByThieves2").After(0.5f), {"Back1", "Back2", "Back3"}},
    {4, {"Cat"}, Clear(), {"Goal"}},
    {{22, 10022}, {"Cat"}, Run(kCatHit)},
    {10004, {"Cat"}, Fail("FoundByThieves2").After(0.5f), {"Far1", "Far2", "Far3"}},
    {10004, {"Cat", "Police"}, Run(kNextPage), {"*Slide*"}},
};

// Leaves isItemUsed false and reports no fail. In games 27 and 10027 the row for FireExt comes
// first and does nothing, so this runs for the other items that are dropped on a fire area.
constexpr Rule kFeedsFire{.does = "blocks the screen",
                          .run = [](Report& report) { report.game.ScreenBlock(); }};

// Has three ways out. With TrapOn off or missing, the drop fails and the key is spent. With it on
// and both door objects present, the door parts go off, TrapOn plays and the key is spent. With it
// on but a door part missing, it returns early and the key stays unused.
void UseKey(Report& report) {
  if (!report.IsOn("TrapOn")) {
    report.Fail("DoorBlocked", 0.5f);
  } else if (report.Named("DoorBg") && report.Named("DoorOpen")) {
    report.Switch("DoorBg", false);
    report.Switch("DoorOpen", false);
    report.Play("TrapOn");
  } else {
    return;
  }
  // Report::Fail does not touch this flag, unlike a plain Fail row in CarryOut, so the rule has to
  // set it for both branches that reach this point.
  report.isItemUsed = true;
}
// TrapOn is listed in looksUp and not in needs, because a missing TrapOn has to count as off and
// fail the drop. In needs, it would keep the rule from running.
constexpr Rule kKeyInDoor{.does = "if TrapOn is on: DoorBg and DoorOpen off, it plays; else fails",
                          .looksUp = {"TrapOn", "DoorBg", "DoorOpen"},
                          .failIDs = {"DoorBlocked"},
                          .run = UseKey};

// Spends the chair first, so it is used up even if TrapOn is off and nothing else happens.
// Otherwise the trap is taken off the door and its InventoryAction goes back to the inventory,
// which makes room for the chair.
void PlaceChair(Report& report) {
  report.isItemUsed = true;
  if (!report.IsOn("TrapOn")) return;
  report.Switch("TrapOn", false);
  report.game.AddIventory(report.ComponentOf<InventoryAction>("Trap"));
}
// Both names are in needs, so without them the rule is skipped and the dropped chair stays unused.
constexpr Rule kChairAtDoor{.does = "if TrapOn is on: it goes off, and Trap back to the inventory",
                            .needs = {"TrapOn", "Trap"},
                            .run = PlaceChair};

// The mirror of PlaceChair: the trap is spent in either case, and a chair that is on goes back to
// the inventory. LeverArea goes off together with ChairOn, so the two must be kept in step.
void PlaceTrap(Report& report) {
  report.isItemUsed = true;
  if (!report.IsOn("ChairOn")) return;
  report.Switch("ChairOn", false);
  report.Switch("LeverArea", false);
  report.game.AddIventory(report.ComponentOf<InventoryAction>("Chair"));
}
constexpr Rule kTrapAtDoor{
    .does = "if ChairOn is on: it and LeverArea go off, and Chair back to the inventory",
    .needs = {"ChairOn", "Chair", "LeverArea"},
    .run = PlaceTrap};

// Here the item is dropped on Trap itself, not on an area by the door. The cane is spent even if
// Trap has no animator to play the state.
void FishForTrap(Report& report) {
  report.Animate("Trap", "GetTrap");
  report.isItemUsed = true;
}
constexpr Rule kCaneOnTrap{
    .does = "Trap plays the state GetTrap", .needs = {"Trap"}, .run = FishForTrap};

// The last list holds what it must have been dropped on.
constexpr Row kItemDrops[] = {
    {2, {"Pistol", "Campfire", "Weapons"}, FailAsReported().After(0.5f), {"Dinosour"}},
    {7, {"Money"}, Fail("MeatBurnt").After(2.5f), {"Group3", "Group4"}},
    {7, {"Phone"}, Fail("MeatUnripe").After(0.5f), {"Group1", "Group2"}},
    {26, {"Key"}, Fail("DoorBlocked").After(0.5f), {"DoorArea"}},
    {{27, 10027}, {"FireExt"}, Nothing()},
    {{27, 10027}, {}, Run(kFeedsFire), {"FireArea1", "FireArea2", "FireArea3"}},
    {28,
     {"Cabbage", "CandyBar", "Catfood", "Fish", "Icecream", "Tomato"},
     Fail("NotHungry").After(0.5f),
     {"BowlArea"}},
    {31, {"Fish", "Catfood"}, Fail("TryIt").After(0.5f).KeepingItem(), {"Cat"}},
    {31, {"Mouse"}, Fail("WhatDoyouWant").After(0.5f).KeepingItem(), {"Cat"}},
    {31, {"Rod"}, Fail("WhyyouAngry").After(0.5f).KeepingItem(), {"Cat"}},
    {63, {"Meat"}, Fail("DontEatMeat").After(1), {"BearArea"}},
    {63, {"Candy"}, Fail("DontEatCandy").After(1), {"BearArea"}},
    {63, {"Pizza"}, Fail("DontEatPizza").After(1), {"BearArea"}},
    {63, {"MeatPizza"}, Fail("DontEatMeatPizza").After(1), {"BearArea"}},
    {{88, 10088},
     {"Teddybear", "Lollipop", "Phone"},
     Fail("DontStopCry").After(0.75f),
     {"GirlArea"}},
    {10088, {"Stethoscope", "Syringe", "Band"}, Fail("DontStopCry").After(0.75f), {"GirlArea"}},
    {10026, {"Key"}, Run(kKeyInDoor), {"DoorArea"}},
    {10026, {"Chair"}, Run(kChairAtDoor), {"DoorFrontArea"}},
    {10026, {"Trap"}, Run(kTrapAtDoor), {"DoorFrontArea"}},
    {10026, {"Cane"}, Run(kCaneOnTrap), {"Trap"}},
};

// Looks for each name among the keys of the report, not among the stage's active objects. A single
// missing name means that nothing happens, not a fail, so the player can go on; extra names do no
// harm.
void ClearIfAllReported(Report& report, Names names, float delay) {
  const auto isReported = [&](std::string_view name) { return report.others.contains(name); };
  if (std::ranges::all_of(names, isReported)) report.Clear(delay);
}
// One list serves both the rule's expects and its test, so the names declared to the content
// checker cannot drift from those compared. A report with seven of the eight waves does not clear.
constexpr Names kWaves = {"InWave1", "InWave2", "InWave3", "InWave4",
                          "InWave5", "InWave6", "InWave7", "InWave8"};
constexpr Rule kAllInWaves{.does = "clears after 1.5 s if all are on",
                           .expects = kWaves,
                           .run = [](Report& report) { ClearIfAllReported(report, kWaves, 1.5f); }};
constexpr Names kFriends = {"NickOn", "WendyOn", "EliceOn", "SimonOn"};
constexpr Rule kAllFriends{
    .does = "clears after 0.5 s if all are on", .expects = kFriends, .run = [](Report& report) {
      ClearIfAllReported(report, kFriends, 0.5f);
    }};

// The last list holds what must be on.
constexpr Row kObjectChecks[] = {
    {7, {}, Clear(), {"Meat2"}},
    {7, {}, Fail("MeatUnripe")},
    {15, {}, Run(kAllInWaves)},
    {85, {}, Run(kAllFriends)},
};

// Handles Group1 with Group2, then Smoke1 with Smoke2. The outgoing object is not switched off, it
// merely plays FadeOut. Group2 being on is also what kCrashShown in verdict_rows.cpp tests when
// game 36 reports a right answer.
void CrossFade(Report& report) {
  for (const auto& [from, to] : {std::pair{"Group1", "Group2"}, {"Smoke1", "Smoke2"}}) {
    report.Animate(from, "FadeOut");
    report.Switch(to, true);
    report.Animate(to, "FadeIn");
  }
}
constexpr Rule kCarsShaken{.does = "Group1 and Smoke1 play FadeOut; Group2 and Smoke2 on, FadeIn",
                           .needs = {"Group1", "Group2", "Smoke1", "Smoke2"},
                           .run = CrossFade};

// Releases one item per shake, in the order of the list. An item is passed over if it is missing,
// already on, or still in flight, meaning that its Ani object is on. With Pistol on and
// CampfireAni on, the next shake switches WeaponsAni on. Once all four are passed over, a shake
// does nothing and Chest does not play.
void ShakeNextOutOfChest(Report& report) {
  for (const std::string item : {"Pistol", "Campfire", "Weapons", "Candy"}) {
    const std::string flight = item + "Ani";
    if (!report.Named(item) || report.IsOn(item) || report.IsOn(flight)) continue;
    report.Switch(flight, true);
    return report.Play("Chest");
  }
}
constexpr Rule kChestShaken{
    .does = "the Ani of the first item that is off with its Ani comes on, and Chest plays",
    .looksUp = {"Pistol", "PistolAni", "Campfire", "CampfireAni", "Weapons", "WeaponsAni", "Candy",
                "CandyAni", "Chest"},
    .run = ShakeNextOutOfChest};

void ShakeBulletsOut(Report& report) {
  report.Switch("Bulb", false);
  report.Switch("GroupBullet", true);
}
constexpr Rule kBulbShaken{
    .does = "Bulb off, GroupBullet on", .needs = {"GroupBullet", "Bulb"}, .run = ShakeBulletsOut};

// Builds the root's name from the game's id, so 48 gives Game48, and passes the shake to the
// Shakeable found there.
void ShakeRoot(Report& report) {
  report.ComponentOf<Shakeable>(Format("Game{0}", report.game.gameID))->OnShake();
}
// The four rules that run ShakeRoot differ in the root that they need. A further game needs a rule
// of its own, because needs is fixed text while the name looked up follows gameID.
constexpr Rule kDiceShaken{.does = "shakes ShakeDiceGame", .needs = {"Game48"}, .run = ShakeRoot};
constexpr Rule kDieShaken{
    .does = "shakes ShakeDiceGame2", .needs = {"Game10048"}, .run = ShakeRoot};
constexpr Rule kRoomShaken{
    .does = "shakes HideAndSeekGame", .needs = {"Game10095"}, .run = ShakeRoot};
constexpr Rule kIceShaken{.does = "shakes IceTileGame", .needs = {"Game10099"}, .run = ShakeRoot};

// The empty name lists accept whatever name a shake report carries, and each game here has a
// single row, so the order of these rows does not matter.
constexpr Row kShakes[] = {
    {2, {}, Clear()},
    {36, {}, Run(kCarsShaken)},
    {48, {}, Run(kDiceShaken)},
    {10002, {}, Run(kChestShaken)},
    {10048, {}, Run(kDieShaken)},
    {10081, {}, Run(kBulbShaken)},
    {10095, {}, Run(kRoomShaken)},
    {10099, {}, Run(kIceShaken)},
};

}  // namespace

// A const at namespace scope would normally be private to its file. The extern declarations in
// tables.h, included above, give these spans external linkage so that RowsOf can read them. They
// view the constant arrays and copy nothing.
const std::span<const Row> kContactTable = kContacts;
const std::span<const Row> kItemDropTable = kItemDrops;
const std::span<const Row> kObjectCheckTable = kObjectChecks;
const std::span<const Row> kShakeTable = kShakes;

}  // namespace ww::answers
