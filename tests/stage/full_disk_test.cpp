/*
 * Takes each way to gain something in a stage up to its last tap, breaks the disk, and then makes
 * that tap. Every case in the table runs three times: with a full disk, with a disk that fails to
 * keep the writes, and with a working one. The first two must show the save error in place of the
 * gain and lead back to the main scene; the third proves that the gain would otherwise be visible.
 */
#include "tests/support/full_disk.h"

#include "app/popups/public_popup_manager.h"
#include "base/utility.h"
#include "data/save/save_file.h"
#include "engine/templates/scenes.h"
#include "engine/ui/label.h"
#include "services/shop/packages.h"
#include "services/shop/shop_pop.h"
#include "stage/popups/fail_popups.h"
#include "stage/popups/hint_popup.h"
#include "tests/stage/stage_fixture.h"
#include "tests/support/failing_disk.h"
#include "tests/support/kills.h"

namespace ww {
namespace {

using testing::HasSubstr;

// The disk fills up in the middle of a stage, just before the player earns or buys something.
class FullDiskTest : public StageFixture {
 public:
  FullDiskTest() : StageFixture(BuildFlags::Full()) {}
  using StageFixture::game;
  using StageFixture::RunFor;
  using StageFixture::Tap;

  // Throws with the name of what is missing, so a renamed button is not mistaken for a gain that
  // was not shown.
  static Ref<Object> Part(const Object& of, std::string_view name) {
    const Ref<Object> part = Utility::FindGameObject(of, name);
    if (!part) throw Error("there is no {}", name);
    return part;
  }
  static Ref<Object> Part(const Component& of, std::string_view name) {
    return Part(of.object(), name);
  }

  HintPopSetter& OpenHints() {
    game().ClickedHint();
    RunFor(0.5f);
    return *FindComponent<HintPopSetter>();
  }

  // As from the hints, which is where a stage has its shop.
  void OpenShop() {
    OpenHints();
    PublicPopupManager::Instance().OpenShop();
    RunFor(0.5f);
  }

  std::string Dump() {
    // The save is closed so that the file can be read as it lies on the disk; tests go on using
    // box() after this.
    box().Close();
    return DumpSave(device.folders().data / SaveFile::kName);
  }
};

// A popup that was never made counts as not shown, the same as one that is switched off.
bool IsShown(const Ref<Object>& object) { return object && object->IsActive(); }

struct Case {
  const char* name;
  // Plain function pointers, so the lambdas capture nothing and reach the stage through the test
  // they are handed. That is why FullDiskTest makes the fixture's members public.
  void (*prepare)(FullDiskTest&);
  void (*act)(FullDiskTest&);
  bool (*isShown)();  // What the player would see, had it been saved.
};

// Lets GoogleTest print a case by its name instead of by its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// In each case prepare stops just short of the tap that saves, and act is that tap alone. Anything
// saved earlier, such as opening the first hint, belongs in prepare. For the two retries the gain
// shows as the charge popup going away, hence the negated checks.
const Case kCases[] = {
    {"Hint",
     [](FullDiskTest& t) {
       HintPopSetter& hints = t.OpenHints();
       t.Tap(t.Part(hints, "Hint1"));
       t.RunFor(0.5f);
       t.Tap(t.Part(*hints.hint1, "OK"));
       t.RunFor(0.5f);
       t.Tap(t.Part(hints, "Hint2"));
       t.RunFor(0.5f);
     },
     [](FullDiskTest& t) {
       // The second hint asks first, and this Yes is what buys it.
       t.Tap(t.Part(*FindComponent<HintPopSetter>()->hintCheckPopup[1], "Yes"));
     },
     [] { return FindComponent<HintPopSetter>()->hint2->IsActive(); }},
    {"ShopCatfood", [](FullDiskTest& t) { t.OpenShop(); },
     [](FullDiskTest& t) { t.Tap(t.Part(*Find("X30"), "Buy")); },
     [] { return IsShown(Find("GotItemPop")); }},
    {"AdCatfood", [](FullDiskTest& t) { t.OpenShop(); },
     [](FullDiskTest& t) { t.Tap(Find("Ads")); }, [] { return IsShown(Find("GotItemPop")); }},
    {"Package",
     [](FullDiskTest& t) {
       t.OpenShop();
       FindComponent<ShopPopSetter>()->OnTap(1);
       t.RunFor(0.5f);
       // Buying a package opens a notice, and only its OK completes the purchase in act.
       t.Tap(t.Part(*FindComponents<ShopPopPackageSetter>().at(0), "Buy"));
       t.RunFor(0.5f);
     },
     [](FullDiskTest& t) { t.Tap(t.Part(*Find("CheckNoticePop"), "OK")); },
     [] { return IsShown(Find("GotItemPop")); }},
    {"Win", [](FullDiskTest&) {}, [](FullDiskTest& t) { t.game().CustomResult(true); },
     [] { return IsShown(Find("ClearTalkPop")); }},
    {"BoughtRetry",
     [](FullDiskTest& t) {
       t.game().CustomResult(false);
       // The wrong popup takes a while to come up after the stage is lost.
       t.RunFor(3);
       t.Tap(t.Part(*FindComponent<WrongPopSetter>(), "Retry"));
       t.RunFor(0.5f);
     },
     [](FullDiskTest& t) { t.Tap(t.Part(*FindComponent<ChargeRetryPopSetter>(), "Pay")); },
     [] { return !IsShown(Find("ChargeRetryPop")); }},
    {"AdRetry",
     [](FullDiskTest& t) {
       t.game().CustomResult(false);
       t.RunFor(3);
       t.Tap(t.Part(*FindComponent<WrongPopSetter>(), "Retry"));
       t.RunFor(0.5f);
     },
     [](FullDiskTest& t) { t.Tap(t.Part(*FindComponent<ChargeRetryPopSetter>(), "Ad")); },
     [] { return !IsShown(Find("ChargeRetryPop")); }},
};

class FullDiskCase : public FullDiskTest, public testing::WithParamInterface<Case> {};

TEST_P(FullDiskCase, NothingUnsavedIsShownAsGainedAndEarlierProgressStays) {
  const Case& c = GetParam();
  box().SetHavings(HaveID::Catfood, 10);
  // With no retries left, Retry leads to the charge popup that the last two cases need.
  box().SetStages_ChargeRetry(kPlainStage, 0);
  Enter(kPlainGame);
  c.prepare(*this);
  // Taken after prepare, which may save things itself, and before the disk fills up.
  const std::string before = Dump();
  {
    // The disk is full until the end of this block, so the steps after it have room again.
    const FullDisk full;
    c.act(*this);
    RunFor(3);
  }
  ASSERT_TRUE(Find("SaveErrorPop"));
  EXPECT_THAT(FindNearest(*Find("SaveErrorPop"), "Comment").at(0)->GetComponent<Label>()->text,
              HasSubstr("disk is full"));
  EXPECT_FALSE(c.isShown());
  // The gain must be taken back in memory as well as be missing from the file.
  EXPECT_EQ(box().GetHavings(HaveID::Catfood), 10);
  EXPECT_EQ(Dump(), before);
  TakeErrors();  // Each failed write is logged too.

  Tap(FindNearest(*Find("SaveErrorPop"), "GoOn").at(0));
  RunFor(4);
  EXPECT_FALSE(Find("SaveErrorPop"));
  EXPECT_EQ(Service<Scenes>().current(), "MainScene");
  EXPECT_EQ(Dump(), before);
  // 10 and 1 make 11: the failed gain has left no trace, and the save takes changes again.
  EXPECT_EQ(box().AddHavings(HaveID::Catfood, 1), 11) << "the save is written again";
}

// The disk takes the writes but then fails to keep them: the player is told so before any gain
// shows.
TEST_P(FullDiskCase, AFailedWaitForTheDiskShowsNoGain) {
  const Case& c = GetParam();
  box().SetHavings(HaveID::Catfood, 10);
  box().SetStages_ChargeRetry(kPlainStage, 0);
  Enter(kPlainGame);
  c.prepare(*this);
  {
    // Here the writes go through and the wait for them fails, so the file is not compared with an
    // earlier dump as it is for the full disk.
    const FailingDisk failing;
    c.act(*this);
    RunFor(3);
  }
  ASSERT_TRUE(Find("SaveErrorPop"));
  EXPECT_FALSE(c.isShown());
  TakeErrors();

  Tap(FindNearest(*Find("SaveErrorPop"), "GoOn").at(0));
  RunFor(4);
  EXPECT_FALSE(Find("SaveErrorPop"));
  EXPECT_EQ(Service<Scenes>().current(), "MainScene");
}

// The same with room on the disk, so that what is looked for above is there to see.
TEST_P(FullDiskCase, WithRoomItIsSavedAndShown) {
  const Case& c = GetParam();
  box().SetHavings(HaveID::Catfood, 10);
  box().SetStages_ChargeRetry(kPlainStage, 0);
  Enter(kPlainGame);
  c.prepare(*this);
  const std::string before = Dump();
  c.act(*this);
  RunFor(3);
  EXPECT_FALSE(Find("SaveErrorPop"));
  EXPECT_TRUE(c.isShown());
  // The file itself has to change, since a popup alone would not prove that anything was saved.
  EXPECT_NE(Dump(), before);
}

// GoogleTest builds test names from these, so the names in the table have to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(, FullDiskCase, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ww
