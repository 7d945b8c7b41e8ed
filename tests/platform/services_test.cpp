/*
 * Checks the simulated device's ads, sign-in, calendar, microphone and links, and the desktop's
 * preferences, analytics log and choice of language. The device tests make a request and then run
 * steps, because the answers arrive inside steps and not inside the call that asks. The file tests
 * write to the fixture's scratch folder. The language tests need no device: they set environment
 * variables of the whole process and unset them at the end, so that no later test inherits them.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <optional>

#include "platform/desktop/desktop_services.h"
#include "tests/support/engine_fixture.h"

namespace ww {
namespace {

using namespace std::chrono_literals;
using enum AdEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

class ServicesTest : public EngineFixture {
 protected:
  // The callback holds the fixture's address, so an ad that uses it must not outlive the test.
  AdListener Listener() {
    return [this](const AdEvent& event) { heard.push_back(event.kind); };
  }

  std::vector<AdEvent::Kind> heard;
};

TEST_F(ServicesTest, AnAdGivesItsEventsInTheChosenOrderAndOnlyInsideSteps) {
  const std::pair<AdOutcome, std::vector<AdEvent::Kind>> cases[] = {
      {AdOutcome::RewardThenClose, {Loaded, Opened, Rewarded, Closed}},
      {AdOutcome::CloseThenReward, {Loaded, Opened, Closed, Rewarded}},
      {AdOutcome::CloseOnly, {Loaded, Opened, Closed}},
      {AdOutcome::ShowFailure, {Loaded, ShowFailed}}};
  for (const auto& [outcome, expected] : cases) {
    heard.clear();
    device.ads().outcome = outcome;
    RewardedAd ad(device.ads(), "unit", Listener());
    ad.Load();
    // Load only asks; the ad counts as loaded from the next step on.
    EXPECT_FALSE(ad.isLoaded());
    Step();
    EXPECT_TRUE(ad.isLoaded());
    ad.Show();
    EXPECT_FALSE(ad.isLoaded());
    // Show uses up the loaded ad at once, but its first event waits for a step.
    EXPECT_THAT(heard, ElementsAre(Loaded));
    Step(30);
    EXPECT_EQ(heard, expected);
  }
}

TEST_F(ServicesTest, AnAdThatFailedToLoadCannotBeShown) {
  device.fallbackAds().failsToLoad = true;
  RewardedAd ad(device.fallbackAds(), "unit", Listener());
  ad.Load();
  Step();
  ad.Show();
  Step(30);
  // Showing an ad that never loaded is answered with ShowFailed, not with silence, and no show is
  // recorded.
  EXPECT_THAT(heard, ElementsAre(LoadFailed, ShowFailed));
  EXPECT_THAT(device.fallbackAds().shows, IsEmpty());
}

TEST_F(ServicesTest, NoAnswerReachesAnAskerWhoIsGone) {
  std::optional<RewardedAd> ad;
  // The listener destroys its own ad while being called, and still uses its captures afterwards,
  // so it has to stay alive until it returns. No event may follow Rewarded.
  ad.emplace(device.ads(), "unit", [&](const AdEvent& event) {
    if (event.kind == Loaded) ad->Show();
    if (event.kind == Rewarded) ad.reset();
    heard.push_back(event.kind);
  });
  ad->Load();

  std::vector<bool> answers;
  const auto note = [&](bool isSignedIn) { answers.push_back(isSignedIn); };
  device.signIn().Activate();
  const Ticket kept = device.signIn().Authenticate(note);
  // Dropping the ticket withdraws the request. The one above is kept to the end of the test, so
  // just one of the two answers arrives.
  device.signIn().Authenticate(note).reset();

  Step(30);
  EXPECT_THAT(heard, ElementsAre(Loaded, Opened, Rewarded));
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(ServicesTest, TheCalendarMovesWithTheStepsAndOnlyStagesSeeTheOffset) {
  const LocalTime start = device.calendar().Now();
  device.handset().clockOffset = 2h;
  // The ten seconds are simulated by steps, which is why the calendar can be compared exactly.
  RunFor(10);
  EXPECT_EQ(device.calendar().Now(), start + 10s);
  EXPECT_EQ(device.calendar().ShiftedNow(), start + 2h + 10s);
}

TEST_F(ServicesTest, BlowingIsHeardOnlyWhileRecordingWithPermission) {
  ScriptedMicrophone& microphone = device.microphone();
  device.handset().isBlowing = true;
  microphone.isPermitted = false;
  microphone.RequestPermission();
  microphone.Start();
  EXPECT_EQ(microphone.Level(), 0);

  // From here a request is granted, so the same calls that gave silence above give a level.
  microphone.grantsOnRequest = true;
  microphone.RequestPermission();
  microphone.Start();
  EXPECT_EQ(microphone.Level(), 0.5f);
  microphone.Stop();
  EXPECT_EQ(microphone.Level(), 0);
}

TEST_F(ServicesTest, OnlyWebAddressesAreOpened) {
  // Refused in turn: an empty address, another scheme, text that a command would take for an
  // option, and an address with a space.
  for (const char* address :
       {"", "file:///etc/passwd", "--help", "http://a b", "https://a.example"}) {
    device.OpenLink(address);
  }
  EXPECT_THAT(device.openedLinks(), ElementsAre("https://a.example"));
}

TEST_F(ServicesTest, PreferencesOutlastTheDeviceAndAFailedWriteIsReported) {
  EXPECT_TRUE(device.preferences().SetInt("was asked", 1));
  // This leaves an unfinished last line, as an interrupted write would. Reading must keep the
  // entry before it and give 0 for the torn key.
  std::ofstream(scratch / "state/preferences.txt", std::ios::app) << "\"torn";
  const Preferences reread(scratch / "state");
  EXPECT_EQ(reread.GetInt("was asked"), 1);
  EXPECT_EQ(reread.GetInt("torn"), 0);

  // The folder given here is really a file, so nothing can be written inside it. SetInt reports
  // that, yet the value is still kept in memory.
  Preferences blocked(scratch / "state/preferences.txt");
  EXPECT_FALSE(blocked.SetInt("key", 2));
  EXPECT_EQ(blocked.GetInt("key"), 2);
}

TEST_F(ServicesTest, TheAnalyticsFileStaysBoundedAndEndsWithTheLatestEvent) {
  Mailbox mailbox;
  AnalyticsLog log(mailbox, scratch);
  // Collecting is off by default, and then not even the file is made.
  log.Log({"Dropped"});
  EXPECT_FALSE(std::filesystem::exists(scratch / "analytics.jsonl"));

  log.isCollecting = true;
  // About two million bytes in all. Every file in the folder is summed below, so bytes moved to a
  // second file would count too.
  for (int i = 0; i < 200; ++i) log.Log({"Big", {{"text", std::string(10'000, 'x')}}});
  // A quote, a newline and a byte that is not valid UTF-8. Unless the newline is escaped, the last
  // line read below would be just the tail of this event.
  log.Log({"Last", {{"id", "\"8\"\n\xFF"}}});

  std::uintmax_t total = 0;
  for (const auto& entry : std::filesystem::directory_iterator(scratch)) total += entry.file_size();
  EXPECT_LT(total, 2 * AnalyticsLog::kMaxBytes + 30'000);
  std::ifstream file(scratch / "analytics.jsonl");
  std::string last;
  for (std::string line; std::getline(file, line);) last = line;
  EXPECT_THAT(last, testing::StartsWith(R"({"event":"Last","parameters":{"id":"\"8\"\n)"));
}

TEST(SystemLanguageTest, FollowsTheLocale) {
  // kok_IN begins with ko but is another language, so the code must be compared whole. For zh the
  // region decides between the two scripts.
  const std::pair<const char*, const char*> cases[] = {
      {"ko_KR.UTF-8", "Korean"},      {"ja", "Japanese"},    {"zh_TW.UTF-8", "ChineseTraditional"},
      {"zh_CN", "ChineseSimplified"}, {"kok_IN", "English"}, {"C.UTF-8", "English"}};
  unsetenv("LANGUAGE");
  for (const auto& [locale, language] : cases) {
    setenv("LC_ALL", locale, 1);
    EXPECT_EQ(LanguageOfEnvironment(), language) << locale;
  }
  unsetenv("LC_ALL");
}

// The first of the list that the game has texts for wins; with none, the locale decides.
TEST(SystemLanguageTest, TheFirstLanguageOfTheListThatTheGameHasWins) {
  struct Case {
    const char* list;
    const char* locale;  // LANG's.
    const char* language;
  };
  // An entry of zh_CN is passed over in the list, as fr and de are, although the same code as the
  // locale gives ChineseSimplified. So de_DE:zh_CN:ja_JP gives Japanese, and zh_CN alone falls
  // back to LANG.
  const Case cases[] = {
      {"fr:ko", "C.UTF-8", "Korean"},
      {"de_DE:zh_CN:ja_JP.UTF-8", "ko_KR.UTF-8", "Japanese"},
      {"en_GB:ko", "ja_JP.UTF-8", "English"},
      {"zh_TW:ko", "C", "ChineseTraditional"},
      {"fr:de", "ko_KR.UTF-8", "Korean"},
      {"zh_CN", "ja_JP.UTF-8", "Japanese"},
      {"::fr", "zh_CN.UTF-8", "ChineseSimplified"},
      {"", "ja_JP.UTF-8", "Japanese"},
  };
  // Both outrank LANG and would hide the locale of each case.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  for (const Case& c : cases) {
    setenv("LANGUAGE", c.list, 1);
    setenv("LANG", c.locale, 1);
    EXPECT_EQ(LanguageOfEnvironment(), c.language) << c.list << " " << c.locale;
  }
  // Then LC_ALL, LC_MESSAGES and LANG, in that order.
  setenv("LANGUAGE", "fr", 1);
  // LANG still holds ja_JP from the last case, so Korean shows that LC_MESSAGES goes before it.
  setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
  EXPECT_EQ(LanguageOfEnvironment(), "Korean");
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(LanguageOfEnvironment(), "Japanese");
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(variable);
}

}  // namespace
}  // namespace ww
