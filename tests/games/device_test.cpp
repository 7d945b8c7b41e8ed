// The games that are won with the phone itself: its volume keys, a screenshot and its clock.
#include <sqlite3.h>

#include <regex>
#include <set>

#include "base/dates.h"
#include "base/utility.h"
#include "data/save/save_file.h"
#include "engine/ui/label.h"
#include "minigames/action/device/phone_games.h"
#include "minigames/action/device/volume_games.h"
#include "services/android_manager.h"
#include "tests/stage/stage_fixture.h"

namespace ww {
namespace {

using namespace std::chrono_literals;
using Heard = std::vector<std::string>;

// Plays the phone-driven minigames on small stages spawned from text: tests queue volume and
// screenshot keys or shift the handset's clock, step the engine, and check which objects are on,
// what was heard and how the game ended. The stage helper puts an Ear object beside the test's own
// children, and the keyed actions send their words to it. Listening empties the ear, so each check
// sees just what came since the last one. The stage has to be built before any lookup, as lookups
// search the stage it stored. The last test also closes the engine to read the save through
// SQLite.
class DeviceEar final : public Component {
 public:
  Heard heard;

  // The stage texts name their method as a string, `targetMethod: Hear`, so the name registered
  // here and the one in those texts must stay the same.
  static void Describe(Type<DeviceEar>& type) { type.Message("Hear", &DeviceEar::Hear); }

 private:
  void Hear(const std::string& text) { heard.push_back(text); }
};
WW_COMPONENT(DeviceEar);

// A keyed action that tells the ear its key.
std::string Tells(const std::string& key, bool once = false) {
  // The key serves three times: as the key of the event, as that of the action, and as the word
  // the ear hears. The result is two bare list entries, so it has to stand inside a `components:
  // [...]`.
  return fmt::format(
      "EventTargetAction: {{keyID: {0}, isActionEnd: {1}, new: true}}, ObjectAction: {{keyID: {0}, "
      "target: Ear, targetMethod: Hear, methodValue: {0}, new: true}}",
      key, once);
}

class DeviceGames : public StageFixture {
 protected:
  // The children of a stage that plays by the rows of `rows`.
  void Stage(const std::string& children, int rows = kPlainGame, bool isPaused = false) {
    // The scene is entered as the plain game and its own content switched off. The pause flag and
    // the ids are set before the spawn, so that the new components meet them from their first
    // frame.
    Enter(kPlainGame);
    game().isGamePause = isPaused;
    game().gameContent->SetActive(false);
    Global.currentGameID = game().gameID = rows;
    stage_ = game().gameContent = Spawn(
        "{stretch: true, pivot: bottom-left, children: [{name: Ear, components: "
        "[DeviceEar]}, " +
            children + "]}",
        game().gameParent);
    Step();
  }
  // The exchange leaves an empty list behind, so a second call with nothing new in between returns
  // `Heard{}`.
  Heard Listen() { return std::exchange(The<DeviceEar>().heard, {}); }
  Ref<Object> At(std::string_view name) const { return Utility::FindGameObject(*stage_, name); }
  // Each name must exist on the stage. The result keeps the order of the names given, not that of
  // the stage, which is why the tests can compare it with ElementsAre.
  std::vector<std::string> OnAmong(std::initializer_list<std::string> names) const {
    std::vector<std::string> on;
    for (const std::string& name : names) {
      if (At(name)->IsActive()) on.push_back(name);
    }
    return on;
  }
  template <class T>
  T& The() const {
    return *stage_->GetComponentInChildren<T>(Search::IncludeInactive);
  }
  // The queued key is taken up by the single step; the time after it lets the game react. The
  // default of 0.3 s outlasts a checkGap of 0.2, so two such presses in a row count apart.
  void Press(Key key, float thenSeconds = 0.3f) {
    device.Queue(KeyEvent{key});
    Step();
    RunFor(thenSeconds);
  }
  static std::string Outcome() {
    // Any ending but None and Clear reads as a failure, with its reason behind it, as in "fail
    // MeatUnripe".
    if (game().ending() == Ending::None) return "";
    return game().ending() == Ending::Clear ? "clear" : "fail " + game().failID();
  }

 private:
  Ref<Object> stage_;
};

// It ends in a comma because the Game object is appended straight after it.
constexpr const char* kNoises = "{name: N0}, {name: N1}, {name: N2}, ";

TEST_F(DeviceGames, VolumeDownSilencesTheNoisesOneByOneAndVolumeUpDoesNothingThere) {
  Stage(kNoises +
            std::string("{name: Game, components: [VolumeOffGame: {noises: [N0, N1, N2], "
                        "checkGap: 0.2}, ") +
            Tells("quiet") + "]}",
        VolumeOffGame::kSilencingGame);
  Press(Key::VolumeDown);
  EXPECT_THAT(OnAmong({"N0", "N1", "N2"}), testing::ElementsAre("N1", "N2"));
  Press(Key::VolumeUp);
  EXPECT_THAT(OnAmong({"N0", "N1", "N2"}), testing::ElementsAre("N1", "N2"));
  EXPECT_EQ(Listen(), Heard{});
  Press(Key::VolumeDown);
  EXPECT_THAT(OnAmong({"N0", "N1", "N2"}), testing::ElementsAre("N2"));
  Press(Key::VolumeDown);
  EXPECT_THAT(OnAmong({"N0", "N1", "N2"}), testing::IsEmpty());
  EXPECT_EQ(Listen(), Heard{"quiet"});
  // A whole second is five gaps of 0.2 s, time enough for a repeated "quiet" to show up.
  Press(Key::VolumeDown, 1);
  EXPECT_EQ(Listen(), Heard{}) << "the noises are gone already";
}

TEST_F(DeviceGames, PressesDuringAPauseWaitAndThoseOfOneWaitCountOnce) {
  Stage(kNoises +
            std::string("{name: Game, components: [VolumeOffGame: {noises: [N0, N1, N2], "
                        "checkGap: 0.2}, ") +
            Tells("quiet") + "]}",
        VolumeOffGame::kSilencingGame);
  game().isGamePause = true;
  // With 0 seconds after the first press, both fall into the same wait and merge. Had they counted
  // apart, N1 would be silent too at the end of the test.
  Press(Key::VolumeDown, 0);
  Press(Key::VolumeDown, 1);
  EXPECT_THAT(OnAmong({"N0", "N1", "N2"}), testing::ElementsAre("N0", "N1", "N2"));
  game().isGamePause = false;
  RunFor(1);
  EXPECT_THAT(OnAmong({"N0", "N1", "N2"}), testing::ElementsAre("N1", "N2"));
}

// Elsewhere volume up brings the noises, and then they flash on and off with the stage.
TEST_F(DeviceGames, VolumeUpRaisesTheNoisesThenStopsCountingAndFlashes) {
  // No `rows` is passed, so this runs as the plain game, where the noises start off and volume up
  // adds them. The gap of 0.5 s here is why the presses below wait longer than the default.
  Stage(
      "{name: N0, active: false}, {name: N1, active: false}, {name: N2, active: false}, "
      "{name: Game, components: [VolumeOffGame: {noises: [N0, N1, N2], checkGap: 0.5}, " +
      Tells("loud", true) + "]}");
  Press(Key::VolumeDown);
  EXPECT_THAT(OnAmong({"N0", "N1", "N2"}), testing::IsEmpty());
  Press(Key::VolumeUp, 0.6f);
  EXPECT_THAT(OnAmong({"N0", "N1", "N2"}), testing::ElementsAre("N0"));
  Press(Key::VolumeUp, 0.6f);
  EXPECT_THAT(OnAmong({"N0", "N1", "N2"}), testing::ElementsAre("N0", "N1"));
  Press(Key::VolumeUp, 0.55f);
  EXPECT_THAT(OnAmong({"N0", "N1", "N2"}), testing::ElementsAre("N0", "N1", "N2"));
  EXPECT_EQ(Listen(), Heard{"loud"});

  Press(Key::VolumeUp, 0);
  std::set<size_t> shown;
  // The set collects each count of lit noises seen in 240 frames. Just 0 and 3 in it means that no
  // frame showed one or two of them.
  for (int frame = 0; frame < 4 * 60; ++frame) {
    Step();
    shown.insert(OnAmong({"N0", "N1", "N2"}).size());
  }
  EXPECT_EQ(The<VolumeOffGame>().soundCount, 0) << "counting has stopped";
  EXPECT_EQ(shown, (std::set<size_t>{0, 3})) << "all three flash together";
  EXPECT_EQ(Listen(), Heard{}) << "a one-shot action fires once";
}

// The clips serve as flags: playing one switches on an object that the tests can look up. Down has
// a flag for each car, Up one for each pair, so Up1 and Down2 on with Down1 off mean that Car2
// went down and an Up was played in its pair.
constexpr const char* kRoad = R"(
  {name: S0}, {name: S1}, {name: S2}, {name: T0}, {name: T1}, {name: T2}, {name: Calm},
  {name: Worried, active: false}, {name: Arrived, active: false}, {name: Gone, active: false},
  {name: Ambulance, clips: {StartIn: {0.0: {show: Arrived}}, RunEnd: {0.0: {show: Gone}}}},
  {name: Car1, clips: {Up: {0.0: {show: Up1}}, Down: {0.0: {show: Down1}}}},
  {name: Car2, clips: {Up: {0.0: {show: Up1}}, Down: {0.0: {show: Down2}}}},
  {name: Car3, clips: {Up: {0.0: {show: Up3}}, Down: {0.0: {show: Down3}}}},
  {name: Car4, clips: {Up: {0.0: {show: Up3}}, Down: {0.0: {show: Down4}}}},
  {name: Up1, active: false}, {name: Down2, active: false}, {name: Up3, active: false},
  {name: Down4, active: false}, {name: Down1, active: false}, {name: Down3, active: false},
  {name: Game, components: [AmbilanceVolumeGame: {sirens: [S0, S1, S2], states: [T0, T1, T2],
    faces: [Calm, Worried], ambulance: Ambulance, firstCars: [Car1, Car2],
    secondCars: [Car3, Car4], checkGap: 0.2}]})";

TEST_F(DeviceGames, TheAmbulanceArrivesAfterThePauseAndEachPressClearsMoreOfTheRoad) {
  Stage(kRoad, kPlainGame, true);
  game().limitTime = 30;
  EXPECT_THAT(OnAmong({"S0", "S1", "S2", "T0", "T1", "T2"}), testing::ElementsAre("T0"));
  Press(Key::VolumeUp, 1);
  EXPECT_THAT(OnAmong({"S0", "Arrived"}), testing::IsEmpty()) << "nothing counts in a pause";

  game().isGamePause = false;
  // The press made in the pause is not kept, unlike those of the noises: 0.3 s later, past the gap
  // of 0.2, the siren stands at S0 and not at S1.
  RunFor(0.3f);
  EXPECT_THAT(OnAmong({"S0", "S1", "S2", "Arrived"}), testing::ElementsAre("S0", "Arrived"));
  Press(Key::VolumeUp);
  // Up3, Down4 and Down1 are listed because they must still be off: the first press moves the
  // first pair alone.
  EXPECT_THAT(OnAmong({"S0", "S1", "S2", "Up1", "Down2", "Up3", "Down4", "Down1"}),
              testing::ElementsAre("S1", "Up1", "Down2"));
  EXPECT_FALSE(game().isGameFinished);
  Press(Key::VolumeUp);
  EXPECT_THAT(OnAmong({"S0", "S1", "S2", "Up3", "Down4", "Down3", "Gone"}),
              testing::ElementsAre("S2", "Up3", "Down4", "Gone"));
  EXPECT_TRUE(game().isGameFinished);
  EXPECT_TRUE(game().IsScreenBlocked());
}

TEST_F(DeviceGames, TheSceneAndTheFacesFollowTheTimeLeft) {
  Stage(kRoad);
  const auto shown = [&] { return OnAmong({"T0", "T1", "T2", "Calm", "Worried"}); };
  // One stage runs through all the rows, so their order matters: 25 keeps the worried face only
  // because 9.9 came before it. The limit of 10 itself still belongs to T1 and the calm face.
  for (const auto& [left, expected] : std::vector<std::pair<float, Heard>>{
           {15, {"T1", "Calm"}},
           {9.9f, {"T2", "Worried"}},
           {25, {"T0", "Worried"}},  // Plenty of time again leaves the face as it was.
           {10, {"T1", "Calm"}},
       }) {
    game().limitTime = left;
    RunFor(0.2f);
    EXPECT_EQ(shown(), expected) << left << " s left";
  }
}

constexpr const char* kGrill = R"(
  {name: Group1, active: false, components: [EVENT1]},
  {name: Group2, active: false, components: [EVENT2]},
  {name: Group3, components: [EVENT3]},
  {name: Group4, components: [EVENT4]},
  {name: Camera, components: [CatCameraGame: {groups: [Group1, Group2, Group3, Group4]}]})";

std::string Grill() {
  std::string text = kGrill;
  // All four groups answer to the same key, Phone, so only the words g1 to g4 tell which picture
  // was reached.
  for (int i = 1; i <= 4; ++i) {
    text = std::regex_replace(text, std::regex(fmt::format("EVENT{}", i)),
                              fmt::format("EventTargetAction: {{keyID: Phone}}, ObjectAction: "
                                          "{{keyID: Phone, target: Ear, targetMethod: Hear, "
                                          "methodValue: g{}}}",
                                          i));
  }
  return text;
}

TEST_F(DeviceGames, AScreenshotReachesTheFirstPictureThatIsOnAndOnlyARawOneFails) {
  Stage(Grill());
  // Group3 and Group4 are both on; the earlier one in the camera's list gets the message, and the
  // other hears nothing.
  Press(Key::Screenshot);
  EXPECT_EQ(Listen(), Heard{"g3"});
  EXPECT_EQ(Outcome(), "");

  At("Group3")->SetActive(false);
  At("Group2")->SetActive(true);
  game().isGamePause = true;  // A pause is no shelter.
  Press(Key::Screenshot);
  EXPECT_EQ(Listen(), Heard{"g2"});
  EXPECT_EQ(Outcome(), "fail MeatUnripe");

  At("Group2")->SetActive(false);
  At("Group3")->SetActive(true);
  // Group3 answered the first screenshot, so the silence now is due to the ended game and not to
  // the picture.
  Press(Key::Screenshot);
  EXPECT_EQ(Listen(), Heard{}) << "the stage has ended";
}

TEST_F(DeviceGames, NoScreenshotIsReportedOnceTheCameraIsGone) {
  Stage(Grill());
  const Ref<Object> camera = At("Camera");
  int reports = 0;
  // The listener is tied to the ear, which stays when the camera goes. A count that stands still
  // therefore means that reports have ceased, not that nobody listens.
  AndroidManager::Instance().OnScreenshotTaken.Listen(The<DeviceEar>(),
                                                      [&](const Argument&) { ++reports; });
  Press(Key::Screenshot);
  EXPECT_EQ(reports, 1);
  camera->Destroy();
  // This frame lets the destruction take place before the next key comes.
  Step();
  Press(Key::Screenshot);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(Listen(), Heard{"g3"});
}

constexpr const char* kShop = R"(
  {name: Panel, text: x}, {name: Opens, text: x}, {name: Closes, text: x},
  {name: Game, components: [SystemTimeGame: {correctKey: open, wrongKey: shut, PanelText: Panel,
    OpenTimeText: Opens, CloseTimeText: Closes}, TELLS_OPEN, TELLS_SHUT]})";

// Both actions are left repeatable, since the clock test moves in and out of the opening hours and
// has to hear the same word more than once.
std::string Shop() {
  std::string text = std::regex_replace(kShop, std::regex("TELLS_OPEN"), Tells("open"));
  return std::regex_replace(text, std::regex("TELLS_SHUT"), Tells("shut"));
}

std::string TextOf(const Ref<Object>& object) { return object->GetComponent<Label>()->text; }

TEST_F(DeviceGames, TheShopOpensOnTheSecondHourAfterTheStartAndClosesTwoHoursLater) {
  // From 10:30 the second hour on is 12, and two hours later it is 14, so the signs read 12 PM and
  // 02 PM. The minutes of the start are dropped.
  device.calendar().Set(Utility::ReturnDate("2026-03-01 10:30:00"));
  Stage(Shop());
  EXPECT_EQ(TextOf(At("Opens")), "12 PM");
  EXPECT_EQ(TextOf(At("Closes")), "02 PM");
  EXPECT_EQ(Listen(), Heard{});

  // Offsets count from 10:30, not from the row before: 180 minutes is 13:30, 60 is 11:30. Closing
  // time itself is already shut. At -600 it is 00:30, but the shop was shut in the row before, so
  // no new word comes.
  for (const auto& [offset, heard, panel] :
       std::vector<std::tuple<std::chrono::minutes, Heard, std::string>>{
           {209min, {"open"}, "open"},   // 13:59
           {210min, {"shut"}, "close"},  // 14:00
           {180min, {"open"}, "open"},   // Back to 13:00.
           {60min, {"shut"}, "close"},
           {-600min, {}, "close"},
       }) {
    device.handset().clockOffset = offset;
    Step();
    EXPECT_EQ(Listen(), heard) << offset.count();
    EXPECT_EQ(TextOf(At("Panel")), panel) << offset.count();
  }
}

// No stage is needed, as HourText is static and follows the language set at the time of the call.
// Hour 0 reads as 12, and 21:05 as 9 with a leading zero.
TEST_F(DeviceGames, TheHoursReadAsTheLanguageWritesThem) {
  const LocalTime evening = Utility::ReturnDate("2026-03-01 21:05:00");
  const LocalTime midnight = Utility::ReturnDate("2026-03-02 00:40:00");
  for (const auto& [language, late, early] :
       std::vector<std::tuple<const char*, const char*, const char*>>{
           {"en", "09 PM", "12 AM"},
           {"ko", "오후 09시", "오전 12시"},
           {"ja", "午後09時", "午前12時"},
           {"tw", "下午09點", "上午12點"},
       }) {
    Global.LANGUAGE = language;
    EXPECT_EQ(SystemTimeGame::HourText(evening), late);
    EXPECT_EQ(SystemTimeGame::HourText(midnight), early);
  }
}

// Every text in the save that reads as a date.
std::vector<LocalTime> SavedDates(const std::filesystem::path& save) {
  sqlite3* db = nullptr;
  // Read-only mode means that this can neither create nor alter the save.
  sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  std::vector<std::string> tables;
  sqlite3_exec(
      db, "SELECT name FROM sqlite_master WHERE type = 'table'",
      [](void* names, int, char** values, char**) {
        // SQLite hands `&tables` back as the first argument, as a plain C callback can capture
        // nothing. Returning 0 asks for the next row; any other value would stop the query.
        static_cast<std::vector<std::string>*>(names)->push_back(values[0]);
        return 0;
      },
      &tables, nullptr);
  std::vector<LocalTime> dates;
  for (const std::string& table : tables) {
    sqlite3_exec(
        db, fmt::format("SELECT * FROM \"{}\"", table).c_str(),
        [](void* found, int count, char** values, char**) {
          static const std::regex kDate(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
          for (int i = 0; i < count; ++i) {
            // A NULL column arrives as a null pointer, which must not reach the regex. The match
            // has to cover the whole value, so a date inside a longer text is passed over.
            if (values[i] && std::regex_match(values[i], kDate)) {
              static_cast<std::vector<LocalTime>*>(found)->push_back(
                  Utility::ReturnDate(values[i]));
            }
          }
          return 0;
        },
        &dates, nullptr);
  }
  sqlite3_close(db);
  return dates;
}

TEST_F(DeviceGames, MovingTheClockChangesNoDateInTheSave) {
  device.handset().clockOffset = 5h;
  Stage(Shop());
  EXPECT_EQ(Now(), device.calendar().Now());
  // If the true time is 10:30, the stage began at 15:30 on the handset and the shop opens at
  // 17:00; with 7 h the handset reads 17:30, so "open" is heard.
  device.handset().clockOffset = 7h;
  Step();
  EXPECT_EQ(Listen(), Heard{"open"});
  game().CustomResult(true);
  RunFor(5);
  ASSERT_EQ(Outcome(), "clear");
  box().SyncShopAdsDate(DateText(Now()));
  // Taken after the last date is written, so that it bounds them all from above.
  const LocalTime trueNow = device.calendar().Now();
  engine.reset();  // The save is the game's alone while it runs.

  const std::vector<LocalTime> dates = SavedDates(device.folders().data / SaveFile::kName);
  // Without this check, a save in which no date was found would pass the loop below unnoticed.
  ASSERT_THAT(dates, testing::Not(testing::IsEmpty()));
  for (const LocalTime date : dates) {
    EXPECT_LE(date, trueNow) << DateText(date) << " is in the player's future";
  }
}

}  // namespace
}  // namespace ww
