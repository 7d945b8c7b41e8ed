// The tear-off calendar: the lying sheet, the tears, and games 64 and 10064 won by a player who
// reads today's weekday where the device shows it and presses the button that says so.
#include "minigames/puzzle/calendar/calendar.h"

#include <gmock/gmock.h>

#include <set>

#include "data/db_manager.h"
#include "engine/core/world.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

using namespace std::chrono;

TEST(CalendarTexts, WeekdaysAndMonthsByTheirAbbreviationsAndAShortNameShownWhole) {
  // A Saturday late in the year, so that one day more wraps the week round to Sunday and six days
  // more reach 1 January of the next year.
  const CalendarDate saturday = local_days{year{2026} / December / 26};
  EXPECT_EQ(WeekdayId(saturday), "Sat");
  EXPECT_EQ(WeekdayId(saturday + days(1)), "Sun");
  EXPECT_EQ(MonthId(saturday), "Dec");
  EXPECT_EQ(MonthId(saturday + days(6)), "Jan");
  EXPECT_EQ(WeekdayIndex("Sun"), 0);
  EXPECT_EQ(WeekdayIndex("Sat"), 6);
  // Only the exact abbreviation is known: other case, the full name and plain digits all give -1.
  for (const char* bad : {"", "sun", "Sunday", "7", "-1"}) EXPECT_EQ(WeekdayIndex(bad), -1) << bad;

  // Three characters are kept, not three bytes: each Korean or Chinese sign here takes three bytes
  // in UTF-8, so cutting by bytes would leave one sign of three.
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {{"Sunday", "Sun"}, {"일요일", "일요일"}, {"星期日", "星期日"},
               {"Mo", "Mo"},      {"日", "日"},         {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(FirstThree(c.text), c.shown) << c.text;
}

class CalendarGames : public testing::TestWithParam<std::uint64_t> {
 protected:
  // The lines are views of strings built by the caller, which live until this call returns; do not
  // store them.
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }

  // Some day of 2024 to 2031 and some hour, drawn from the seed, as the device's clock.
  void SetClock() {
    const local_days day = local_days{year{2024} / 1 / 1} + days(GetParam() * 149 % 2900);
    player.device().calendar().Set(day + hours(GetParam() % 24) + minutes(17));
  }
  CalendarDate Today() { return floor<days>(player.device().calendar().ShiftedNow()); }

  static Ref<CalendarGame> Game(std::string_view root) {
    return Find(root)->GetComponent<CalendarGame>();
  }
  static Ref<CalendarGamePaperSetter> Sheet(const Ref<CalendarGame>& game) {
    return game->curPaper->GetComponent<CalendarGamePaperSetter>();
  }
  // The weekday button whose label reads today's weekday.
  static std::string ButtonShowing(const Ref<CalendarGame>& game, std::string_view weekday) {
    const std::string shown = FirstThree(UiText(weekday));
    for (const Ref<Label>& label : game->Weeks) {
      if (label->text == shown) return std::string(label->object().parent()->name());
    }
    return "";
  }

  playtest::Player player{{.seed = GetParam()}, fmt::format("seed {}", GetParam())};
};

TEST_P(CalendarGames, TheFirstSheetNeverShowsTodaysWeekdayAndTodaysLidWins) {
  SetClock();
  Do({"game 64"});
  const Ref<CalendarGame> game = Game("Game64");
  const Ref<CalendarGamePaperSetter> sheet = Sheet(game);
  const CalendarDate date = sheet->date(), today = Today();
  // Subtracting weekdays wraps round the week and gives 0 to 6, so a Sunday is one day ahead of a
  // Saturday.
  const int behind = (weekday(today) - weekday(date)).count();
  EXPECT_LE(behind, 2) << "the sheet's date falls on today's weekday or up to two before";
  EXPECT_LE(year_month_day(date).year(), year_month_day(today).year());
  // The sheet prints the weekday of the day before its own date. With the date 0 to 2 weekdays
  // behind today, the printed one is 1 to 3 behind and so can never be today's.
  EXPECT_EQ(sheet->dow->text, UiText(WeekdayId(date - days(1))));
  EXPECT_NE(sheet->dow->text, UiText(WeekdayId(today)));
  EXPECT_EQ(sheet->month->text, UiText(MonthId(date)));
  EXPECT_EQ(sheet->day->text, ToText(static_cast<unsigned>(year_month_day(date).day())));
  // The printed year is not the year of the sheet's date: with the clock in 2024, as for seed 1,
  // the date lies in 2024 or earlier while the sheet shows 2025 or later.
  const int shownYear = std::stoi(sheet->years->text);
  EXPECT_GE(shownYear, 2025);
  EXPECT_LE(shownYear, 2060);

  const std::string lid = ButtonShowing(game, WeekdayId(today));
  ASSERT_FALSE(lid.empty());
  Do({"tap " + lid, "expect clear"});
}

TEST_P(CalendarGames, TodaysTinWinsOnceTheTowelIsOffIt) {
  SetClock();
  Do({"game 10064"});
  const Ref<CalendarGame> game = Game("Game10064");
  const std::string tin = ButtonShowing(game, WeekdayId(Today()));
  ASSERT_EQ(tin, "Btn_" + std::string(WeekdayId(Today())));
  // The towel lies exactly on the right tin, so it has to be dragged away before the tap can reach
  // the tin.
  EXPECT_EQ(Find("Towel")->transform().anchoredPosition, Find(tin)->transform().anchoredPosition);
  Do({"drag Towel by 0,700", "tap " + tin, "expect clear"});
}

TEST_P(CalendarGames, EveryOtherTinLiesUnderACoverOfItsOwn) {
  SetClock();
  Do({"game 10064", "wait 0.2"});
  const std::string today = "Btn_" + std::string(WeekdayId(Today()));
  std::set<std::string> covered;
  for (const char* cover :
       {"CoverTowel1", "CoverTowel2", "CoverTowel3", "CoverTowel4", "CoverCosy", "CoverLid"}) {
    for (const char* day : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}) {
      const std::string tin = std::string("Btn_") + day;
      // An exact comparison is enough, since a cover is expected at precisely the position of its
      // tin.
      if (Find(cover)->transform().anchoredPosition == Find(tin)->transform().anchoredPosition) {
        covered.insert(tin);
      }
    }
  }
  // Six different tins under six covers, with today's not among them, means that each other tin
  // has one cover and no two covers share a tin.
  EXPECT_EQ(covered.size(), 6u);
  EXPECT_FALSE(covered.contains(today));
}

INSTANTIATE_TEST_SUITE_P(Seeds, CalendarGames, testing::Range<std::uint64_t>(1, 23));

// Sets no clock: these tests count from the first sheet's date, or set a date themselves, so they
// do not depend on the day they start from.
class CalendarTears : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  // A tear puts another sheet in curPaper, so it must be fetched again after each one.
  static Ref<CalendarGamePaperSetter> Current(const Ref<CalendarGame>& game) {
    return game->curPaper->GetComponent<CalendarGamePaperSetter>();
  }

  playtest::Player player;
};

TEST_F(CalendarTears, ThreeSheetsComeOffGame64EachADayEarlierAndThenNoMore) {
  Do({"game 64"});
  const auto game = Find("Game64")->GetComponent<CalendarGame>();
  const CalendarDate first = Current(game)->date();
  EXPECT_TRUE(Current(game)->top->IsActive());
  // Sheet n carries the date n days before the first and prints the weekday of one day earlier
  // still. The top shows only on the first sheet, checkDay only on the second tear and SpecialDay
  // only on the third.
  for (int tear = 1; tear <= 3; ++tear) {
    Do({"drag PaperArea by 0,-400", "wait 1"});
    const auto sheet = Current(game);
    EXPECT_EQ(sheet->date(), first - days(tear));
    EXPECT_FALSE(sheet->top->IsActive());
    EXPECT_EQ(sheet->checkDay->IsActive(), tear == 2) << "tear " << tear;
    EXPECT_EQ(sheet->SpecialDay->IsActive(), tear == 3) << "tear " << tear;
    EXPECT_EQ(sheet->dow->text, UiText(WeekdayId(first - days(tear + 1))));
  }
  // A fourth drag changes neither the date nor nextPage, and the game goes on.
  Do({"drag PaperArea by 0,-400", "wait 1", "expect playing"});
  EXPECT_EQ(Current(game)->date(), first - days(3));
  EXPECT_EQ(game->nextPage, 3);
}

TEST_F(CalendarTears, Game10064TearsDownToTheLastDayOfTheMonthBeforeAndStops) {
  Do({"game 10064"});
  const auto game = Find("Game10064")->GetComponent<CalendarGame>();
  // A date near the start of March lets the sheets cross into the month before within a few tears;
  // 1987 is no leap year, so that month ends on the 28th.
  game->paperDate = local_days{year{1987} / March / 3};
  game->CreatePaper(game->paperDate, 0, true);
  std::vector<CalendarDate> shown;
  for (int tear = 0; tear < 5; ++tear) {
    game->NextPaging("");
    game->NextPaging("");  // While the sheet still flies: no second tear.
    // Read before the wait, as the next sheet is current as soon as the tear begins. Had the
    // second call counted, the first entry would be 1 March and not 2 March.
    shown.push_back(Current(game)->date());
    Do({"wait 1"});
  }
  const CalendarDate feb28 = local_days{year{1987} / February / 28};
  // The dates run 2 March, 1 March, 28 February, and the last two tears leave the sheet where it
  // is.
  EXPECT_THAT(shown, testing::ElementsAre(feb28 + days(2), feb28 + days(1), feb28, feb28, feb28));
}

TEST_F(CalendarTears, ANameThatIsNoWeekdayDoesNothingAndOnlyTheFirstAnswerCounts) {
  Do({"game 64"});
  const auto board = Find("Game64")->GetComponent<CalendarGame>();
  const std::string today = board->targetDow;
  const std::string other = today == "Sun" ? "Mon" : "Sun";
  // None of these may use up the one answer the player has, or the wrong weekday below would no
  // longer be the one that counts.
  for (const char* bad : {"", "7", "-1", "Someday"}) board->ClickedButton(bad);
  Do({"expect playing"});
  board->ClickedButton(other);
  // The right day comes too late here: the game must still fail as WrongDay, with the first
  // weekday pressed in the text that is shown.
  board->ClickedButton(today);
  Do({"expect fail WrongDay", "expect \"" + UiText(other) + "? \""});
}

}  // namespace
}  // namespace ww
