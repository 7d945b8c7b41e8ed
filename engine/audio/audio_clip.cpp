/*
 * Finds sounds among the resources by path, and remembers those it has found so that a file's
 * length is read once. A missing sound gives an empty clip and is looked for again next time. A
 * damaged one throws and is not remembered.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "platform/sound/ogg_file.h"

namespace ww {
namespace {

struct LoadedClips {
  std::map<std::string, AudioClip, std::less<>> byPath;
};

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
  auto& loaded = Service<LoadedClips>().byPath;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

  const auto file = Service<Resources>().Find(path, ".ogg");
  if (!file) return {};
  // Its length only: it is decoded when it plays.
  const std::optional<double> seconds = OggFile::ReadSeconds(*file);
  if (!seconds || *seconds <= 0) throw Error("{} holds no Ogg Vorbis sound", file->string());
  return loaded[std::string(path)] = {file->stem(), *file, static_cast<float>(*seconds)};
}

void CheckEffect(std::string_view name) {
  const auto& fileOf = Service<EffectNames>().fileOf;
  // Without a function to map it, the name is the file's own.
  const std::string_view file = fileOf ? fileOf(name) : name;
  if (!Service<Resources>().Find(fmt::format("Sounds/SFX/{}", file), ".ogg")) {
    throw Error("there is no sound \"{}\"", name);
  }
}

AudioClip Codec<AudioClip>::Read(const Data& data, Object&) {
  // A null value means no sound, while a name that finds nothing fails.
  if (data.IsNull()) return {};
  AudioClip clip = AudioClip::Load(data.AsText());
  if (!clip) data.Fail("there is no sound \"{}\"", data.AsText());
  return clip;
}

}  // namespace ww
