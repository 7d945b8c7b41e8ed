#include "app/app_manager.h"
#include "app/sound/sound_manager.h"

namespace ww {

void BgmData::Describe(Type<BgmData>& type) {
  type.Field("bgmTag", &BgmData::bgmTag).Required();
  type.Field("bgmName", &BgmData::bgmName).Required();
  type.Field("bgmTime", &BgmData::bgmTime).Required();
  type.Field("bgmTimeOffset", &BgmData::bgmTimeOffset);
}

// Hands its scene's tracks to the music rotation, once the player's volume is known.
class SoundHelper final : public Component {
 public:
  std::vector<BgmData> bgms;

  static void Describe(Type<SoundHelper>& type) { type.Field("bgms", &SoundHelper::bgms); }

  void OnStart() override {
    SoundManager::Instance().Init();
    if (Global.isDebugSound) Log("===========SoundHelper c ={}", bgms.size());
    StartRoutine(HandOver());
  }

 private:
  Routine HandOver() {
    do {
      co_await Seconds(0.1f);
    } while (!AppManager::Instance().isLoaded);
    AppManager::Instance().SetBgmList(bgms);
  }
};

WW_COMPONENT(SoundHelper);

}  // namespace ww
