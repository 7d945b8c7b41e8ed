/*
 * Checks the services that stand between the game and the phone: analytics, the bridge for keys,
 * torch and screenshots, the shake sensor and the microphone meter. Each test changes the fake
 * device, steps the engine so that the service can notice, and reads what the service then
 * reports. Global settings are reset before each test, since services such as the meter depend on
 * them.
 */
#include "base/global.h"
#include "services/android_manager.h"
#include "services/firebase_manager.h"
#include "services/sensors.h"
#include "tests/support/engine_fixture.h"

namespace ww {

// Both the receiver of the shake message and the game whose pause silences the sensor.
class ShakenGame final : public Component, public Pausable {
 public:
  int shakes = 0;
  bool isPaused = false;

  static void Describe(Type<ShakenGame>& type) {
    type.Message(
        "Shake", +[](ShakenGame& self) { ++self.shakes; });
  }
  bool IsGamePause() const override { return isPaused; }
};

WW_COMPONENT(ShakenGame);

namespace {

using testing::ElementsAre;

class ServicesTest : public EngineFixture {
 protected:
  ServicesTest() { ResetGlobal(); }

  std::vector<std::string> TakeEvents() {
    std::vector<std::string> names;
    // The exchange leaves the device's list empty, so each call returns the events since the one
    // before.
    for (const auto& event : std::exchange(device.analytics().events, {}))
      names.push_back(event.name);
    return names;
  }
  void PressKey(Key key) {
    // The key is only queued here and reaches the bridge during the step.
    device.Queue(KeyEvent{key});
    Step();
  }
};

TEST_F(ServicesTest, AnalyticsDropsEarlyEventsAndKeepsAnUpdateThroughAFailedCheck) {
  FirebaseManager& firebase = FirebaseManager::Instance();
  device.analytics().problem = "offline";
  // This check fails, so the GameFail below is dropped, but the update passed as the last argument
  // is remembered.
  firebase.Init("Normal", false, true);
  Step();
  firebase.GameFail("8");

  device.analytics().problem.clear();
  firebase.Init("Normal", false, false);
  // Two calls before one step share a check, which makes 2 with the failed one. Both pass false
  // for the update, so the AppUpdate event can only come from the first Init.
  firebase.Init("Normal", false, false);
  Step();
  EXPECT_EQ(device.analytics().checks, 2);
  EXPECT_THAT(TakeEvents(), ElementsAre("AppUpdate", "login"));

  firebase.Init("Normal", true, true);
  Step();
  firebase.RoulettePlay(false);
  // With true a play sends spend_currency as well, which gives three events for the two plays.
  firebase.RoulettePlay(true);
  EXPECT_THAT(TakeEvents(), ElementsAre("RoulettePlay", "RoulettePlay", "spend_currency"));
}

TEST_F(ServicesTest, TheBridgeKeepsWhatTheDeviceReports) {
  AndroidManager& bridge = AndroidManager::Instance();
  PressKey(Key::VolumeUp);
  // The log must last until it is reset, not just for the frame of the key press.
  Step(10);
  EXPECT_TRUE(bridge.IsExistVolUpKey());
  EXPECT_FALSE(bridge.IsExistVolDownKey());
  PressKey(Key::VolumeDown);
  bridge.ResetVolUpLog();
  EXPECT_FALSE(bridge.IsExistVolUpKey());
  EXPECT_TRUE(bridge.IsExistVolDownKey());

  bridge.SetFlashLightOn();
  Step();
  EXPECT_TRUE(bridge.isFlashLight);
  EXPECT_NE(bridge.onLightLog, "");
  // The torch goes out without a call to the bridge, which has to follow the handset and empty its
  // log.
  device.handset().isTorchOn = false;
  Step();
  EXPECT_FALSE(bridge.isFlashLight);
  EXPECT_EQ(bridge.onLightLog, "");

  int screenshots = 0;
  bridge.OnScreenshotTaken.Listen(bridge, [&](const Argument&) { ++screenshots; });
  // Of the three screenshots, only the one between registering and unregistering is counted.
  PressKey(Key::Screenshot);
  bridge.RegisterScreenshot();
  PressKey(Key::Screenshot);
  bridge.UnregisterScreenshot();
  PressKey(Key::Screenshot);
  EXPECT_EQ(screenshots, 1);
}

TEST_F(ServicesTest, AShakeIsReportedUnlessTheGameIsPaused) {
  const Ref<ShakenGame> game = Object::Create("Game")->AddComponent<ShakenGame>();
  const Ref<Object> stage = Object::Create("Stage");
  stage->AddComponent<GyroSensor>()->SetShakeEvent(120, &game->object(), "Shake");
  const auto isShakeHeard = [&] {
    game->shakes = 0;
    device.handset().Shake();
    RunFor(1);
    // One shake may be reported more than once within the second, so any count above zero will do.
    return game->shakes > 0;
  };
  // A second at rest shows that the sensor reports nothing by itself.
  RunFor(1);
  EXPECT_EQ(game->shakes, 0);
  EXPECT_TRUE(isShakeHeard());
  game->isPaused = true;
  EXPECT_FALSE(isShakeHeard());
  game->isPaused = false;
  // Switching the stage off and on must not lose the shake event that was set before.
  stage->SetActive(false);
  stage->SetActive(true);
  EXPECT_TRUE(isShakeHeard());
}

TEST_F(ServicesTest, TheMeterNeedsThePermissionAndRestartsAStoppedRecording) {
  device.microphone().roomLevel = 0.25f;
  // Added before the permission is given, and it stays at 0 even once the other meter hears the
  // room.
  const auto deaf = Object::Create("Deaf")->AddComponent<MicrophoneListener>();
  Step();
  Global.isUsableMicrophone = true;
  const auto meter = Object::Create("Meter")->AddComponent<MicrophoneListener>();
  Step(2);
  EXPECT_EQ(deaf->loudness, 0);
  // Loudness runs in hundredths of the level: 0.25 reads as 25.
  EXPECT_EQ(meter->loudness, 25);

  // Stopped from outside: the reading falls to 0 on the next frame, and the meter starts recording
  // again by itself within 0.6 seconds.
  device.microphone().Stop();
  Step();
  EXPECT_EQ(meter->loudness, 0);
  RunFor(0.6f);
  EXPECT_EQ(meter->loudness, 25);

  meter->object().Destroy();
  Step();
  EXPECT_FALSE(device.microphone().isRecording());
}

}  // namespace
}  // namespace ww
