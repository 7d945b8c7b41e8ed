/*
 * Gathers what the handset reports about its volume keys, torch and screenshots, and passes
 * commands back to it. Reports arrive as messages by the names registered in Describe, or from
 * OnUpdate, which reads the input and the device and calls the same handlers. Commands go through
 * CallStatic, which maps the plug-in's method names to the device or to a flag kept here. A torch
 * command records no status itself; OnUpdate does so once it sees the change.
 */
#include "services/android_manager.h"

#include <cctype>

#include "app/app_settings.h"
#include "base/debug_log.h"
#include "engine/input/input.h"

namespace ww {
namespace {

constexpr const char* kVolumeUp = "24";
constexpr const char* kVolumeDown = "25";

}  // namespace

WW_COMPONENT(AndroidManager);

void AndroidManager::Describe(Type<AndroidManager>& type) {
  type.Message("PressedKey", &AndroidManager::PressedKey);
  type.Message("CheckFlashLight", &AndroidManager::CheckFlashLight);
  type.Message("OnStatusLog", &AndroidManager::OnStatusLog);
  type.Message("OffStatusLog", &AndroidManager::OffStatusLog);
  type.Message("ScreenshotTaken", &AndroidManager::ScreenshotTaken);
  type.Message("PrintMessage", &AndroidManager::PrintMessage);
}

void AndroidManager::Init() { DebugLog("AndroidManager Init"); }

void AndroidManager::SetFlashLightOn() { CallStatic("flashLightOn"); }

void AndroidManager::SetFlashLightOff() { CallStatic("flashLightOff"); }

void AndroidManager::RegisterScreenshot() { CallStatic("registerScreenshot"); }

void AndroidManager::UnregisterScreenshot() { CallStatic("unregisterScreenshot"); }

void AndroidManager::CallStatic(std::string_view method) {
  DebugLog("AndroidManager: {}.{}", MainActivity, method);
  if (method == "flashLightOn" || method == "flashLightOff") {
    CurrentDevice().SetTorch(method == "flashLightOn");
  } else if (method == "registerScreenshot" || method == "unregisterScreenshot") {
    // Only a flag changes here; OnUpdate checks it before it reports the screenshot key.
    reportsScreenshots_ = method == "registerScreenshot";
  } else {
    throw Error("the plug-in has no method {}", method);
  }
}

void AndroidManager::ResetKeyLog() {
  ResetVolUpLog();
  ResetVolDownLog();
}

void AndroidManager::PressedKey(const std::string& keyCode) {
  // Other key codes are ignored. Readers ask only whether a log is empty, so two presses before a
  // reset count as one.
  if (keyCode == kVolumeUp) volUpLog_.push_back(keyCode);
  if (keyCode == kVolumeDown) volDownLog_.push_back(keyCode);
}

void AndroidManager::CheckFlashLight(std::string state) {
  // std::tolower is undefined for most negative values, which a plain char can hold, hence the
  // cast. "True" is thus accepted, and text other than true or false leaves the flag as it was.
  for (char& letter : state) letter = std::tolower(static_cast<unsigned char>(letter));
  if (state == "true" || state == "false") isFlashLight = state == "true";
}

void AndroidManager::OnStatusLog(const std::string& status) {
  onLightLog = status;
  offLightLog.clear();
}

void AndroidManager::OffStatusLog(const std::string& status) {
  offLightLog = status;
  onLightLog.clear();
}

void AndroidManager::PrintMessage(const std::string& text) { DebugLog("{}", text); }

void AndroidManager::OnUpdate() {
  if (MainActivity.empty()) {
    MainActivity = AppSettings::Get().pluginClassName;
    DebugLog("AndroidManager: the plug-in is {}", MainActivity);
  }
  if (Input::WasPressed(Key::VolumeUp)) PressedKey(kVolumeUp);
  if (Input::WasPressed(Key::VolumeDown)) PressedKey(kVolumeDown);
  if (Input::WasPressed(Key::Screenshot) && reportsScreenshots_) ScreenshotTaken();

  const bool isTorchOn = CurrentDevice().isTorchOn();
  // Stores the new state and compares it with the old in one step, so only a change is reported.
  // As wasTorchOn_ starts false, a torch already lit at the first update counts as a change.
  if (std::exchange(wasTorchOn_, isTorchOn) == isTorchOn) return;
  CheckFlashLight(isTorchOn ? "true" : "false");
  isTorchOn ? OnStatusLog("ON") : OffStatusLog("OFF");
}

}  // namespace ww
