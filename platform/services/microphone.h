#pragma once

namespace ww {

// A loudness meter and the permission to use it. No call blocks, and nothing reaches the speakers.
class Microphone {
 public:
  static constexpr float kBlowingLevel = 0.5f;

  explicit Microphone(const bool& isBlowing) : isBlowing_(isBlowing) {}
  virtual ~Microphone() = default;

  virtual bool HasPermission() const { return true; }
  // The answer is not awaited: HasPermission tells it later.
  virtual void RequestPermission() {}
  // Opens the system's page on which the player can grant a refused permission.
  virtual void OpenAppSettings() {}

  void Start() { isRecording_ = HasPermission(); }
  void Stop() { isRecording_ = false; }
  bool isRecording() const { return isRecording_; }

  // The mean absolute value of the latest 256 samples, 0 to 1. It is 0 unless recording.
  float Level() const { return !isRecording_ ? 0 : isBlowing_ ? kBlowingLevel : RoomLevel(); }

 private:
  virtual float RoomLevel() const = 0;

  const bool& isBlowing_;
  bool isRecording_ = false;
};

}  // namespace ww
