// The real microphone, fed from a file by SDL's disk driver, which reads raw samples of the format
// that the capture asks for.
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>
#include <vector>

#include "minigames/action/blowing/blow_or_shake.h"
#include "platform/desktop/desktop_audio.h"
#include "platform/sound/mixer.h"

namespace ww {
namespace {

class FedMicrophone : public testing::Test {
 protected:
  FedMicrophone() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  }
  ~FedMicrophone() override {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unsetenv("SDL_DISKAUDIOFILEIN");
    unsetenv("SDL_AUDIODRIVER");
    std::filesystem::remove_all(folder_);
  }

  // Three seconds of a tone of this height, as 32-bit floats at the mixer's rate.
  void Feed(float amplitude) {
    std::filesystem::create_directories(folder_);
    const std::filesystem::path path = folder_ / "room.raw";
    std::vector<float> samples(3 * Mixer::kSampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] =
          amplitude * std::sin(2 * std::numbers::pi_v<float> * 440 * i / Mixer::kSampleRate);
    }
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float));
    setenv("SDL_DISKAUDIOFILEIN", path.c_str(), 1);
  }

  // The loudness that a stage reads, once the first samples have come in.
  float Loudness(DesktopMicrophone& microphone) {
    using namespace std::chrono_literals;
    for (int tries = 0; tries < 200 && microphone.Level() == 0; ++tries) {
      std::this_thread::sleep_for(5ms);
    }
    std::this_thread::sleep_for(100ms);
    return microphone.Level() * 100;
  }

  bool isBlowing_ = false;
  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("fed-microphone-" + std::to_string(getpid()));
};

TEST_F(FedMicrophone, ALoudRoomIsABlowAndAQuietOneIsNot) {
  struct Case {
    float amplitude, low, high;
  };
  // A sine's mean height is 2/pi of its peak.
  for (const Case& c : {Case{0.8f, 49, 53}, Case{0.01f, 0.5f, 0.8f}}) {
    SCOPED_TRACE(c.amplitude);
    Feed(c.amplitude);
    DesktopMicrophone microphone{isBlowing_};
    ASSERT_TRUE(microphone.Listen(true)) << SDL_GetError();
    microphone.Start();
    const float loudness = Loudness(microphone);
    EXPECT_THAT(loudness, testing::AllOf(testing::Ge(c.low), testing::Le(c.high)));
    EXPECT_EQ(loudness > BlowOrShakeGame::kBlowLoudness, c.amplitude > 0.5f);

    microphone.Stop();
    EXPECT_EQ(microphone.Level(), 0) << "it is read only while recording";
    EXPECT_FALSE(microphone.Listen(false));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

}  // namespace
}  // namespace ww
