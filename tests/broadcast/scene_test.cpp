/*
 * Tests the broadcast scene while nothing is on air, along with the channel name helpers. Most
 * tests write a state into the save, call Enter and read what the scene shows, so the order
 * matters: what is saved after Enter is not what the scene was built from. The first test covers a
 * save made with the feature switched off, whose tables are created on entering. The rest cover
 * the idle screen and its room, the wait between broadcasts, the quit popup and the toast.
 */
#include <gmock/gmock.h>

#include "app/popups/floating_texts.h"
#include "base/utility.h"
#include "broadcast/broadcast_scene_manager.h"
#include "data/box_manager.h"
#include "tests/broadcast/broadcast_fixture.h"

namespace ww {
namespace {

// Starts from the flags of a shipped build, under which the save is created without the broadcast
// tables.
class OnAShippedSave : public BroadcastFixture {
 protected:
  OnAShippedSave() : BroadcastFixture(BuildFlags::Shipped()) {}
};

// The home's button leads here whatever the flags were when the save was made.
TEST_F(OnAShippedSave, EnteringMakesTheTablesThatTheSaveLacks) {
  for (const char* table : {"BroadcastInfo", "BroadcastInteriors", "BroadcastRecs", "BroadcastFans",
                            "BroadcastSubjects", "Coins"}) {
    // Checks the starting point. If a table were already there, finding it after Enter would prove
    // nothing.
    ASSERT_FALSE(SaveHasTable(table)) << table;
  }
  Global.isUseBroadcast = true;  // Switched on after the save was made.
  Enter();
  EXPECT_TRUE(scene().btnLiveStream->IsActiveInTree());
  EXPECT_EQ(scene().txtPeople->text, "0");
  for (const char* table : {"BroadcastInfo", "BroadcastInteriors", "BroadcastRecs", "BroadcastFans",
                            "BroadcastSubjects"}) {
    EXPECT_TRUE(SaveHasTable(table)) << table;
  }
  EXPECT_FALSE(SaveHasTable("Coins"));  // Coins stay off with their flag.

  Global.isUseCoin = true;
  // Entering a second time adds the table for the flag that has been switched on since, and the
  // coins start at 0.
  Enter();
  EXPECT_TRUE(SaveHasTable("Coins"));
  EXPECT_EQ(box().GetCoins(), "0");
}

TEST_F(BroadcastFixture, IdleScreenShowsTheChannelAndItsRoom) {
  NameChannel("cheesecake");
  BroadcastInfo info = box().GetBroadcastInfo();
  info.Subscribe = "1234";
  info.LiveGrade = 2;
  info.Light = 4;  // The torch, which stands on the desk.
  info.MicDeco = 2;
  box().SetBroadcastInfo(info);
  box().AddCoins("5000");
  Enter();

  // The name has ten characters, of which seven are kept before the dots.
  EXPECT_EQ(scene().txtProfile->text, "cheesec..");
  EXPECT_EQ(scene().imgLiveGrade->sprite.name(), "icon_grade2");
  EXPECT_EQ(scene().txtPeople->text, Utility::GetStringNumberAsCompressedUnitNumber("1234"));
  EXPECT_EQ(scene().txtCoin->text, Utility::GetStringNumberAsCompressedUnitNumber("5000"));
  EXPECT_EQ(scene().imgPeople->sprite.name(), "icon_people");
  EXPECT_FALSE(scene().groupLiveStreamPanel->object().IsActive());
  EXPECT_FALSE(scene().imgGrandMa->IsActive());
  EXPECT_FALSE(scene().btnEnd->IsActive());
  EXPECT_FALSE(scene().imgRecCaution->object().IsActive());

  // Each of the ten places holds its furnishing, named by group and choice.
  const std::vector<int> choices = {0, 0, 0, 0, 0, 0, 2, 4, 0, 0};
  for (int group = 0; group < 10; ++group) {
    const Object& anchor = *scene().prefabPoints[group];
    // Exactly one child, so neither an empty place nor a second furnishing on top of the first
    // gets through.
    ASSERT_EQ(anchor.childCount(), 1) << group;
    EXPECT_EQ(anchor.Child(0)->name(), fmt::format("{}_{}", group, choices[group]));
  }
  EXPECT_EQ(scene().chairArmPoint->Child(0)->name(), "Sub4_0");
  const Object& desk = *scene().prefabPoints[3];
  // Measures how far a group's furnishing is from a named spot on the desk. Choices count from 0
  // and spots from 1, so Light 4 goes to Light_5_Pos and MicDeco 2 to Mic_3_Pos.
  const auto onDesk = [&](int group, std::string_view spot) {
    return glm::distance(scene().prefabPoints[group]->Child(0)->transform().position(),
                         Utility::FindGameObject(desk, spot)->transform().position());
  };
  EXPECT_LT(onDesk(7, "Light_5_Pos"), 0.5f);
  EXPECT_LT(onDesk(6, "Mic_3_Pos"), 0.5f);
  // The torch is drawn in front of the microphone.
  EXPECT_GT(scene().prefabPoints[7]->siblingIndex(), scene().prefabPoints[6]->siblingIndex());
}

TEST_F(BroadcastFixture, TheWaitAfterABroadcastCountsDownToTheStartButton) {
  NameChannel("meow");
  // Seconds since the last broadcast, where -1 stands for none at all. The wait is one minute, so
  // 57 still waits and 61 does not. A day and 20 seconds must not be taken for 20 seconds, as it
  // would be if whole days were dropped.
  for (const auto& [ago, waits] :
       {std::pair(-1, false), {20, true}, {57, true}, {61, false}, {86400 + 20, false}}) {
    SCOPED_TRACE(ago);
    BroadcastInfo info = box().GetBroadcastInfo();
    info.EndTime = ago < 0 ? "" : DateText(Now() - std::chrono::seconds(ago));
    box().SetBroadcastInfo(info);
    Enter();
    EXPECT_EQ(scene().groupWaitPanel->IsActive(), waits);
    EXPECT_EQ(scene().btnLiveStream->IsActive(), !waits);
    if (ago == 20) {
      // 60 - 20 leaves 40, or 39 if a second turned over while entering.
      EXPECT_THAT(scene().txtWaitTime->text, testing::MatchesRegex("방송시작까지 0m (39|40)s"));
    }
  }
  // The panel gives way once no whole second is left.
  BroadcastInfo info = box().GetBroadcastInfo();
  info.EndTime = DateText(Now() - std::chrono::seconds(58));
  box().SetBroadcastInfo(info);
  Enter();
  ASSERT_TRUE(scene().groupWaitPanel->IsActive());
  // About two seconds are left, and the calendar is moved three ahead instead of letting that time
  // run. The steps give the scene a chance to notice.
  device.calendar().Set(Now() + std::chrono::seconds(3));
  Step(10);
  EXPECT_FALSE(scene().groupWaitPanel->IsActive());
  EXPECT_TRUE(scene().btnLiveStream->IsActive());
  // The end was overshot by a second, and the text still stops at zero.
  EXPECT_EQ(scene().txtWaitTime->text, "방송시작까지 0m 0s");
}

TEST_F(BroadcastFixture, TheQuitPopupPausesUntilItIsAnswered) {
  NameChannel("meow");
  Enter();
  scene().ClickedEnd();
  Step(30);
  EXPECT_TRUE(scene().isBroadcastPause);
  Tap(Utility::FindGameObject(*Find("BroadcastQuitPop"), "Stay").get());
  Step(30);
  EXPECT_FALSE(scene().isBroadcastPause);
  EXPECT_FALSE(Find("BroadcastQuitPop"));
  // An answer that the scene does not know must not bring the pause back.
  scene().CallbackBroadcastQuitPop("something else");
  EXPECT_FALSE(scene().isBroadcastPause);
}

TEST_F(BroadcastFixture, ASecondToastReplacesTheTextOfTheFirst) {
  NameChannel("meow");
  Enter();
  scene().CreateToastPop("one");
  Step();
  // Comes one step after the first, while that toast is still on screen. There must be one toast
  // afterwards, carrying the new text.
  scene().CreateToastPop("two");
  Step();
  const auto toasts = scene().popupParent->GetComponentsInChildren<ToastPopSetter>();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->comment->text, "two");
  RunFor(2.5f);
  // The toast has left by itself, and the scene's reference to it is empty again.
  EXPECT_FALSE(scene().toast);
}

TEST(ChannelName, BlankInAnyScriptAndCutBetweenCharacters) {
  // Blank covers more than the ASCII space: U+3000 is the wide space of East Asian text and U+00A0
  // the no-break space. One visible character is enough to make a name.
  for (const auto& [name, blank] : {std::pair("", true),
                                    {" ", true},
                                    {"\u3000", true},
                                    {" \u00A0\t", true},
                                    {" a ", false},
                                    {"-", false}}) {
    EXPECT_EQ(IsBlankChannelName(name), blank) << name;
  }
  // The limit is seven units, of which the cat emoji takes two, as in UTF-16. "abcde😺" is 5 + 2 =
  // 7 and fits. "abcdef😺" is 8, and a cut after seven would split the emoji, so it is dropped
  // whole. A Korean letter counts as one.
  for (const auto& [name, shown] : {std::pair("abcdefg", "abcdefg"),
                                    {"abcdefgh", "abcdefg.."},
                                    {"할머니의고양이방송", "할머니의고양이.."},
                                    {"abcdef😺", "abcdef.."},
                                    {"abcde😺", "abcde😺"},
                                    {"abcde😺x", "abcde😺.."}}) {
    EXPECT_EQ(ShortChannelName(name), shown) << name;
  }
}

}  // namespace
}  // namespace ww
