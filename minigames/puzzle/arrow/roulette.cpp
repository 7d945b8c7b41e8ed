#include "minigames/puzzle/arrow/roulette.h"

#include <chrono>
#include <cmath>

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/graphic.h"
#include "kit/results/reporters.h"
#include "platform/device.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kHardGame = 10085;
constexpr float kFlickStep = 8;
constexpr float kLeastStep = 0.04f;
constexpr float kStopWithin = 0.5f;
constexpr float kNorthDelay = 0.5f;
constexpr float kClockRest = 2.5f;  // Seconds a new hour must hold before the hour hand picks.

struct ClockTime {
  int hour = 0, minute = 0;
};

LocalTime StageNow() { return CurrentDevice().calendar().ShiftedNow(); }

ClockTime TimeOf(LocalTime time) {
  const auto sinceMidnight = time - std::chrono::floor<std::chrono::days>(time);
  const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::minutes>(sinceMidnight)};
  return {static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count())};
}

// From the first angle to the second, the short way round: a step across north stays small.
float TurnBetween(float from, float to) { return std::remainder(to - from, 360.0f); }

float Turn(const Ref<Object>& object) { return object ? object->transform().turn() : 0; }

void SetTurn(const Ref<Object>& object, float degrees) {
  if (object) object->transform().SetTurn(degrees);
}

// The hour hand moves on by whole degrees only, every second minute; the minute hand is drawn
// pointing down.
void SetHands(const Ref<Object>& hour, const Ref<Object>& minute, ClockTime clock) {
  const int halfMinutes = clock.minute / 2;
  SetTurn(hour, -(clock.hour * 30.0f + static_cast<float>(halfMinutes)));
  SetTurn(minute, -(clock.minute * 6.0f + 180));
}

}  // namespace

WW_COMPONENT(RulletRowGame);
WW_COMPONENT(RouletteLamps);

int RouletteSector(float turn) {
  if (!std::isfinite(turn)) return -1;
  const float a = std::fmod(std::fmod(turn, 360.0f) + 360.0f, 360.0f);
  if (a <= 44 || a >= 316) return 0;
  if (a >= 46 && a <= 134) return 1;
  if (a >= 136 && a <= 224) return 2;
  if (a >= 226 && a <= 314) return 3;
  return -1;
}

int HourHandSector(int hour, int minute) {
  const bool isLate = minute >= 30;
  switch (((hour % 12) + 12) % 12) {
    case 0:
    case 11:
      return 0;
    case 1:
      return isLate ? 3 : 0;
    case 2:
    case 3:
      return 3;
    case 4:
      return isLate ? 2 : 3;
    case 5:
    case 6:
      return 2;
    case 7:
      return isLate ? 1 : 2;
    case 8:
    case 9:
      return 1;
    default:  // 10
      return isLate ? 0 : 1;
  }
}

void RulletRowGame::Describe(Type<RulletRowGame>& type) {
  using Self = RulletRowGame;
  type.TakesHits();
  type.Field("arrow", &Self::arrow).Required();
  type.Field("effects", &Self::effects);
  type.Field("limitRound", &Self::limitRound);
  type.Field("wheelSpeed", &Self::wheelSpeed);
  type.Field("startDuration", &Self::startDuration);
  type.Field("resultObjs", &Self::resultObjs).Required();
  type.Field("arrowHour", &Self::arrowHour);
  type.Field("arrowMinute", &Self::arrowMinute);
  type.Field("leftOutMarks", &Self::leftOutMarks);
  type.Message("RouletteStart", &Self::RouletteStart);
  type.Message("RouletteStartHard", &Self::RouletteStartHard);
  type.Message("SetNorth", &Self::SetNorth);
  type.Message("PlayCharAni", &Self::PlayCharAni);
  type.Check(&Self::Check);
}

void RulletRowGame::Check() const {
  if (resultObjs.size() != 3 && resultObjs.size() != 4) {
    throw Error("resultObjs needs three results, or four on the clock, not {}", resultObjs.size());
  }
  for (const auto& result : resultObjs) {
    const Ref<Animator> animator = result ? result->GetComponent<Animator>() : nullptr;
    if (!animator || !animator->HasState("Start")) {
      throw Error("each of resultObjs needs a clip \"Start\"");
    }
  }
  if (wheelSpeed <= 0) throw Error("wheelSpeed must be above 0");
  if (limitRound < 0 || startDuration < 0)
    throw Error("limitRound and startDuration must not be below 0");
  if (!leftOutMarks.empty() && leftOutMarks.size() != 4) {
    throw Error("leftOutMarks needs one mark for each of the four sectors");
  }
}

float RulletRowGame::GetAngle(Vec2 start, Vec2 end) {
  return std::atan2(end.y - start.y, end.x - start.x) / kRadiansPerDegree;
}

float RulletRowGame::PointerAngle(Vec2 pointer) const {
  return GetAngle(Vec2(0), transform().position() - pointer);
}

void RulletRowGame::OnUpdate() {
  if (Global.currentGameID != kHardGame) return;
  if (!isSetUp_) {
    isSetUp_ = true;
    SetUpHard();
    return;
  }
  WatchClock();
}

void RulletRowGame::SetUpHard() {
  const LocalTime now = StageNow();
  prevHour = pendingHour_ = TimeOf(now).hour;
  targetTime = {11, 1};
  exceptTarget = 0;
  if (IsTargetTime()) {
    targetTime = {2, 4};
    exceptTarget = 3;
  }
  nickObj = exceptTarget < static_cast<int>(resultObjs.size()) ? resultObjs[exceptTarget] : nullptr;
  // The hands show the time from the start, so that the dial can be read before the hour turns.
  SetHands(arrowHour, arrowMinute, TimeOf(now));
  for (int i = 0; i < static_cast<int>(leftOutMarks.size()); ++i) {
    if (leftOutMarks[i]) leftOutMarks[i]->SetActive(i == exceptTarget);
  }
}

void RulletRowGame::WatchClock() {
  if (isEnded) return;
  const LocalTime now = StageNow();
  const int hour = TimeOf(now).hour;
  // The hands follow the clock, and a new hour picks only once the clock has rested on it, so that
  // a clock moved an hour a press can be walked to any hour before the hand picks.
  SetHands(arrowHour, arrowMinute, TimeOf(now));
  if (hour != pendingHour_) {
    pendingHour_ = hour;
    restedFor_ = 0;
    return;
  }
  if (hour == prevHour) return;
  restedFor_ += Time::Delta();
  if (restedFor_ < kClockRest) return;
  isEnded = true;
  SetArrow(now);
  // The red arrow lies along the hour hand, so that it points at whoever the hand picks.
  if (arrowHour) SetTurn(arrow, Turn(arrowHour));
  if (IsTargetTime()) {
    SetNorth();
  } else {
    PlayCharAni();
  }
}

bool RulletRowGame::IsTargetTime() const {
  const int h = TimeOf(StageNow()).hour % 12;
  if (targetTime.Item1 == 11) return h >= 11 || h < targetTime.Item2;
  return targetTime.Item1 <= h && h < targetTime.Item2;
}

void RulletRowGame::SetArrow(LocalTime time) {
  SetTurn(arrow, 0);
  SetHands(arrowHour, arrowMinute, TimeOf(time));
}

void RulletRowGame::SetNorth() {
  CurrentGame()->ScreenBlock();
  float z = Turn(arrow);
  const float rest = std::fmod(z, 360.0f);
  if (z < 0 && rest < -180) z = rest + 360;
  if (z > 0 && rest > 180) z = rest - 360;
  StartRoutine(StartNorth(z));
}

Routine RulletRowGame::StartNorth(float in_angle) {
  (void)in_angle;
  rotateSpeed = 1;
  co_await Seconds(kNorthDelay);
  co_await EndOfFrame();
  PlayResult(nickObj);
}

void RulletRowGame::PlayCharAni() {
  const ClockTime clock = TimeOf(StageNow());
  const int index = HourHandSector(clock.hour, clock.minute);
  if (index < static_cast<int>(resultObjs.size())) PlayResult(resultObjs[index]);
}

void RulletRowGame::PlayResult(const Ref<Object>& result) {
  if (!result) return;
  const Ref<GameSceneManager> game = CurrentGame();
  if (game && game->ending() != Ending::None) return;
  result->SetActive(true);
  if (const Ref<Animator> animator = result->GetComponent<Animator>()) animator->Play("Start");
}

void RulletRowGame::OnPress(const PointerEvent& event) {
  isHeld_ = !CurrentGame()->IsScreenBlocked();
  if (!isHeld_) return;
  startAngle = baseAngle = Turn(arrow);
  pickAngle = PointerAngle(event.position);
  SetTurn(arrow, Turn(arrow) + 360);
}

void RulletRowGame::FollowFinger(Vec2 pointer) {
  SetTurn(arrow, baseAngle + PointerAngle(pointer) - pickAngle + 360);
}

void RulletRowGame::OnDrag(const PointerEvent& event) {
  if (!isHeld_ || CurrentGame()->IsScreenBlocked()) return;
  startAngle = Turn(arrow);
  FollowFinger(event.position);
}

void RulletRowGame::OnRelease(const PointerEvent& event) {
  // A gesture that began during a spin or an ending would drag the arrow off its result.
  if (!isHeld_) return;
  isHeld_ = false;
  FollowFinger(event.position);
  if (CurrentGame()->IsScreenBlocked()) return;
  power = TurnBetween(startAngle, Turn(arrow));
  if (power <= kFlickStep && power >= -kFlickStep) return;
  if (Global.currentGameID == kHardGame) {
    RouletteStartHard(power > kFlickStep);
  } else {
    RouletteStart(power > kFlickStep);
  }
}

void RulletRowGame::RouletteStart(bool is_reverse) {
  CurrentGame()->ScreenBlock();
  const int r = Random::Int(0, 90);
  float in_angle = 0;
  if (r < 30) {
    in_angle = Random::Float(46, 134);
    resultTarget = 0;
  } else if (r < 60) {
    in_angle = Random::Float(136, 224);
    resultTarget = 1;
  } else {
    in_angle = Random::Float(226, 314);
    resultTarget = 2;
  }
  StartRoutine(StartRoteate(in_angle, is_reverse));
}

void RulletRowGame::RouletteStartHard(bool is_reverse) {
  CurrentGame()->ScreenBlock();
  // The clock has no say once the arrow is on its way, or a spin and the clock would both pick.
  isEnded = true;
  int sector = Random::Int(0, 4);
  if (sector == exceptTarget) sector = (sector + 1) % 4;
  float in_angle = 0;
  switch (sector) {
    case 0:
      in_angle = Random::Int(0, 2) == 1 ? Random::Float(0, 44) : Random::Float(316, 360);
      break;
    case 1:
      in_angle = Random::Float(46, 134);
      break;
    case 2:
      in_angle = Random::Float(136, 224);
      break;
    default:
      in_angle = Random::Float(226, 314);
      break;
  }
  resultTarget = sector;
  StartRoutine(StartRoteate(in_angle, is_reverse));
}

Routine RulletRowGame::StartRoteate(float in_angle, bool is_reverse) {
  co_await Seconds(startDuration);
  const float target = is_reverse ? in_angle + limitRound * 360 : in_angle - limitRound * 360;
  if (effects) effects->transform().scale.x = is_reverse ? -1 : 1;
  const Ref<CanvasGroup> blur = effects ? effects->GetComponent<CanvasGroup>() : nullptr;
  rotateSpeed = 1;
  angle = 0;
  while (true) {
    co_await EndOfFrame();
    float step = wheelSpeed * ((angle - target) / 360);
    step = step > 0 ? std::max(step, kLeastStep) : std::min(step, -kLeastStep);
    rotateSpeed = step;
    angle -= step;
    SetTurn(arrow, angle);
    if (blur) blur->alpha = std::min(std::abs(rotateSpeed) / 10, 1.0f);
    // Both ways stop within half a degree short of the target: a backward spin creeps up on it
    // from below and would turn back before ever passing it.
    if (step > 0 && angle < target + kStopWithin) break;
    if (step < 0 && angle > target - kStopWithin) break;
  }
  SetTurn(arrow, target);
  if (blur) blur->alpha = 0;
  if (resultTarget >= 0 && resultTarget < static_cast<int>(resultObjs.size())) {
    PlayResult(resultObjs[resultTarget]);
  }
}

void RouletteLamps::Describe(Type<RouletteLamps>& type) {
  using Self = RouletteLamps;
  type.Field("arrow", &Self::arrow).Required();
  type.Field("lamps", &Self::lamps).Required();
  type.Field("checker", &Self::checker);
  type.Check([](Self& self) {
    if (self.lamps.size() != 4) throw Error("lamps needs one lamp for each of the four sectors");
  });
}

void RouletteLamps::OnUpdate() {
  const Ref<GameSceneManager> game = CurrentGame();
  if (!arrow || !game) return;
  const float now = arrow->transform().turn();
  const float from = isWatching_ ? lastTurn_ : now;
  lastTurn_ = now;
  isWatching_ = true;
  if (game->IsScreenBlocked() || game->ending() != Ending::None) return;
  // A quick drag jumps many degrees in one frame: every name the arrow swept over since the last
  // frame counts, as the eye saw it pass, not only the one it ends on.
  const float swept = TurnBetween(from, now);
  const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(swept))));
  bool isLit = false;
  for (int i = 0; i <= steps; ++i) {
    const int sector = RouletteSector(from + swept * static_cast<float>(i) / steps);
    if (sector < 0 || sector >= static_cast<int>(lamps.size())) continue;
    const Ref<Object>& lamp = lamps[sector];
    if (!lamp || lamp->IsActive()) continue;
    lamp->SetActive(true);
    isLit = true;
  }
  if (!isLit) return;
  PlaySfx(SoundCode::SFX_2);
  if (checker) checker->Checking();
}

}  // namespace ww
