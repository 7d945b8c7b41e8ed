// The tear-off calendar of games 64 and 10064: a sheet of an old date whose weekday lies, and seven
// weekday buttons of which only today's real one is right.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {

class Animator;
class CalendarGame;

using CalendarDate = std::chrono::local_days;

// "Sun" to "Sat" and "Jan" to "Dec", as the text table names them.
std::string_view WeekdayId(CalendarDate date);
std::string_view MonthId(CalendarDate date);
// The weekday's place counting from Sunday, 0 to 6; -1 for a text that names none.
int WeekdayIndex(std::string_view id);
// Its first three characters, or all of it when it is shorter.
std::string FirstThree(std::string_view text);

// On each sheet.
class CalendarGamePaperSetter final : public Component {
 public:
  Ref<CalendarGame> body;
  Ref<Label> years, month, day, dow;
  Ref<Object> checkDay, SpecialDay, star1, star2, top;
  Ref<Image> paper;
  Sprite nomalPaper, foldPaper;

  static void Describe(Type<CalendarGamePaperSetter>& type);

  // Style 0 is folded and bare, 1 plain, 2 folded and ticked, 3 plain with the special-day mark.
  void Init(CalendarDate date, int type, bool isFirst);
  // At the end of the tear clip.
  void EndedPaging();

  void OnStart() override;

  CalendarDate date() const { return date_; }

 private:
  CalendarDate date_{};
};

// Game 10064: the cover over today's button. Its trigger lies on the button until one of them
// moves.
class CustomCheckBehindObject final : public Component, public ContactHandler {
 public:
  bool isNotBehind = false;
  std::vector<Ref<Object>> today;  // The weekday buttons, named like "Btn_Sun".
  Ref<Object> targetObject;

  static void Describe(Type<CustomCheckBehindObject>& type);

  void SetTargetObject(const std::string& todayStr);
  bool CheckBehind() const { return isNotBehind; }

  void OnContactExit(const Contact& contact) override;
};

// Game 10064: the other tins are hidden too, each under a cover drawn at random, so that what
// lies over today's tin does not give the day away.
class TinCovers final : public Component {
 public:
  Ref<CustomCheckBehindObject> towel;
  std::vector<Ref<Object>> covers;  // At least one for each tin but the towel's.

  static void Describe(Type<TinCovers>& type);

  void OnUpdate() override;

 private:
  bool isLaid_ = false;
};

class CalendarGame final : public Component {
 public:
  Ref<Object> prefPaper;
  Ref<Object> paperParent;
  Ref<Animator> tear;  // "Stop", and "Action" at the first tear.
  Ref<Object> goFrame;
  Ref<Object> paperArea;
  std::vector<Ref<Label>> Weeks;
  Ref<CustomCheckBehindObject> todayObject;
  CalendarDate paperDate{};
  std::string targetDow;
  int yearsNumber = 0;
  Ref<Object> curPaper;
  bool isFirst = false;
  int nextPage = 0;
  int type = 0;
  int markingBlock = 1;

  static void Describe(Type<CalendarGame>& type);

  void ClickedButton(const std::string& dow);
  void NextPaging(const std::string& msg);
  void CreatePaper(CalendarDate date, int style, bool isFirstSheet);
  void SetActivePage();
  std::string YearsSetter() const;

  void OnCreate() override;
  void OnStart() override;

 private:
  void Tear(const Ref<Object>& torn);

  bool isAnswered_ = false;
};

}  // namespace ww
