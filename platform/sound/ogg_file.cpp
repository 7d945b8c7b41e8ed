#include "platform/sound/ogg_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace ww {

std::unique_ptr<OggFile> OggFile::Open(const std::filesystem::path& path) {
  auto file = std::make_unique<OggVorbis_File>();
  if (ov_fopen(path.c_str(), file.get()) != 0) return nullptr;
  return std::unique_ptr<OggFile>(new OggFile(std::move(file)));
}

OggFile::OggFile(std::unique_ptr<OggVorbis_File> file) : file_(std::move(file)) {}

OggFile::~OggFile() { ov_clear(file_.get()); }

double OggFile::seconds() const { return ov_time_total(file_.get(), -1); }

int OggFile::sampleRate() const { return static_cast<int>(ov_info(file_.get(), -1)->rate); }

void OggFile::Seek(double seconds) { ov_time_seek(file_.get(), seconds); }

std::size_t OggFile::ReadStereo(std::span<float> samples) {
  float** channels = nullptr;
  const long frames =
      ov_read_float(file_.get(), &channels, static_cast<int>(samples.size() / 2), nullptr);
  if (frames <= 0) return 0;
  const float* right = channels[ov_info(file_.get(), -1)->channels > 1 ? 1 : 0];
  for (long i = 0; i < frames; ++i) {
    samples[2 * i] = channels[0][i];
    samples[2 * i + 1] = right[i];
  }
  return 2 * frames;
}

}  // namespace ww
