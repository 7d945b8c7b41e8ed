/*
 * Judges the moon scene: items lost to fail areas, waves brought out, and the moon reaching the
 * devil's button. OnStart must run first, as it fills the name table, notes where the tide rests
 * and, in the devil's game, sets the reach. CheckMoon switches the dark off, and CheckSatan later
 * reads that state to choose between success and failure. Both failing and clearing go through
 * Report, so one result is sent. MoonWaveSetter separately places a wave and starts its glide.
 */
#include "minigames/puzzle/stories/moon_waves.h"

#include <algorithm>

#include "base/global.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "kit/drops/obj_pick_controller.h"
#include "kit/movers/glides.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kDevilMoonGame = 10015;
constexpr const char* kMission = "Mission";
constexpr float kMoonReach = 5;
constexpr float kTideSpeed = 2;

}  // namespace

WW_COMPONENT(MoonWaveFailChecker);
WW_COMPONENT(MoonWaveSetter);
WW_COMPONENT(WheelIgnored);

void MoonWaveFailChecker::Describe(Type<MoonWaveFailChecker>& type) {
  using Self = MoonWaveFailChecker;
  type.Field("failAreas", &Self::failAreas).Required();
  type.Field("checkItems", &Self::checkItems).Required();
  type.Field("checkWaves", &Self::checkWaves).Required();
  type.Field("Dark", &Self::Dark).Required();
  type.Field("CatOK", &Self::CatOK);
  type.Field("CatNormal", &Self::CatNormal);
  type.Field("tide", &Self::tide);
  type.Field("tideStep", &Self::tideStep);
  type.Field("moon", &Self::moon);
  type.Field("satan", &Self::satan);
  type.Message("CheckFail", &Self::CheckFail);
  type.Message("CheckMoon", &Self::CheckMoon);
  type.Message("CheckSatan", &Self::CheckSatan);
  type.Check([](Self& self) {
    CheckEntries("failAreas", self.failAreas, 1);
    CheckEntries("checkItems", self.checkItems, 1);
    CheckEntries("checkWaves", self.checkWaves, 1);
    // The names become keys in fails, where two areas with one name would collapse into a single
    // entry.
    std::vector<std::string> names;
    for (const auto& area : self.failAreas) names.push_back(area->name());
    std::ranges::sort(names);
    if (std::ranges::adjacent_find(names) != names.end()) {
      throw Error("failAreas must have unique names");
    }
  });
}

void MoonWaveFailChecker::OnStart() {
  for (const auto& area : failAreas) {
    if (area) fails[area->name()] = area;
  }
  // Every later tide target is worked out from this resting place, so it is taken before any glide
  // starts.
  if (tide) tideLow_ = tide->transform().position();
  if (Global.currentGameID != kDevilMoonGame) return;
  if (!moon || !satan) {
    LogError("{}: game {} needs both the moon and the devil's collider", Where(), kDevilMoonGame);
    return;
  }
  // With a button radius of 50 and a moon radius of 30, the reach is 100 - 30 + 5 = 75. In other
  // games it stays 0.
  maxDis = 2 * satan->radius - moon->radius + kMoonReach;
  if (const auto button = satan->GetComponent<Button>()) {
    button->onClick.Listen(*this, [](const Argument&) {
      if (const auto game = CurrentGame()) game->ClickedMission();
    });
  } else {
    LogError("{}: the devil's collider has no button", Where());
  }
}

// Each item's position is probed for objects, and a hit counts if its name is in fails. One item
// outside the areas, or one empty slot, is enough to prevent the failure.
void MoonWaveFailChecker::CheckFail(const std::string&) {
  const bool isAllOut = std::ranges::all_of(checkItems, [this](const Ref<Object>& item) {
    if (!item) return false;
    for (const auto& hit : ObjPickController::ShotRaycast_All(item->transform().position())) {
      if (hit && fails.contains(hit->name())) return true;
    }
    return false;
  });
  if (isAllOut) Report(false);
}

void MoonWaveFailChecker::CheckMoon() {
  if (tide) {
    // The target depends on the number of waves showing, not on earlier calls: with a tideStep of
    // 40 and two waves it is 80 below the resting place, however often this runs.
    const auto risen = std::ranges::count_if(
        checkWaves, [](const Ref<Object>& wave) { return wave && wave->IsActive(); });
    // The running glide is stopped first, or two routines would move the same tide towards
    // different places.
    tideGlide_.Stop();
    tideGlide_ = StartRoutine(
        GlideTo(tide, tideLow_ - Vec2(0, tideStep * static_cast<float>(risen)), kTideSpeed));
  }
  if (AllAre(checkWaves, true) && Dark) Dark->SetActive(false);
}

void MoonWaveFailChecker::CheckSatan() {
  if (!moon) {
    LogError("{}: there is no moon collider to check", Where());
    return;
  }
  // Only the one collider returned is considered; if it is not the mission button, nothing
  // happens.
  const Ref<Collider2D> touched = FirstOverlap(*moon);
  if (!touched) {
    Log("{}: the moon touches nothing", Where());
    return;
  }
  if (touched->object().name() != kMission) return;
  // The result must still be open before the cats are swapped below, since Report would refuse
  // only after they had changed.
  if (SignedDistance(*moon, *touched) >= maxDis || !CanReport()) return;
  if (Dark && Dark->IsActive()) {
    Report(false);
    return;
  }
  if (CatOK) CatOK->SetActive(true);
  if (CatNormal) CatNormal->SetActive(false);
  Report(true);
}

bool MoonWaveFailChecker::CanReport() const {
  // The game's own ending is tested besides the flag, so an ending reached elsewhere also blocks a
  // report.
  const auto game = CurrentGame();
  return !isReported_ && game && game->ending() == Ending::None;
}

// The first report decides; the cat must not look rescued after a try already lost.
void MoonWaveFailChecker::Report(bool isCorrect) {
  if (!CanReport()) return;
  isReported_ = true;
  // CanReport has just required a current game, hence no null test here.
  CurrentGame()->CustomResult(isCorrect);
}

void MoonWaveSetter::Describe(Type<MoonWaveSetter>& type) {
  type.Field("copyPos", &MoonWaveSetter::copyPos).Required();
  type.Message("StartWaveMove", &MoonWaveSetter::StartWaveMove);
  type.Check([](MoonWaveSetter& self) { CheckBeside<MoveHelper>(self, "a MoveHelper"); });
}

void MoonWaveSetter::StartWaveMove() {
  // The jump comes before Move so that the glide sets off from copyPos.
  transform().SetPosition(copyPos->transform().position());
  if (const auto glide = GetComponent<MoveHelper>()) glide->Move();
}

}  // namespace ww
