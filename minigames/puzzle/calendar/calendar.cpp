/*
 * Builds a puzzle whose answer is today's real weekday, while the sheets show other dates under a
 * false weekday. CalendarGame::OnStart fixes the answer in targetDow, hands it to the cover if
 * there is one, and makes the first sheet; each tear moves paperDate a day back and lays a new
 * sheet underneath. paperArea is the lock between tears, hidden when one starts and shown again
 * when the sheet's clip reports its end. ClickedButton judges the press, and in the hard game also
 * asks whether the cover has left the button.
 */
#include "minigames/puzzle/calendar/calendar.h"

#include <array>

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "data/db_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "minigames/puzzle/placing.h"
#include "platform/device.h"
#include "platform/services/calendar.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

using namespace std::chrono;

constexpr int kHardGame = 10064;
constexpr int kNormalTears = 3;

constexpr std::array<std::string_view, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed",
                                                    "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Dropping the time of day leaves a whole local day, the form that the weekday and date
// conversions take.
CalendarDate Today() { return floor<days>(CurrentDevice().calendar().ShiftedNow()); }

// The encoding counts Sunday as 0, which is the order of kWeekdays.
int DowOf(CalendarDate date) { return static_cast<int>(weekday(date).c_encoding()); }

// Leap years are covered by the standard calendar types: February 1900 gives 28 and February 2000
// gives 29.
unsigned LastDayOf(CalendarDate date) {
  const year_month_day ymd(date);
  return static_cast<unsigned>(year_month_day_last(ymd.year(), month_day_last(ymd.month())).day());
}

void Play(const Ref<Animator>& animator, std::string_view state) {
  if (animator && animator->object().IsActiveInTree()) animator->Play(state);
}

void Play(const Ref<Object>& object, std::string_view state) {
  if (object) Play(object->GetComponent<Animator>(), state);
}

void Show(const Ref<Object>& object, bool isOn) {
  if (object) object->SetActive(isOn);
}

}  // namespace

WW_COMPONENT(CalendarGamePaperSetter);
WW_COMPONENT(CustomCheckBehindObject);
WW_COMPONENT(CalendarGame);
WW_COMPONENT(TinCovers);

std::string_view WeekdayId(CalendarDate date) { return kWeekdays[DowOf(date)]; }

std::string_view MonthId(CalendarDate date) {
  return kMonths[static_cast<unsigned>(year_month_day(date).month()) - 1];
}

int WeekdayIndex(std::string_view id) {
  for (int i = 0; i < static_cast<int>(kWeekdays.size()); ++i) {
    if (kWeekdays[i] == id) return i;
  }
  return -1;
}

std::string FirstThree(std::string_view text) {
  // Cutting decoded characters instead of bytes keeps a multi-byte letter whole.
  const std::u32string characters = DecodeUtf8(text);
  return EncodeUtf8(std::u32string_view(characters).substr(0, 3));
}

void CalendarGamePaperSetter::Describe(Type<CalendarGamePaperSetter>& type) {
  using Self = CalendarGamePaperSetter;
  type.Field("body", &Self::body).Required();
  type.Field("years", &Self::years).Required();
  type.Field("month", &Self::month).Required();
  type.Field("day", &Self::day).Required();
  type.Field("dow", &Self::dow).Required();
  type.Field("checkDay", &Self::checkDay);
  type.Field("SpecialDay", &Self::SpecialDay);
  type.Field("star1", &Self::star1);
  type.Field("star2", &Self::star2);
  type.Field("top", &Self::top);
  type.Field("paper", &Self::paper);
  type.Field("nomalPaper", &Self::nomalPaper);
  type.Field("foldPaper", &Self::foldPaper);
  type.Message("EndedPaging", &Self::EndedPaging);
}

void CalendarGamePaperSetter::Init(CalendarDate date, int type, bool isFirst) {
  date_ = date;
  Show(top, isFirst);
  const auto style = [&](const Sprite& picture, bool isChecked, bool isSpecial) {
    if (paper) paper->sprite = picture;
    Show(checkDay, isChecked);
    Show(SpecialDay, isSpecial);
  };
  switch (type) {
    case 0:
      style(foldPaper, false, false);
      break;
    case 1:
      style(nomalPaper, false, false);
      break;
    case 2:
      style(foldPaper, true, false);
      break;
    case 3:
      style(nomalPaper, false, true);
      break;
    // Other values keep the look the copy came with. With `type` starting at 0, the hard game gets
    // here from its fifth tear on, which passes 4.
    default:
      break;
  }
  const year_month_day ymd(date);
  month->text = UiText(MonthId(date));
  day->text = ToText(static_cast<unsigned>(ymd.day()));
  // The day before's name, so that the sheet never shows its own weekday.
  dow->text = UiText(WeekdayId(date - days(1)));
}

void CalendarGamePaperSetter::OnStart() {
  // The first sheet's Init runs before CalendarGame::OnStart has drawn yearsNumber, so the year is
  // filled in here and not there. It has no tie to the sheet's own date.
  if (body) years->text = body->YearsSetter();
}

void CalendarGamePaperSetter::EndedPaging() {
  if (body) body->SetActivePage();
}

void CustomCheckBehindObject::Describe(Type<CustomCheckBehindObject>& type) {
  using Self = CustomCheckBehindObject;
  type.Field("isNotBehind", &Self::isNotBehind);
  type.Field("today", &Self::today).Required();
  type.Field("targetObject", &Self::targetObject);
  type.Message("SetTargetObject", &Self::SetTargetObject);
  type.Check([](Self& self) {
    // SetTargetObject finds today's button by the weekday after the underscore, so a name it could
    // not match is refused here.
    for (const Ref<Object>& button : self.today) {
      const std::string& name = button->name();
      const size_t cut = name.find('_');
      if (cut == std::string::npos || WeekdayIndex(name.substr(cut + 1)) < 0) {
        throw Error("the button {} is not named like Btn_Sun", name);
      }
    }
  });
}

void CustomCheckBehindObject::SetTargetObject(const std::string& todayStr) {
  for (const Ref<Object>& button : today) {
    if (!button) continue;
    const std::string& name = button->name();
    const size_t cut = name.find('_');
    if (cut == std::string::npos) continue;
    const size_t end = name.find('_', cut + 1);
    if (name.substr(cut + 1, end == std::string::npos ? end : end - cut - 1) != todayStr) continue;
    // The cover is laid on today's button, which is then remembered as the one whose contact
    // OnContactExit watches.
    transform().anchoredPosition = button->transform().anchoredPosition;
    targetObject = button;
  }
}

void CustomCheckBehindObject::OnContactExit(const Contact& contact) {
  // Leaving the button once is enough: sliding the cover back over it does not clear the flag.
  // Contacts with other objects are ignored.
  if (targetObject && &contact.other.object() == targetObject.get()) isNotBehind = true;
}

void TinCovers::Describe(Type<TinCovers>& type) {
  using Self = TinCovers;
  type.Field("towel", &Self::towel).Required();
  type.Field("covers", &Self::covers).Required();
  type.Check([](Self& self) {
    // Seven buttons need at least six covers. Adding 1 on the left avoids the unsigned wrap that
    // `today.size() - 1` would have for an empty list.
    if (self.covers.size() + 1 < self.towel->today.size()) {
      throw Error("covers needs {} covers, one for each tin but the towel's, not {}",
                  self.towel->today.size() - 1, self.covers.size());
    }
  });
}

// Laid once the towel has found today's tin, which happens as the stage starts.
void TinCovers::OnUpdate() {
  // CalendarGame::OnStart sets the target through SetTargetObject; until then it is unknown which
  // tin must be left out, so this tries again on the next update.
  if (isLaid_ || !towel->targetObject) return;
  isLaid_ = true;
  std::vector<Ref<Object>> drawn = covers;
  Random::Shuffle(drawn);
  size_t next = 0;
  for (const Ref<Object>& tin : towel->today) {
    if (!tin || tin == towel->targetObject || next >= drawn.size()) continue;
    drawn[next++]->transform().anchoredPosition = tin->transform().anchoredPosition;
  }
  // Covers beyond the number of tins are switched off, or they would stay where the scene put
  // them.
  for (; next < drawn.size(); ++next) drawn[next]->SetActive(false);
}

void CalendarGame::Describe(Type<CalendarGame>& type) {
  using Self = CalendarGame;
  type.Field("prefPaper", &Self::prefPaper).Required();
  type.Field("paperParent", &Self::paperParent).Required();
  type.Field("tear", &Self::tear).Required();
  type.Field("goFrame", &Self::goFrame);
  type.Field("paperArea", &Self::paperArea);
  type.Field("Weeks", &Self::Weeks);
  type.Field("todayObject", &Self::todayObject);
  type.Field("yearsNumber", &Self::yearsNumber);
  type.Field("type", &Self::type);
  type.Message("ClickedButton", &Self::ClickedButton);
  type.Message("NextPaging", &Self::NextPaging);
  type.Message("SetActivePage", &Self::SetActivePage);
  type.Check([](Self& self) {
    if (!self.prefPaper->GetComponent<CalendarGamePaperSetter>()) {
      throw Error("prefPaper {} has no CalendarGamePaperSetter", self.prefPaper->name());
    }
  });
}

void CalendarGame::OnCreate() {
  for (const Ref<Label>& label : Weeks) {
    // The label holds a text id at first and its shortened translation afterwards, so this may run
    // only once for each label.
    if (label) label->text = FirstThree(UiText(label->text));
  }
}

void CalendarGame::OnStart() {
  const CalendarDate today = Today();
  targetDow = WeekdayId(today);
  if (todayObject) todayObject->SetTargetObject(targetDow);

  // An old date built from its numbers, moved onto today's weekday, then up to two days back.
  const int thisYear = static_cast<int>(year_month_day(today).year());
  // Upper bounds are exclusive, so years run from 1900 to this year, months from 1 to 12 and days
  // from 1 to the month's last.
  const int drawnYear = Random::Int(1900, thisYear + 1);
  const int drawnMonth = Random::Int(1, 13);
  const year_month firstOf{year(drawnYear), month(static_cast<unsigned>(drawnMonth))};
  const unsigned lastDay = static_cast<unsigned>((firstOf / last).day());
  const int drawnDay = Random::Int(1, static_cast<int>(lastDay) + 1);
  const CalendarDate drawn{firstOf / day(static_cast<unsigned>(drawnDay))};
  // If today is a Wednesday and the draw a Saturday, the date moves 3 days back to a Wednesday,
  // then 0 to 2 days further. A sheet prints the weekday before its date's own, so the first one
  // reads Tuesday, Monday or Sunday, never the answer.
  paperDate = drawn + days(DowOf(today) - DowOf(drawn)) - days(Random::Int(0, 3));

  CreatePaper(paperDate, 0, true);
  Play(tear, "Stop");
  // Gives 25 to 60, which YearsSetter turns into 2025 to 2060.
  yearsNumber = Random::Int(25, 61);
}

void CalendarGame::CreatePaper(CalendarDate date, int style, bool isFirstSheet) {
  const Ref<Object> sheet = PlaceCopy(*prefPaper, Vec2(0));
  if (paperParent && sheet->parent() != paperParent) sheet->SetParent(paperParent.get(), false);
  sheet->transform().anchoredPosition = Vec2(0);
  if (const auto setter = sheet->GetComponent<CalendarGamePaperSetter>()) {
    setter->body = this;
    setter->Init(date, style, isFirstSheet);
  }
  sheet->SetActive(true);
  // Behind the sheet that is showing, which tears away to reveal it.
  sheet->SetAsFirstSibling();
  // Play skips inactive objects, so the sheet has to be switched on before this.
  Play(sheet, "Stop");
  curPaper = sheet;
}

void CalendarGame::NextPaging(const std::string&) {
  // Ignores presses while the last torn sheet is still flying off.
  if (paperArea && !paperArea->IsActive()) return;
  if (!isFirst) {
    isFirst = true;
    Play(tear, "Action");
  }
  const Ref<Object> torn = curPaper;
  if (Global.currentGameID == kHardGame) {
    const auto setter = torn ? torn->GetComponent<CalendarGamePaperSetter>() : nullptr;
    if (!setter) return;
    const CalendarDate shown = setter->date();
    // Tears go back through the month and stop at a sheet dated on a month's last day: from 3
    // March to 2, 1 and then the end of February, which stays. If the first sheet has such a date,
    // it cannot be torn at all.
    if (static_cast<unsigned>(year_month_day(shown).day()) >= LastDayOf(shown)) return;
    Tear(torn);
    CreatePaper(paperDate, type, false);
    ++type;
    return;
  }
  // The limit also keeps the printed weekday off the answer. The first sheet reads one to three
  // days before today's weekday, and three tears make that six at most; seven would come round to
  // today's name.
  if (nextPage >= kNormalTears) return;
  ++nextPage;
  // Tear steps paperDate back, so it must run before CreatePaper reads the date. `torn` was taken
  // earlier because CreatePaper replaces curPaper.
  Tear(torn);
  CreatePaper(paperDate, type + 1, false);
  ++type;
}

// The torn sheet flies off, a day later than the one under it; the sheet takes no more tears until
// it has gone.
void CalendarGame::Tear(const Ref<Object>& torn) {
  paperDate -= days(1);
  Show(paperArea, false);
  Play(torn, "Action");
}

void CalendarGame::SetActivePage() { Show(paperArea, true); }

std::string CalendarGame::YearsSetter() const { return ToText(yearsNumber + 2000); }

void CalendarGame::ClickedButton(const std::string& dow) {
  if (WeekdayIndex(dow) < 0) {
    Log("calendar: {} is no weekday; the press is ignored", dow);
    return;
  }
  const Ref<GameSceneManager> game = CurrentGame();
  // Only one press is judged, and none once an ending has begun.
  if (isAnswered_ || (game && game->ending() != Ending::None)) return;
  isAnswered_ = true;
  if (dow != targetDow) {
    if (game) {
      game->SetGameFailMemo(UiText(dow));
      game->CustomResult(false);
    }
  } else if (Global.currentGameID == kHardGame && todayObject && todayObject->isNotBehind) {
    if (game) game->CustomResult(true);
  } else if (Global.currentGameID != kHardGame && !todayObject) {
    // In the normal game the right weekday is enough, provided no cover is set up.
    if (game) game->CustomResult(true);
  } else if (Global.currentGameID == kHardGame) {
    // The right weekday still loses in the hard game if the cover has not left the button, or if
    // there is no cover object.
    if (game) game->CustomResult(false);
  } else {
    // A normal game that does have a cover gives no result for the right weekday, and the buttons
    // stay open for another press.
    isAnswered_ = false;
  }
  PlaySfx(SoundCode::SFX_2);
}

}  // namespace ww
