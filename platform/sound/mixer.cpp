/*
 * Adds the playing sounds up into one buffer of stereo floats. Play opens a file and gives it a
 * resampler to kSampleRate, and Mix then pulls from each stream, which decodes only until the
 * buffer can be filled. The mutex guards the map and the streams in it. A stream leaves the map
 * when it runs out or has been stopped.
 */
#include "platform/sound/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/sound/ogg_file.h"

namespace ww {

struct Mixer::Stream {
  std::unique_ptr<OggFile> file;
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> resampler{nullptr,
                                                                             SDL_FreeAudioStream};
  float volume = 1;
  // The volume at which the last buffer ended, from which the next change starts.
  float heardVolume = 1;
  bool isLooping = false;
  bool isStopping = false;
  bool isDrained = false;
  std::vector<float> buffer;

  void Decode(int bytes) {
    std::array<float, 2048> decoded;
    while (!isDrained && SDL_AudioStreamAvailable(resampler.get()) < bytes) {
      std::size_t count = file->ReadStereo(decoded);
      // The file starts again within the same pass, so a loop leaves no gap. If it gives nothing
      // even then, it counts as drained, or this would go round forever.
      if (count == 0 && isLooping) {
        file->Seek(0);
        count = file->ReadStereo(decoded);
      }
      isDrained = count == 0 || SDL_AudioStreamPut(resampler.get(), decoded.data(),
                                                   static_cast<int>(count * sizeof(float))) != 0;
      // Lets the resampler give out the last samples, which it otherwise holds back while it waits
      // for more input.
      if (isDrained) SDL_AudioStreamFlush(resampler.get());
    }
  }

  // Gives false once the sound is over.
  bool AddTo(std::span<float> samples) {
    const int bytes = static_cast<int>(samples.size_bytes());
    Decode(bytes);
    buffer.resize(samples.size());
    const std::size_t count =
        std::max(SDL_AudioStreamGet(resampler.get(), buffer.data(), bytes), 0) / sizeof(float);
    // A change of volume is spread over the buffer, since a jump would click.
    const float slope = (volume - heardVolume) / samples.size();
    // Going from 1 to 0 over 1000 samples, sample 500 is played at 0.5.
    for (std::size_t i = 0; i < count; ++i) samples[i] += buffer[i] * (heardVolume + slope * i);
    heardVolume = volume;
    // A short read means that the file has run out. A stopping stream ends after this buffer, over
    // which it has faded.
    return count == samples.size() && !isStopping;
  }
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

Speaker::Voice Mixer::Play(const SoundPlayback& playback) {
  auto stream = std::make_unique<Stream>();
  stream->file = OggFile::Open(playback.file);
  // A sound that cannot start gives 0 and uses up no voice number.
  if (!stream->file) return 0;
  if (playback.startSeconds > 0) stream->file->Seek(playback.startSeconds);
  stream->resampler.reset(SDL_NewAudioStream(AUDIO_F32SYS, 2, stream->file->sampleRate(),
                                             AUDIO_F32SYS, 2, kSampleRate));
  if (!stream->resampler) return 0;
  stream->volume = stream->heardVolume = playback.volume;
  stream->isLooping = playback.isLooping;

  // Locked only now, so that opening a file does not hold up Mix.
  const std::scoped_lock lock(mutex_);
  streams_[++lastVoice_] = std::move(stream);
  return lastVoice_;
}

void Mixer::Adjust(Voice voice, float volume, bool isLooping) {
  const std::scoped_lock lock(mutex_);
  const auto found = streams_.find(voice);
  if (found == streams_.end() || found->second->isStopping) return;
  Stream& stream = *found->second;
  stream.volume = volume;
  stream.isLooping = isLooping;
  // A sound that is turned down straight after its start must not be heard loud first.
  if (stream.buffer.empty()) stream.heardVolume = volume;
}

void Mixer::Stop(Voice voice) {
  // With the volume set to 0, the next Mix fades the sound out before removing it. Adjust takes
  // the lock itself, so it is called before the lock below.
  Adjust(voice, 0, false);
  const std::scoped_lock lock(mutex_);
  if (const auto found = streams_.find(voice); found != streams_.end()) {
    found->second->isStopping = true;
  }
}

void Mixer::Mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  const std::scoped_lock lock(mutex_);
  // The predicate does the mixing too: AddTo adds each stream to the samples and tells whether to
  // keep it.
  std::erase_if(streams_, [&](const auto& entry) { return !entry.second->AddTo(samples); });
  for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace ww
