/*
 * Checks the small popups that tell the player something, and the texts behind them. One test
 * opens notices in every text language and looks at their labels; two count the children of a host
 * to see that popups go when closed and do not pile up. The last needs no popup: it reads the
 * texts from DBManager and compares them with the English ones.
 */
#include "app/popups/notices.h"

#include <cctype>

#include "base/language.h"
#include "data/db_manager.h"
#include "tests/support/game_fixture.h"
#include "tools/playtest/player/screen.h"

namespace ww {
namespace {

using NoticesTest = GameFixture;

TEST_F(NoticesTest, EachFitsItsTextInEveryLanguage) {
  for (const TextLanguage& language : kTextLanguages) {
    Global.LANGUAGE = language.code;
    // Takes no argument, so the language has to be in Global before the call.
    ApplyTextLanguage();
    for (const std::string id :
         {"AdsLoadFail", "AdsNotYet", "PerMicFirst_And", "PerMicSecond_And"}) {
      SCOPED_TRACE(Global.LANGUAGE + " " + id);
      // The id decides which kind of notice is made: "AdsLoadFail" an advert notice,
      // "PerMicFirst_And" a permission notice.
      id.starts_with("Ads") ? app().CreateAdsNoticePop(id) : app().CreatePermissionNoticePop(id);
      // The labels are read once the popup has had half a second to open, not in the frame that
      // makes it.
      RunFor(0.5f);
      EXPECT_THAT(playtest::FindUntidyLabels(), testing::IsEmpty());
      EXPECT_THAT(playtest::ReadTexts(*popups()), testing::Each(testing::Ne("")));
      // The next round expects its own popup to be the first child, so this one has to be gone by
      // then; the step lets the removal take effect.
      popups()->Child(0)->Destroy();
      Step();
    }
  }
}

// A host that lasts, as the shop does, would otherwise keep every gift popup it ever showed.
TEST_F(NoticesTest, AGiftPopupGoesOnceItHasClosed) {
  const Ref<Object> host = popups();
  // The host may have other children, so the test compares with this count and not with zero.
  const int before = host->childCount();
  for (int i = 0; i < 3; ++i) {
    OpenGotItemPop(host, "Catfood", 3);
    RunFor(0.5f);
    ASSERT_TRUE(Find("GotItemPop"));
    // Holds in each of the three rounds, so no popup of an earlier round is left.
    EXPECT_EQ(host->childCount(), before + 1);
    Tap(Find("Done"));
    RunFor(0.5f);
    EXPECT_EQ(host->childCount(), before);
  }
  // One that is still open stays, although its host is switched off and on again.
  OpenGotItemPop(host, "Catfood", 3);
  RunFor(0.5f);
  // Switching the host off disables the popup without closing it. A removal that was tied to being
  // disabled would take the popup away here.
  host->SetActive(false);
  host->SetActive(true);
  Step();
  EXPECT_EQ(host->childCount(), before + 1);
}

// A quick second tap on what asked for a notice does not stack the same notice on itself; another
// notice still opens, and the same one again once the first has gone.
TEST_F(NoticesTest, TheSameNoticeIsNotStackedOnItself) {
  const Ref<Object> host = popups();
  const int before = host->childCount();
  OpenNoticePop(host, "NeedDizHint");
  // Follows in the same frame, before the first notice has had a step to open, and must still be
  // recognised as a repeat.
  OpenNoticePop(host, "NeedDizHint");
  RunFor(0.5f);
  EXPECT_EQ(host->childCount(), before + 1);
  OpenNoticePop(host, "NeedDurivAdaHint");
  RunFor(0.5f);
  // Two more than before: a notice with a different id opens beside the first.
  EXPECT_EQ(host->childCount(), before + 2);
  for (const Ref<Object>& open : host->Children()) {
    // Takes away the notices and leaves whatever else the host holds, so that the count falls back
    // to before.
    if (open->GetComponent<NoticePopSetter>()) open->Destroy();
  }
  Step();
  OpenNoticePop(host, "NeedDizHint");
  RunFor(0.5f);
  // The same id opens again, so what counts is whether the notice is still there, not whether it
  // was ever shown.
  EXPECT_EQ(host->childCount(), before + 1);
}

TEST_F(NoticesTest, EveryTextThatTheShellAsksForIsWrittenInEachLanguage) {
  // With the places that each fills in.
  const std::pair<std::string, int> ids[] = {{"Setting", 0},
                                             {"BGM", 0},
                                             {"SFX", 0},
                                             {"Vibration", 0},
                                             {"Language", 0},
                                             {"PushMsg", 0},
                                             {"AdsPush", 0},
                                             {"NightPush", 0},
                                             {"GameInfo", 0},
                                             {"GameAbout", 0},
                                             {"Close", 0},
                                             {"Done", 0},
                                             {"ON", 0},
                                             {"OFF", 0},
                                             {"Quit", 0},
                                             {"QuitQuetions", 0},
                                             {"OpenAppSetting", 0},
                                             {"PerMicFirst_And", 0},
                                             {"PerMicSecond_And", 0},
                                             {"AdsLoadFail", 0},
                                             {"AdsNotYet", 0},
                                             {"AdsFree", 0},
                                             {"AdsHintCatfood", 0},
                                             {"SubscriptionInfo", 0},
                                             {"Purchase_Complete", 0},
                                             {"ChargeCan", 0},
                                             {"NoCat", 0},
                                             {"GotCatfood", 1},
                                             {"GotIQ", 1},
                                             {"GotSPCat", 1},
                                             {"Package_Popup_Pay", 2},
                                             {"Package_Check", 0},
                                             {"PackageDress", 0},
                                             {"PackageDress_Detail", 0},
                                             {"PackageDress_Popup", 0},
                                             {"PackageWarrior", 0},
                                             {"PackageWarrior_Detail", 0},
                                             {"PackageWarrior_Popup", 0},
                                             {"PackageHeroine", 0},
                                             {"PackageHeroine_Detail", 0},
                                             {"PackageHeroine_Popup", 0}};
  // Filled when the loop reaches "en", so that language has to come first in kTextLanguages. For
  // one ahead of it the entry would still be empty and the comparison would be skipped.
  std::map<std::string, std::string> english;
  for (const TextLanguage& language : kTextLanguages) {
    Global.LANGUAGE = language.code;
    ApplyTextLanguage();
    for (const auto& [id, places] : ids) {
      SCOPED_TRACE(Global.LANGUAGE + " " + id);
      const std::string text = DBManager::Instance().GetUIText(id);
      EXPECT_NE(text, "");
      for (int place = 0; place < 2; ++place) {
        // The doubled braces are escapes, so place 0 gives the text "{0}". A text must hold
        // exactly the places listed for it: "GotIQ" with 1 needs "{0}" and must not have "{1}",
        // "Package_Popup_Pay" with 2 needs both, and "Close" with 0 neither.
        EXPECT_EQ(text.find(fmt::format("{{{}}}", place)) != std::string::npos, place < places);
      }
      if (Global.LANGUAGE == "en") {
        english[id] = text;
      } else if (std::ranges::any_of(english[id],
                                     [](unsigned char c) { return std::isalpha(c); })) {
        // A text that equals the English one counts as not translated. English texts without a
        // letter, such as bare digits or signs, are exempt, as they may well be the same in every
        // language.
        EXPECT_NE(text, english[id]);
      }
    }
  }
}

}  // namespace
}  // namespace ww
