/*
 * Furnishes the room: SetBgInteriorImage replaces what stands at one of the prefabPoints with the
 * prefab that the interior table names for that choice. The lamp also gets a new place in the
 * sibling order, and a chair brings a second part for its arm. A desk, lamp or microphone then
 * starts a routine that, at the end of the frame, moves the desk lamp or desk microphone onto the
 * desk's own anchor.
 */
#include "base/utility.h"
#include "broadcast/broadcast_scene_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"

namespace ww {
namespace {

// Indexes into prefabPoints; they must match the order of the choices array in OnStart.
constexpr int kDesk = 3, kChair = 4, kMicDeco = 6, kLight = 7;
// The lamps that stand on the floor, behind the desk.
constexpr bool IsStandingLamp(int inIdx) { return inIdx >= 1 && inIdx <= 3; }
// The lamp and the microphone that sit on the desk's own places for them.
constexpr int kDeskLamp = 4, kDeskMic = 2;

// Moves every image of that name under `from` to the place of the desk's anchor of `anchor`.
void PutOnDesk(const Object& from, std::string_view name, const Object& desk,
               std::string_view anchor) {
  const Ref<Object> spot = Utility::FindGameObject(desk, anchor);
  if (!spot) return;
  for (const Ref<Image>& image : from.GetComponentsInChildren<Image>(Search::IncludeInactive)) {
    if (image->object().name() != name) continue;
    image->object().transform().SetPosition(spot->transform().position());
    image->color = Color::Rgb(0xFFFFFF);
  }
}

}  // namespace

void BroadcastSceneManager::SetBgInteriorImage(int group, int in_group) {
  if (const auto def = DBManager::Instance().GetBroadcastInterior(group, in_group);
      def && group >= 0 && group < static_cast<int>(prefabPoints.size())) {
    Object& anchor = *prefabPoints[group];
    // The place is emptied before the prefab is looked up, so a missing prefab leaves it bare.
    Utility::ClearChilds(anchor);
    const Ref<Object> original = Utility::GetPrefabs("Broadcast/Object/" + def->Prefab);
    if (!original) {
      LogError("the furnishing {} is missing", def->Prefab);
    } else {
      const Ref<Object> made = Instantiate(*original, &anchor);
      made->SetName(fmt::format("{}_{}", group, in_group));
    }
    if (group == kLight) {
      Object& desk = *prefabPoints[kDesk];
      Object& mic = *prefabPoints[kMicDeco];
      // A standing lamp takes the desk's index when it is above it: with the lamp at 7 and the
      // desk at 3, the lamp becomes 3 and the desk moves up to 4.
      if (IsStandingLamp(in_group)) {
        if (anchor.siblingIndex() > desk.siblingIndex())
          anchor.SetSiblingIndex(desk.siblingIndex());
      } else if (anchor.siblingIndex() < mic.siblingIndex()) {
        anchor.SetSiblingIndex(mic.siblingIndex() + 1);
      }
    }
    if (group == kChair) {
      Utility::ClearChilds(*chairArmPoint);
      // Prefab names count from 1 and in_group from 0, so choice 2 loads ChairArm_3.
      const std::string arm = fmt::format("Broadcast/Object/ChairArm_{}", in_group + 1);
      if (const Ref<Object> part = Utility::GetPrefabs(arm)) {
        Instantiate(*part, &*chairArmPoint)->SetName(fmt::format("Sub{}_{}", group, in_group));
      } else {
        LogError("the furnishing {} is missing", arm);
      }
    }
  }
  if (group == kDesk || group == kLight) StartRoutine(DelayRefreshLightPosition());
  if (group == kDesk || group == kMicDeco) StartRoutine(DelayRefreshMicPosition());
}

Routine BroadcastSceneManager::DelayRefreshLightPosition() {
  co_await EndOfFrame();
  // The saved choice decides here, not the in_group that started the routine.
  if (BoxManager::Instance().GetBroadcastInfo().Light != kDeskLamp) co_return;
  PutOnDesk(*prefabPoints[kLight], fmt::format("{}_{}", kLight, kDeskLamp), *prefabPoints[kDesk],
            "Light_5_Pos");
}

Routine BroadcastSceneManager::DelayRefreshMicPosition() {
  co_await EndOfFrame();
  if (BoxManager::Instance().GetBroadcastInfo().MicDeco != kDeskMic) co_return;
  PutOnDesk(*prefabPoints[kMicDeco], fmt::format("{}_{}", kMicDeco, kDeskMic), *prefabPoints[kDesk],
            "Mic_3_Pos");
}

}  // namespace ww
