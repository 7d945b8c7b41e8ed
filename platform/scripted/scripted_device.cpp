/*
 * Runs the scripted device one step at a time: queued events come first, then the touches of a
 * running pinch, and after that the clock moves and the services' answers arrive.
 */
#include "platform/scripted/scripted_device.h"

#include <utility>

#include "platform/services/links.h"

namespace ww {

ScriptedDevice::ScriptedDevice(Folders folders, std::uint64_t seed)
    : HandsetDevice(std::move(folders)), seed_(seed) {}

void ScriptedDevice::Queue(DeviceEvent event) { queued_.push_back(std::move(event)); }

void ScriptedDevice::SetSize(int width, int height) {
  viewport_ = {
      .width = width, .height = height, .stride = width, .generation = viewport_.generation + 1};
  // Emptied, so that the next viewport() gives a buffer of zeros at the new size.
  pixels_.clear();
}

std::vector<DeviceEvent> ScriptedDevice::Step() {
  std::vector<DeviceEvent> events = std::exchange(queued_, {});
  handset().Step(events);
  calendar_.Step();
  // Comes after the calendar, so an answer reads the new time. An event that it queues goes out
  // with the next step.
  mailbox().Deliver();
  return events;
}

bool ScriptedDevice::OpenLink(const std::string& address) {
  if (!IsWebAddress(address)) return false;
  openedLinks_.push_back(address);
  return true;
}

Viewport ScriptedDevice::viewport() {
  // Many runs never draw, so the buffer waits for the first that does.
  pixels_.resize(static_cast<std::size_t>(viewport_.width) * viewport_.height);
  viewport_.pixels = pixels_.data();
  return viewport_;
}

}  // namespace ww
