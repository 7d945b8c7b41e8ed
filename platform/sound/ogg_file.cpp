#include "platform/sound/ogg_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

namespace ww {
namespace {

// A page starts with "OggS", a version of 0, a type, the granule position (the samples decoded by
// its end), serial, sequence, checksum, the count of segments and their lengths.
constexpr char kCapture[] = "OggS";
constexpr std::size_t kPageHeader = 27;

std::uint64_t ReadLittle(const char* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

}  // namespace

std::optional<double> OggFile::ReadSeconds(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  const std::streamoff size = file.tellg();
  // The first page holds only the identification header: its type and "vorbis", the version, the
  // channels and the sample rate.
  std::string first(std::min<std::streamoff>(size, 256), '\0');
  file.seekg(0);
  if (!file.read(first.data(), static_cast<std::streamsize>(first.size()))) return std::nullopt;
  if (first.size() < kPageHeader || first.compare(0, 4, kCapture) != 0) return std::nullopt;
  const std::size_t packet = kPageHeader + static_cast<unsigned char>(first[26]);
  if (first.size() < packet + 16 || first.compare(packet, 7, "\x01vorbis") != 0)
    return std::nullopt;
  const std::uint64_t rate = ReadLittle(&first[packet + 12], 4);

  // The last page is at most 64 kB long.
  const std::streamoff tail = std::min<std::streamoff>(size, 65'536 + kPageHeader + 255);
  std::string last(tail, '\0');
  file.seekg(size - tail);
  if (rate == 0 || !file.read(last.data(), tail)) return std::nullopt;
  for (std::size_t at = last.rfind(kCapture); at != std::string::npos && at > 0;
       at = last.rfind(kCapture, at - 1)) {
    if (at + kPageHeader > last.size() || last[at + 4] != 0) continue;
    const auto granule = static_cast<std::int64_t>(ReadLittle(&last[at + 6], 8));
    if (granule > 0) return static_cast<double>(granule) / static_cast<double>(rate);
  }
  return std::nullopt;
}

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
