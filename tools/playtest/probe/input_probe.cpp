/*
 * Turns input and device state into short notes, each logged and added to the end of a label's
 * text. Presses, releases and drags arrive as events, while touches, sensors, keys and clocks are
 * polled in OnUpdate, where NoteRise lets a condition through only on the update in which it
 * becomes true. The messages make it note a text or a random number, log an error or abort the
 * process.
 */
#include "engine/engine.h"
#include "engine/input/handlers.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "platform/services/calendar.h"
#include "platform/services/microphone.h"

namespace ww {

// Logs the input that reaches it, and writes it on a label. The tests of the player and of the real
// window read one or the other.
class InputProbe final : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Label> label;

  static void Describe(Type<InputProbe>& type) {
    type.TakesHits();
    type.Field("label", &InputProbe::label).Required();
    type.Message("Note", &InputProbe::Note);
    type.Message("RollDice", &InputProbe::RollDice);
    type.Message("Complain", &InputProbe::Complain);
    type.Message("Crash", &InputProbe::Crash);
  }

  void Note(const std::string& what) {
    Log("probe: {}", what);
    label->text += what + "; ";
  }
  void RollDice() { Note(fmt::format("rolled {}", Random::Int(0, 1000000))); }
  void Complain() { LogError("the probe complains"); }
  void Crash() { std::abort(); }

  void OnStart() override {
    CurrentDevice().microphone().Start();
    Log("probe: ready");
  }
  void OnPress(const PointerEvent& event) override {
    pressTime_ = Time::Now();
    Note("press " + Place(event.position));
  }
  void OnRelease(const PointerEvent& event) override {
    // The position must match exactly, so the slightest slide is no hold. pressTime_ is shared by
    // all fingers, and a later press restarts the count for an earlier one.
    if (event.position == event.pressPosition && Time::Now() - pressTime_ > 1.9f) Note("held");
  }
  void OnEndDrag(const PointerEvent& event) override {
    Note(fmt::format("drag {} to {}", Place(event.pressPosition), Place(event.position)));
  }

  void OnUpdate() override {
    const std::vector<Touch>& touches = Input::Touches();
    const float gap =
        touches.size() == 2 ? glm::distance(touches[0].position, touches[1].position) : 0;
    // The gap is taken as the two fingers land, before the tests for spreading compare with it.
    // Fingers that land 200 apart count as spread beyond 300. With any other number of touches gap
    // is 0, which ends the spread and lets the next one be noted.
    if (NoteRise("two fingers", touches.size() == 2)) firstGap_ = gap;
    NoteRise("spread", gap > firstGap_ * 1.5f);
    const bool isUpright =
        touches.size() == 2 && std::abs(touches[0].position.x - touches[1].position.x) < 1;
    NoteRise("spread upright", isUpright && gap > firstGap_ * 1.5f);
    NoteRise("tilted left", Input::Acceleration().x < -0.4f);
    NoteRise("tilted right", Input::Acceleration().x > 0.4f);
    NoteRise("flat", Input::Acceleration().z < -0.9f);
    NoteRise("turned about", std::abs(Input::Yaw() - 180) < 10);
    NoteRise("shaken", glm::length(Input::AccelerationWithShake()) > 6);
    NoteRise("blown", CurrentDevice().microphone().Level() > 0.3f);
    NoteRise("torch", CurrentDevice().isTorchOn());
    NoteRise("louder", Input::WasPressed(Key::VolumeUp));
    NoteRise("quieter", Input::WasPressed(Key::VolumeDown));
    NoteRise("screenshot", Input::WasPressed(Key::Screenshot));
    NoteRise("back", Input::WasPressed(Key::Escape));
    const Calendar& calendar = CurrentDevice().calendar();
    NoteRise("later", calendar.ShiftedNow() - calendar.Now() > std::chrono::minutes(30));
    NoteRise("earlier", calendar.Now() - calendar.ShiftedNow() > std::chrono::minutes(30));
  }

 private:
  // In hundreds of units, which a pixel more or less does not change.
  static std::string Place(Vec2 point) {
    // A point at 512, 268 reads "5,3".
    return fmt::format("{:.0f},{:.0f}", point.x / 100, point.y / 100);
  }

  bool NoteRise(const std::string& what, bool isSo) {
    // The exchange stands first so that it runs even when isSo is false; otherwise the fall would
    // not be stored and a second rise would go unnoticed. A name not asked before starts as false,
    // so a condition that holds from the start is noted once.
    const bool hasRisen = !std::exchange(states_[what], isSo) && isSo;
    if (hasRisen) Note(what);
    return hasRisen;
  }

  std::map<std::string, bool> states_;
  float firstGap_ = 0;
  float pressTime_ = 0;
};

WW_COMPONENT(InputProbe);

}  // namespace ww
