/*
 * Tests the upload page, where recordings pay out in several rounds. Recordings are put straight
 * into the save, OpenPage shows them in slots, and Settle presses the result button of one slot. A
 * payout adds the coins and stars, raises ResultCount and starts a longer wait, until the fifth
 * takes the recording away. The page is a view of the saved rows, so the tests compare slots and
 * rows after each change.
 */
#include <gmock/gmock.h>

#include "base/utility.h"
#include "broadcast/popups/upload_slot.h"
#include "data/sql/database.h"
#include "tests/broadcast/broadcast_fixture.h"

namespace ww {
namespace {

class Recordings : public BroadcastFixture {
 protected:
  Recordings() {
    NameChannel("meow");
    Enter();
  }

  static std::vector<Ref<BroadcastItemSetter_Upload>> Slots() {
    return scene().uploadRoot->GetComponentsInChildren<BroadcastItemSetter_Upload>();
  }
  void OpenPage() {
    scene().ClickedBtnUpload();
    RunFor(1);
  }
  // Looks the slot up anew on each call, because a payout can change which recording a slot shows.
  // The two steps let the page catch up.
  void Settle(int slot) {
    Slots().at(slot)->ClickedBtnResult();
    Step(2);
  }
};

TEST_F(Recordings, AFreshChannelHasOneEmptySlotAndOneForSale) {
  OpenPage();
  auto slots = Slots();
  // UploadLv 0 means one open slot, followed by a locked one that is for sale. After the purchase
  // level 1 gives two open and one locked.
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0]->txtName->text, "영상1\nEMPTY");
  EXPECT_TRUE(slots[1]->IsLocked());
  EXPECT_EQ(slots[1]->txtBtnOpen->text, "<sprite=0>-99");

  // The price is 99. With 98 nothing is sold, and 100 leaves 1 after the purchase.
  box().SetHavings(HaveID::Catfood, 98);
  slots[1]->ClickedBtnOpen();
  EXPECT_EQ(box().GetBroadcastInfo().UploadLv, 0);
  box().SetHavings(HaveID::Catfood, 100);
  slots[1]->ClickedBtnOpen();
  slots[1]->ClickedBtnOpen();  // Bought once.
  Step(2);
  EXPECT_EQ(box().GetHavings(HaveID::Catfood), 1);
  EXPECT_EQ(box().GetBroadcastInfo().UploadLv, 1);
  // Buying adds a slot, so the list has to be read again.
  slots = Slots();
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_FALSE(slots[1]->IsLocked());
  EXPECT_TRUE(slots[2]->IsLocked());
}

TEST_F(Recordings, TheWaitGrowsWithEachPayoutAndTheFifthEndsIt) {
  box().AddBroadcastRecs("Talk", "", "40", 2, DateText(Now()));
  OpenPage();
  for (int payout = 0; payout < 5; ++payout) {
    SCOPED_TRACE(payout);
    // The waits are 5, 10, 15, 20 and 25 seconds. OpenPage has already used one second of the
    // first, so 1 + 1.5 = 2.5 is not due and three more make 5.5. The second runs 7.5 and then
    // 10.5.
    const int wait = 5 * (payout + 1);
    // Stamps keep whole seconds, and the last second counts as due.
    RunFor(static_cast<float>(wait) - (payout == 0 ? 3.5f : 2.5f));
    EXPECT_FALSE(Slots().at(0)->IsDue());
    EXPECT_THAT(Slots().at(0)->txtNext->text, testing::EndsWith("초 후 정산가능"));
    RunFor(3);
    ASSERT_TRUE(Slots().at(0)->IsDue());
    EXPECT_EQ(Slots().at(0)->txtBtnResult->text, "정산하기\n<sprite=5>40\n<sprite=4>2");
    Settle(0);
    EXPECT_EQ(box().GetCoins(), ToText(40 * (payout + 1)));
    EXPECT_EQ(box().GetHavings(HaveID::Star), 2 * (payout + 1));
  }
  EXPECT_TRUE(box().GetBroacastRecs_List().empty());
  EXPECT_EQ(Slots().at(0)->txtName->text, "영상1\nEMPTY");
  EXPECT_FALSE(scene().imgRecCaution->object().IsActive());
}

TEST_F(Recordings, RecordingsOfTheSameSecondArePaidEachByItsOwnRow) {
  BroadcastInfo info = box().GetBroadcastInfo();
  // Level 2 opens three slots, one for each recording.
  info.UploadLv = 2;
  box().SetBroadcastInfo(info);
  const std::string stamp = DateText(Now() - std::chrono::hours(1));
  for (const char* coins : {"10", "20", "30"}) box().AddBroadcastRecs("Talk", "", coins, 0, stamp);
  // The second has paid four times already, with the others stamped in the same second.
  box().Close();
  Database(device.folders().data / SaveFile::kName, Database::Mode::Write)
      .Execute("UPDATE BroadcastRecs SET ResultCount = 4 WHERE CoinProfit = '20'");
  OpenPage();
  ASSERT_TRUE(Slots().at(1)->IsDue());
  Settle(1);  // Its fifth payout takes only it away.
  auto recs = box().GetBroacastRecs_List();
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0].CoinProfit, "10");
  EXPECT_EQ(recs[1].CoinProfit, "30");
  EXPECT_EQ(box().GetCoins(), "20");

  // With the second row gone, slot 1 shows the recording worth 30.
  Settle(1);  // Now the third: it counts up itself, not the first of its second.
  recs = box().GetBroacastRecs_List();
  EXPECT_EQ(recs[0].ResultCount, 0);
  EXPECT_EQ(recs[1].ResultCount, 1);
  EXPECT_EQ(recs[0].UploadTime, stamp);
  EXPECT_TRUE(Slots().at(0)->IsDue());
  // The payout began a new wait for this row alone, while the untouched one above is still due.
  EXPECT_FALSE(Slots().at(1)->IsDue());
}

TEST_F(Recordings, TheTimeLeftReadsInHoursAndMinutesOrSeconds) {
  // With 0 here the wait is the real one of three hours, which the times below count from.
  Global.testBroadcastRecSec = 0;
  // Three hours less 65 minutes ago leaves 1:05, and less 45 seconds leaves 45 seconds. The
  // patterns allow for the second or two that pass before the text is read.
  for (const auto& [ago, shown] :
       {std::pair(std::chrono::seconds(3 * 3600 - 65 * 60), "01:0[45] 후 정산가능"),
        {std::chrono::seconds(3 * 3600 - 45), "4[345]초 후 정산가능"}}) {
    for (const auto& rec : box().GetBroacastRecs_List()) box().RemoveBroadcastRecs(rec.idx);
    box().AddBroadcastRecs("Talk", "", "5", 0, DateText(Now() - ago));
    OpenPage();
    EXPECT_THAT(Slots().at(0)->txtNext->text, testing::MatchesRegex(shown));
    // The same button closes the page again, so that OpenPage opens it in the next round.
    scene().ClickedBtnUpload();
    RunFor(1);
  }
}

}  // namespace
}  // namespace ww
