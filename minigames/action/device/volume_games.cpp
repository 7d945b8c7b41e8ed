/*
 * Counts presses of the volume keys and turns the counts into scene changes. A press is taken by
 * finding it in the bridge's log and clearing that log, so it is counted once. Polling routines
 * then compare the count with what the scene shows, and the objects' own on and off states serve
 * as the memory of which step has been done. The ambulance game runs a second routine beside this,
 * which follows the stage's remaining time.
 */
#include "minigames/action/device/volume_games.h"

#include "base/global.h"
#include "engine/animation/animator.h"
#include "kit/keys/keyed_actions.h"
#include "services/android_manager.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

// The pattern is matched by position and the index is not checked, so `objects` needs at least as
// many entries as the pattern. The exact counts demanded in the checks below guarantee this.
void ShowOnly(const Objects& objects, std::initializer_list<bool> pattern) {
  size_t index = 0;
  for (const bool isOn : pattern) objects[index++]->SetActive(isOn);
}

void PlayFromStart(Object& object, std::string_view state) {
  object.GetComponent<Animator>()->Play(state, 0, 0);
}

void CheckAnimators(const Objects& objects, std::initializer_list<std::string_view> states) {
  for (const Ref<Object>& object : objects) CheckStates(*object, states);
}

}  // namespace

WW_COMPONENT(VolumeOffGame);
WW_COMPONENT(AmbilanceVolumeGame);

void VolumeOffGame::Describe(Type<VolumeOffGame>& type) {
  using Self = VolumeOffGame;
  type.Field("noises", &Self::noises);
  type.Field("checkGap", &Self::checkGap);
  type.Field("noiseCount", &Self::noiseCount);
  type.Field("soundCount", &Self::soundCount);
  type.Check([](Self& self) {
    CheckEntries("noises", self.noises, 3);
    if (self.noises.size() != 3) throw Error("noises needs exactly three");
    if (!self.object().First<EventTargetAction>()) throw Error("needs a keyed action beside it");
  });
}

void VolumeOffGame::StartVolumeKeyChecker() { StartRoutine(CheckCounts()); }

void VolumeOffGame::OnUpdate() {
  if (IsStagePaused()) return;
  AndroidManager& phone = AndroidManager::Instance();
  // Volume down goes first: if both logs hold a press, the volume-up one stays logged until a
  // later frame.
  if (phone.IsExistVolDownKey()) {
    phone.ResetVolDownLog();
    ++noiseCount;
  } else if (phone.IsExistVolUpKey()) {
    phone.ResetVolUpLog();
    --soundCount;
  }
}

Routine VolumeOffGame::CheckCounts() {
  while (true) {
    if (Global.currentGameID == kSilencingGame) {
      CheckSilencing();
    } else {
      CheckRaising();
      if (soundCount == 0) {
        SetEnabled(false);
        co_await Seconds(1);
        ShowOnly(noises, {false, false, false});
      }
    }
    co_await Seconds(checkGap);
  }
}

// Each step asks whether its noise is still on, so it runs once although the count is polled again
// and again. Two presses between polls lose nothing: a count going from 0 to 2 finds noises[1] on
// and leaves just the third. At 3 or more the last noise goes off, which also keeps the key from
// firing at the next poll.
void VolumeOffGame::CheckSilencing() {
  if (noiseCount == 1 && IsOn(noises[0])) ShowOnly(noises, {false, true, true});
  if (noiseCount == 2 && IsOn(noises[1])) ShowOnly(noises, {false, false, true});
  if (noiseCount >= 3 && IsOn(noises[2])) {
    ShowOnly(noises, {false, false, false});
    FireOwnKey();
  }
}

// Runs the other way, from soundCount 3 down: 2 left shows one noise, 1 left shows two, and none
// left shows all three and fires the key.
void VolumeOffGame::CheckRaising() {
  if (soundCount == 2 && !IsOn(noises[0])) ShowOnly(noises, {true, false, false});
  if (soundCount == 1 && !IsOn(noises[1])) ShowOnly(noises, {true, true, false});
  if (soundCount <= 0 && !IsOn(noises[2])) {
    ShowOnly(noises, {true, true, true});
    FireOwnKey();
  }
}

void VolumeOffGame::FireOwnKey() const {
  FireKey(object(), object().First<EventTargetAction>()->keyID);
}

void AmbilanceVolumeGame::Describe(Type<AmbilanceVolumeGame>& type) {
  using Self = AmbilanceVolumeGame;
  type.Field("sirens", &Self::sirens);
  type.Field("states", &Self::states);
  type.Field("faces", &Self::faces);
  type.Field("ambulance", &Self::ambulance).Required();
  type.Field("firstCars", &Self::firstCars);
  type.Field("secondCars", &Self::secondCars);
  type.Field("checkGap", &Self::checkGap);
  type.Check(&Self::Check);
}

void AmbilanceVolumeGame::Check() const {
  const auto exactly = [](std::string_view field, const Objects& objects, size_t count) {
    CheckEntries(field, objects, count);
    if (objects.size() != count) throw Error("{} needs exactly {}", field, count);
  };
  // The game reads these lists by fixed indexes, so a longer list is refused as well as a shorter
  // one.
  exactly("sirens", sirens, 3);
  exactly("states", states, 3);
  exactly("faces", faces, 2);
  exactly("firstCars", firstCars, 2);
  exactly("secondCars", secondCars, 2);
  CheckStates(*ambulance, {"StartIn", "RunEnd"});
  CheckAnimators(firstCars, {"Up", "Down"});
  CheckAnimators(secondCars, {"Up", "Down"});
}

void AmbilanceVolumeGame::OnStart() {
  ShowOnly(sirens, {false, false, false});
  ShowOnly(states, {true, false, false});
  StartVolumeKeyChecker();
  StartCheckTime();
}

Routine AmbilanceVolumeGame::CheckKeys() {
  while (true) {
    if (!IsStagePaused()) CountPress();
    // Called right after CountPress, which adds at most one press a poll, so the counts 1, 2 and 3
    // are each seen in turn and no row of cars is skipped.
    ShowSirens();
    co_await Seconds(checkGap);
  }
}

void AmbilanceVolumeGame::CountPress() {
  AndroidManager& phone = AndroidManager::Instance();
  if (phone.IsExistVolUpKey()) {
    phone.ResetVolUpLog();
    ++noiseCount;
  }
  // Outside the key test on purpose of order: the ambulance drives in at the first poll that is
  // not paused, whether or not a key was pressed, and never again.
  if (!std::exchange(isStart, true)) PlayFromStart(*ambulance, "StartIn");
}

void AmbilanceVolumeGame::ShowSirens() {
  if (noiseCount == 1 && !IsOn(sirens[0])) ShowOnly(sirens, {true, false, false});
  if (noiseCount == 2 && !IsOn(sirens[1])) {
    ShowOnly(sirens, {false, true, false});
    MakeWay(firstCars);
  }
  // Presses after the third still raise the count, but the lit third siren keeps this block from
  // running twice.
  if (noiseCount >= 3 && !IsOn(sirens[2])) {
    ShowOnly(sirens, {false, false, true});
    MakeWay(secondCars);
    PlayFromStart(*ambulance, "RunEnd");
    if (const Ref<GameSceneManager> game = CurrentGame()) {
      game->isGameFinished = true;
      game->ScreenBlock();
    }
  }
}

void AmbilanceVolumeGame::MakeWay(const Objects& cars) {
  PlayFromStart(*cars[0], "Up");
  PlayFromStart(*cars[1], "Down");
}

Routine AmbilanceVolumeGame::CheckTime() {
  while (true) {
    co_await Seconds(kPollGap);
    const Ref<GameSceneManager> game = CurrentGame();
    if (!game || IsStagePaused()) continue;
    // Exactly 10 belongs to the middle state and exactly 20 to the first. If the remaining time
    // rises again, the scene goes back as well.
    if (game->limitTime < 10) {
      if (!IsOn(states[2])) ShowState(2, 1);
    } else if (game->limitTime < 20) {
      if (!IsOn(states[1])) ShowState(1, 0);
    } else if (!IsOn(states[0])) {
      ShowState(0, -1);
    }
  }
}

// A negative face leaves both faces as they are; otherwise 0 lights the first and 1 the second.
void AmbilanceVolumeGame::ShowState(int index, int face) {
  for (int i = 0; i < 3; ++i) states[i]->SetActive(i == index);
  if (face < 0) return;
  faces[0]->SetActive(face == 0);
  faces[1]->SetActive(face == 1);
}

}  // namespace ww
