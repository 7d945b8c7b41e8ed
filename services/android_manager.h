#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace ww {

// The bridge to the handset's volume keys, torch and screenshots. It keeps what the device reports
// for stages to poll.
class AndroidManager final : public Singleton<AndroidManager> {
 public:
  static constexpr const char* kObjectName = "AndroidManager";

  // The plug-in's class, from the settings, taken at the first update.
  std::string MainActivity;
  // The torch's last status text; the other of the two is empty.
  std::string onLightLog, offLightLog;
  bool isFlashLight = false;
  // Raised only between RegisterScreenshot and UnregisterScreenshot.
  Event OnScreenshotTaken;

  static void Describe(Type<AndroidManager>& type);

  void Init();
  void SetFlashLightOn();
  void SetFlashLightOff();
  void RegisterScreenshot();
  void UnregisterScreenshot();

  // A press counts until its log is reset.
  bool IsExistVolUpKey() const { return !volUpLog_.empty(); }
  bool IsExistVolDownKey() const { return !volDownLog_.empty(); }
  void ResetVolUpLog() { volUpLog_.clear(); }
  void ResetVolDownLog() { volDownLog_.clear(); }
  void ResetKeyLog();

  // The device's messages.
  void PressedKey(const std::string& keyCode);
  void CheckFlashLight(std::string state);
  void OnStatusLog(const std::string& status);
  void OffStatusLog(const std::string& status);
  void ScreenshotTaken() { OnScreenshotTaken.Raise(); }
  void PrintMessage(const std::string& text);

  void OnUpdate() override;

 private:
  // A static method of the plug-in's class, which on the desktop the device stands in for.
  void CallStatic(std::string_view method);

  std::vector<std::string> volUpLog_, volDownLog_;
  bool reportsScreenshots_ = false;
  bool wasTorchOn_ = false;
};

}  // namespace ww
