#include "platform/scripted/scripted_device.h"

#include <utility>

namespace ww {

ScriptedDevice::ScriptedDevice(Folders folders, std::uint64_t seed)
    : folders_(std::move(folders)), seed_(seed) {}

void ScriptedDevice::SetSize(int width, int height) {
  viewport_ = {
      .width = width, .height = height, .stride = width, .generation = viewport_.generation + 1};
  pixels_.clear();
}

std::vector<DeviceEvent> ScriptedDevice::Step() {
  std::vector<DeviceEvent> events = std::exchange(queued_, {});
  handset_.Step(events);
  return events;
}

Viewport ScriptedDevice::viewport() {
  // Many runs never draw, so the buffer waits for the first that does.
  pixels_.resize(static_cast<std::size_t>(viewport_.width) * viewport_.height);
  viewport_.pixels = pixels_.data();
  return viewport_;
}

}  // namespace ww
