/*
 * Records the requests made to the scripted services and answers them as their public fields say.
 * Ad events go to the report function with a number of steps, so a whole show is laid out at the
 * moment it is asked for.
 */
#include "platform/scripted/scripted_services.h"

#include "platform/geometry.h"

namespace ww {

Speaker::Voice ScriptedSpeaker::Play(const SoundPlayback& playback) {
  sounds.push_back({playback});
  return ++lastVoice_;
}

void ScriptedSpeaker::Adjust(Voice voice, float volume, bool isLooping) {
  if (Sound* sound = Find(voice)) {
    sound->volume = volume;
    sound->isLooping = isLooping;
  }
}

void ScriptedSpeaker::Stop(Voice voice) {
  if (Sound* sound = Find(voice)) sound->isStopped = true;
}

ScriptedSpeaker::Sound* ScriptedSpeaker::Find(Voice voice) {
  // Counts back from the newest voice, which still works after `sounds` is cleared. With
  // lastVoice_ at 5 and two sounds kept, voice 4 has age 1 and is at index 0, while voice 3 has
  // age 2 and is not found.
  const std::size_t age = lastVoice_ - voice;
  return age < sounds.size() ? &sounds[sounds.size() - 1 - age] : nullptr;
}

LocalTime ScriptedCalendar::Now() const {
  // Worked out from the whole count of steps, so that rounding never adds up.
  return start_ + std::chrono::milliseconds{steps_ * 1000 / kStepsPerSecond};
}

void ScriptedCalendar::Set(LocalTime now) {
  start_ = now;
  steps_ = 0;
}

void ScriptedMicrophone::RequestPermission() {
  ++permissionRequests;
  isPermitted |= grantsOnRequest;
}

void ScriptedNotifier::Schedule(Notification notification) {
  std::erase_if(scheduled, [&](const Notification& old) { return old.id == notification.id; });
  scheduled.push_back(std::move(notification));
}

std::string ScriptedAnalytics::FindProblem() {
  ++checks;
  return problem;
}

void ScriptedAdNetwork::Load(const std::string& unitId, const Report& report) {
  loads.push_back(unitId);
  if (failsToLoad) return report({AdEvent::Kind::LoadFailed, "No ad to load."}, loadSteps);
  report({AdEvent::Kind::Loaded}, loadSteps);
}

void ScriptedAdNetwork::Show(const std::string& unitId, const Report& report) {
  shows.push_back(unitId);
  if (outcome == AdOutcome::ShowFailure) {
    return report({AdEvent::Kind::ShowFailed, "The ad could not be shown."}, 0);
  }
  // With the default fields the reward goes out with 6 steps and the close with 7. CloseThenReward
  // swaps them, and CloseOnly sends just the close, with 6.
  const AdEvent reward{AdEvent::Kind::Rewarded, rewardType, 1}, close{AdEvent::Kind::Closed};
  const bool isRewardFirst = outcome == AdOutcome::RewardThenClose;
  report({AdEvent::Kind::Opened}, 0);
  report(isRewardFirst ? reward : close, showSteps);
  if (outcome != AdOutcome::CloseOnly) report(isRewardFirst ? close : reward, showSteps + gapSteps);
}

}  // namespace ww
