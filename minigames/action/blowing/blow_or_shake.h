#pragma once

#include "kit/polling.h"

namespace ww {

class GyroSensor;
class MicrophoneListener;

// A game that is played by blowing or, where the microphone may not be used, by shaking. It calls
// one of the two Listen functions when it starts. Neither input counts while the stage is paused.
class BlowOrShakeGame : public Component {
 public:
  static constexpr float kBlowLoudness = 20;

  static void Describe(Type<BlowOrShakeGame>& type);

  // Comes several times for one shake.
  virtual void ShakeResult() = 0;

 protected:
  // How a game that sits beside its own microphone listens.
  enum class Listening {
    kBlows,          // the microphone is allowed: the listener on this object is polled
    kAddedShakes,    // it is not: a shake detector was added to this object
    kOtherDetector,  // it is not, and this object already had a detector: nothing is registered
  };

  // The rule of the games other than the birthday cake: the microphone when the player allowed
  // it, otherwise a shake detector of this object's own. A detector already on the object is left
  // alone and nothing is registered on it, so such a game then hears neither input.
  Listening ListenByPermission(float threshold = kBlowLoudness);

  // Polls at once and then ten times a second, in place of an earlier poll.
  void ListenForBlows(Ref<MicrophoneListener> microphone, float threshold = kBlowLoudness);
  void ListenForShakes(GyroSensor& sensor);

  // Comes at every poll for as long as the blow lasts.
  virtual void OnBlow() = 0;
  // The poll ends when this turns false.
  virtual bool WantsBlows() const = 0;

 private:
  Routine Poll(Ref<MicrophoneListener> microphone, float threshold);

  RoutineSlot poll_;
};

}  // namespace ww
