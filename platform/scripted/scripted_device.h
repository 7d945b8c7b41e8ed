#pragma once

#include "platform/device.h"
#include "platform/handset.h"

namespace ww {

// A device without a window, for tests and the headless player. It does only what it is told, never
// waits, and with the same seed behaves the same every time.
class ScriptedDevice : public Device {
 public:
  explicit ScriptedDevice(Folders folders, std::uint64_t seed = 1);

  // The next Step delivers it.
  void Queue(DeviceEvent event) { queued_.push_back(std::move(event)); }
  void SetSize(int width, int height);

  Handset& handset() { return handset_; }
  bool isTyping() const { return isTyping_; }
  // What the last Present was told had changed.
  const std::vector<PixelRect>& changed() const { return changed_; }

  std::vector<DeviceEvent> Step() override;
  int WaitForSteps() override { return 1; }
  Viewport viewport() override;
  void Present(const std::vector<PixelRect>& changed) override { changed_ = changed; }
  void Pinch(Vec2 centre, float notches) override { handset_.Pinch(centre, notches); }
  void SetTyping(bool isTyping) override { isTyping_ = isTyping; }
  Motion motion() const override { return handset_.motion(); }
  void StandUpright() override { handset_.StandUpright(); }
  std::uint64_t RandomSeed() override { return seed_; }
  const Folders& folders() const override { return folders_; }

 private:
  Folders folders_;
  std::uint64_t seed_;
  Handset handset_;
  std::vector<DeviceEvent> queued_;
  Viewport viewport_{.width = 540, .height = 960, .stride = 540};
  std::vector<std::uint32_t> pixels_;
  std::vector<PixelRect> changed_;
  bool isTyping_ = false;
};

}  // namespace ww
