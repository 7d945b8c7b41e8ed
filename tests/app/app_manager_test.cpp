/*
 * Checks what AppManager does for the whole game: its answer to a scene, touch effects, fades,
 * music, notifications, vibration, permissions and settings. The tests drive a scripted device by
 * taps, events and a calendar, let frames pass, and then read what the device recorded or which
 * objects exist. Answers that the app sends to an object by message name are gathered by
 * AnswerLog.
 */
#include <set>

#include "app/app_settings.h"
#include "app/qw_scene_manager.h"
#include "app/scenes/fades.h"
#include "base/utility.h"
#include "data/db_manager.h"
#include "data/sql/database.h"
#include "engine/input/pick.h"
#include "engine/resources/resources.h"
#include "engine/templates/scenes.h"
#include "engine/ui/image.h"
#include "tests/support/game_fixture.h"

namespace ww {

// Registers "Hear" for a text and for a bool, so one listener can serve calls that answer with
// either. A bool is kept as "yes" or "no", which lets a test compare all answers, in order, with
// one list of texts.
class AnswerLog final : public Component {
 public:
  std::vector<std::string> heard;

  static void Describe(Type<AnswerLog>& type) {
    type.Message(
        "Hear", +[](AnswerLog& self, const std::string& text) { self.heard.push_back(text); });
    type.Message(
        "Hear", +[](AnswerLog& self, bool is) { self.heard.push_back(is ? "yes" : "no"); });
  }
};

WW_COMPONENT(AnswerLog);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class AppManagerTest : public GameFixture {
 protected:
  // The event is merely queued, so a frame has to run before its effect can be checked.
  void Announce(AppEvent event) {
    device.Queue(event);
    Step();
  }
  // Ids and delays in seconds.
  std::vector<std::pair<int, int>> Scheduled() {
    std::vector<std::pair<int, int>> all;
    for (const auto& note : device.notifier().scheduled)
      all.emplace_back(note.id, note.delay.count());
    return all;
  }
  // Effects do not loop and are left out. The speaker's list also holds tunes that have since been
  // replaced, so this is the history in the order of their start.
  std::vector<std::string> Tunes() {
    std::vector<std::string> names;
    for (const auto& sound : device.speaker().sounds) {
      if (sound.isLooping) names.push_back(sound.file.stem());
    }
    return names;
  }
  static std::string scene() { return Service<Scenes>().current(); }

  Ref<Object> listener = Spawn("components: [AnswerLog]");
  // Refers to the component's own list and so shows later answers too. It has to be declared after
  // listener, because members are initialised in the order of their declaration.
  std::vector<std::string>& heard = listener->GetComponent<AnswerLog>()->heard;
};

TEST_F(AppManagerTest, ALaterSceneIsAnsweredInTheNextFrame) {
  app().Init(listener, "Hear");
  // The answer must not come from within Init: a caller may still be in the middle of its own
  // set-up.
  EXPECT_THAT(heard, IsEmpty());
  Step();
  EXPECT_THAT(heard, ElementsAre("ok"));
  EXPECT_EQ(device.ads().loads.size(), 6);
}

TEST_F(AppManagerTest, OnlyATapLeavesAnEffectAndThatGoesByItself) {
  // Fixes the limit between a tap and a drag: a finger that moves 10 units leaves no effect, one
  // that moves 9 does, and the effect sits where the finger was lifted.
  Drag({300, 300}, {310, 300});
  Step();
  EXPECT_FALSE(Find("TouchEffect"));
  Drag({300, 300}, {309, 300});
  Step();
  EXPECT_EQ(Find("TouchEffect")->transform().position(), Vec2(309, 300));
  // Whatever lies under it still takes the next tap.
  for (const Ref<Object>& hit : Pick({309, 300})) EXPECT_NE(hit->name(), "Ripple");
  RunFor(1);
  EXPECT_FALSE(Find("TouchEffect"));
}

TEST_F(AppManagerTest, TheFadeLeadsThroughTheLoadingSceneWhosePrintsFillUp) {
  app().CreateLoadingFadePop(Scene::Home);
  // Touches the screen while the fade is running; the change of scene has to go on regardless.
  Tap({300, 300});
  RunFor(0.3f);
  EXPECT_EQ(Find("LoadingFadePop")->GetComponent<CanvasGroup>()->alpha, 1);
  EXPECT_TRUE(Find("[SceneLoadBlockImage]")->GetComponent<Graphic>()->takesHits);

  // Notes for each frame spent in the loading scene whether the fourth print shows. It must be off
  // in at least one of them and on in the last, so the prints have filled up before the scene is
  // left.
  std::vector<bool> lastPrint;
  for (int i = 0; i < 60; ++i) {
    Step();
    if (scene() == "LoadScene" && Find("Foot3")) {
      lastPrint.push_back(Find("Foot4")->GetComponent<Image>()->IsEnabled());
    }
  }
  EXPECT_THAT(lastPrint, testing::Contains(false));
  EXPECT_TRUE(lastPrint.back());
  EXPECT_EQ(scene(), "HomeScene");
  EXPECT_FALSE(QW_SceneManager::Instance().IsDirect());
}

TEST_F(AppManagerTest, ACoverAndACurtainTakeThemselvesAway) {
  const Ref<Object> cover = PlacePopup(Utility::GetPrefabs_Public("FadeOutPop"), popups());
  // The curtain's clip calls FadeEnd after 0.5 seconds, well within the second that follows. It
  // answers with an empty text, so heard ends up with one entry, not with none.
  const Ref<Object> curtain = Spawn(R"(
components: [LoadingFadeOutPopSetter]
clips: {Start: {0.5: {call: FadeEnd}}}
)");
  curtain->GetComponent<LoadingFadeOutPopSetter>()->FadeOut(listener, "Hear");
  RunFor(1);
  EXPECT_FALSE(cover->IsActive());
  EXPECT_FALSE(curtain->IsActive());
  EXPECT_THAT(heard, ElementsAre(""));
}

TEST_F(AppManagerTest, TunesRotateAndChangeOnlyWithTheScenesList) {
  const std::vector<BgmData> main = {{"Main", "Main1", 1, 1}, {"Main", "Main2", 2}};
  app().NextBgm(Scene::Main);
  app().SetBgmList(main);
  // Neither setting the same list twice nor setting the list of another scene may start a tune:
  // one alone has been heard after 1.5 seconds, even with a second NextBgm for Main.
  app().SetBgmList(main);
  app().SetBgmList({{"Home", "Home1", 60}});
  RunFor(1.5f);
  app().NextBgm(Scene::Main);
  ASSERT_EQ(Tunes().size(), 1);
  RunFor(3);
  app().NextBgm(Scene::Home);
  RunFor(5);
  // Which tune begins is left open, so the expected order is built from the one heard first. If
  // that was Main1, it reads Main1, Main2, Main1, Home1.
  const std::string first = Tunes().front();
  EXPECT_THAT(Tunes(), ElementsAre(first, first == "Main1" ? "Main2" : "Main1", first, "Home1"));
}

TEST_F(AppManagerTest, NotificationsAreScheduledOnlyForTheTimeAway) {
  constexpr int kDay = 24 * 3600;
  device.calendar().Set(Utility::ReturnDate("2024-12-31 10:59:59"));
  Announce(AppEvent::Paused);
  // 4500 seconds are 1:15 hours and 22200 are 6:10 hours, which lead from 10:59:59 to about 12:15
  // and 17:10. Ids 3 and 4 are the same two times a day later.
  EXPECT_THAT(Scheduled(), ElementsAre(Pair(1, 4500), Pair(2, 22200), Pair(3, kDay + 4500),
                                       Pair(4, kDay + 22200)));
  EXPECT_NE(device.notifier().scheduled.at(0).title, "");
  Announce(AppEvent::Resumed);
  EXPECT_THAT(Scheduled(), IsEmpty());

  Global.pushVal = 0;
  Announce(AppEvent::Paused);
  EXPECT_THAT(Scheduled(), IsEmpty());

  Global.pushVal = 1;
  device.calendar().Set(Utility::ReturnDate("2024-12-31 17:10:00"));
  Reboot();
  // At 17:10:00 both times of the day have gone, the second one just now, so ids 1 and 2 are
  // missing. 86400 - 17700 = 68700 seconds lead to 12:15 on the next day, and a full day leads to
  // 17:10.
  EXPECT_THAT(Scheduled(), ElementsAre(Pair(3, kDay - 17700), Pair(4, kDay)));
}

TEST_F(AppManagerTest, ATimeWithoutTextsIsLeftOutOfTheSchedule) {
  // A copy of the game's data, found before the shipped one, in which the evening has no texts.
  const auto shipped = Service<Resources>().Find(DBManager::kFileName, "").value();
  const auto copy = device.folders().resources.front() / DBManager::kFileName;
  std::filesystem::create_directories(copy.parent_path());
  std::filesystem::copy_file(shipped, copy);
  // Changes the copy alone. The Database is a temporary and is gone at the end of the statement,
  // before the game opens the file.
  Database(copy, Database::Mode::Write)
      .Execute("UPDATE Push_En SET Usable = 0 WHERE MsgGroup = 'Time18'");
  // Makes the game open its data anew; a connection that stayed open would go on reading the
  // shipped file.
  DBManager::Instance().Close();
  // Without this check a copy that is not found first would make the test run on the shipped data.
  ASSERT_EQ(Service<Resources>().Find(DBManager::kFileName, ""), copy);

  device.calendar().Set(Utility::ReturnDate("2024-12-31 10:59:59"));
  Announce(AppEvent::Resumed);
  Announce(AppEvent::Paused);
  // The evening's ids 2 and 4 stay unused; the other times keep their numbers and are not moved
  // up.
  EXPECT_THAT(Scheduled(), ElementsAre(Pair(1, 4500), Pair(3, 24 * 3600 + 4500)));
}

TEST_F(AppManagerTest, VibrationFollowsItsSetting) {
  app().Vibration();
  Global.vibrationVal = 0;
  app().Vibration();
  // The second call comes with the setting at 0 and must not add to the count.
  EXPECT_EQ(device.vibrations(), 1);
}

TEST_F(AppManagerTest, ARefusedPermissionIsAskedOnceAndThenLeadsToTheSettings) {
  // The bool that is heard does not say whether the permission was given: "no" comes while the
  // microphone is permitted and no notice is needed, "yes" after the notice's button has been
  // tapped.
  const auto check = [&] {
    app().CheckPermission(AppManager::kRecordAudio, listener, "Hear", "PerMicFirst_And");
    RunFor(1);
  };
  check();
  EXPECT_THAT(heard, ElementsAre("no"));

  device.microphone().isPermitted = false;
  for (int visits = 0; visits < 2; ++visits) {
    check();
    Tap(Find("GoSetting"));
    RunFor(1);
    EXPECT_FALSE(Find("PermissionNoticePop"));
    EXPECT_EQ(device.microphone().permissionRequests, 1);
    // The first tap asks the system for the permission and visits no settings. The second finds
    // that the request has been used up, so it adds a visit, while the requests stay at 1.
    EXPECT_EQ(device.microphone().settingsVisits, visits);
  }
  // A check while the notice is open closes it, and tells nobody.
  check();
  check();
  EXPECT_FALSE(Find("PermissionNoticePop"));
  EXPECT_THAT(heard, ElementsAre("no", "yes", "yes"));
}

TEST_F(AppManagerTest, TheSettingsHoldEveryIdAndShipNoLink) {
  const AppSettings& settings = AppSettings::Get();
  std::set<std::string> ids;
  for (const AdUnit& unit : settings.adUnits) ids.insert({unit.adsID, unit.fallbackID});
  EXPECT_EQ(settings.adUnits.size(), 6);
  // Six units with two ids each. An id that is used twice would make the set smaller than 12.
  EXPECT_EQ(ids.size(), 12);
  for (const std::string& id : {settings.adsID_Test, settings.gamesServiceAppId,
                                settings.leaderboardId, settings.pluginClassName}) {
    EXPECT_NE(id, "");
  }

  for (const std::string& link :
       {settings.MARKET_URL, settings.REVIEW_URL, settings.BANNER_LINK_URL,
        settings.INSTA_QUENWICK_GAMES_URL, settings.LINK_INSTA_QUENWICKGAMES_URL,
        settings.INSTA_NOLLA_URL}) {
    EXPECT_EQ(link, "");
    device.OpenLink(link);
  }
  EXPECT_TRUE(settings.crossPromotions.empty());
  EXPECT_THAT(device.openedLinks(), IsEmpty());
}

}  // namespace
}  // namespace ww
