/*
 * Plays the music of the main and home scenes track after track. SetBgmList fills the two lists,
 * NextBgm names the scene, and one routine plays from the matching list and sleeps until the track
 * is over. The old routine is stopped before another starts, since two would both move the shared
 * index.
 */
#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "base/debug_log.h"

namespace ww {

void AppManager::SetBgmList(const std::vector<BgmData>& bgms) {
  DebugLog("=========BGM SET=========");
  size_t mainCount = 0, homeCount = 0;
  for (const BgmData& track : bgms) {
    const bool isMain = track.bgmTag == "Main";
    if (!isMain && track.bgmTag != "Home") continue;
    std::vector<BgmData>& list = isMain ? mainBgms_ : homeBgms_;
    // A scene that is entered again brings the same list again.
    if ((isMain ? mainCount : homeCount)++ < list.size()) break;
    list.push_back(track);
  }
  if (!coChangeBgm_.IsRunning()) coChangeBgm_ = StartRoutine(StartBgmChanger());
}

void AppManager::NextBgm(Scene nextScene) {
  // The same scene again leaves its track playing. Going from Main to Game moves on to another
  // track, though both use the main list.
  if (std::exchange(bgmScene_, nextScene) == nextScene) return;
  coChangeBgm_.Stop();
  coChangeBgm_ = StartRoutine(StartBgmChanger());
}

void AppManager::PlayBGM(std::string soundCode, std::string_view soundName) {
  SoundManager::Instance().PlaySound(SoundType::BGM, std::move(soundCode), soundName);
}

Routine AppManager::StartBgmChanger() {
  const bool isHome = bgmScene_ == Scene::Home;
  const bool hasMusic = isHome || bgmScene_ == Scene::Main || bgmScene_ == Scene::Game;
  if (!hasMusic) co_return;
  // A reference, so tracks added later are found; while the list is empty the routine looks again
  // each frame.
  const std::vector<BgmData>& list = isHome ? homeBgms_ : mainBgms_;
  while (true) {
    if (const int count = std::ssize(list); count > 0) {
      // Only an index that is unset or beyond this list is drawn anew. With 3 tracks, a draw of 2
      // steps to 3 and wraps to 0.
      if (bgmIdx_ < 0 || bgmIdx_ > count) bgmIdx_ = Random::Int(0, count);
      if (++bgmIdx_ >= count) bgmIdx_ = 0;
      const BgmData track = list[bgmIdx_];
      PlayBGM("BGM", track.bgmName);
      DebugLog("=== {} bgm = {} : {} + {}, p t = {}", isHome ? "home" : "main", track.bgmName,
               track.bgmTime, track.bgmTimeOffset, Time::Now());
      co_await Seconds(track.bgmTime + track.bgmTimeOffset);
    }
    co_await EndOfFrame();
  }
}

}  // namespace ww
