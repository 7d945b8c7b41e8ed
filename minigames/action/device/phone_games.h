// Games won with the phone itself rather than the screen: a screenshot, or a moved clock.
#pragma once

#include <string>

#include "kit/polling.h"
#include "platform/services/calendar.h"

namespace ww {

class Label;

// Reacts to a real screenshot: the key "Phone" goes to the first of the scene's pictures that is
// on. A picture of the meat while it is still raw fails the stage. Screenshots after the stage has
// an ending are ignored, so that a picture of the result popup changes nothing.
class CatCameraGame final : public Component {
 public:
  Objects groups;  // The scene's pictures, of which one is on.
  bool testScreenshot = false;

  static void Describe(Type<CatCameraGame>& type);

  void ScreenshotTaken();

  void OnStart() override;
  void OnDestroy() override;
};

// A shop that opens two hours after the stage starts, on the hour, and closes two hours later. The
// player gets there by moving the phone's clock, which the save never sees.
class SystemTimeGame final : public Component {
 public:
  std::string correctKey, wrongKey;
  Ref<Label> PanelText, OpenTimeText, CloseTimeText;
  LocalTime openTime{}, closeTime{};
  bool isCorrect = false;

  static void Describe(Type<SystemTimeGame>& type);

  void OnStart() override;
  // Also during a pause, and in both directions, as often as the clock moves.
  void OnUpdate() override;

  // "02 PM": the hour as "hh tt" in the game's language.
  static std::string HourText(LocalTime time);
};

}  // namespace ww
