/*
 * Describes the music tracks of a scene and passes them to AppManager when loading has finished.
 */
#include "app/app_manager.h"
#include "app/sound/sound_manager.h"

namespace ww {

void BgmData::Describe(Type<BgmData>& type) {
  type.Field("bgmTag", &BgmData::bgmTag).Required();
  type.Field("bgmName", &BgmData::bgmName).Required();
  type.Field("bgmTime", &BgmData::bgmTime).Required();
  type.Field("bgmTimeOffset", &BgmData::bgmTimeOffset);
}

void SoundHelper::OnStart() {
  SoundManager::Instance().Init();
  if (Global.isDebugSound) Log("===========SoundHelper c ={}", bgms.size());
  StartRoutine(HandOver());
}

Routine SoundHelper::HandOver() {
  // The wait comes before the test, so even with everything loaded the tracks are handed over
  // after a tenth of a second at the earliest.
  do {
    co_await Seconds(0.1f);
  } while (!AppManager::Instance().isLoaded);
  AppManager::Instance().SetBgmList(bgms);
}

WW_COMPONENT(SoundHelper);

}  // namespace ww
