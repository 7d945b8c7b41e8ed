#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

struct OggVorbis_File;

namespace ww {

// An Ogg Vorbis file, decoded a little at a time.
class OggFile {
 public:
  // Gives none if the file is missing or no Ogg Vorbis.
  static std::unique_ptr<OggFile> Open(const std::filesystem::path& path);
  // Its length, from its first and last pages alone, which is far quicker than opening it to
  // decode. None if it is missing or no Ogg Vorbis.
  static std::optional<double> ReadSeconds(const std::filesystem::path& path);
  ~OggFile();

  double seconds() const;
  int sampleRate() const;
  void Seek(double seconds);
  // Fills the start of `samples` with left and right in turn, and gives how many. 0 is the end.
  std::size_t ReadStereo(std::span<float> samples);

 private:
  explicit OggFile(std::unique_ptr<OggVorbis_File> file);

  std::unique_ptr<OggVorbis_File> file_;
};

}  // namespace ww
