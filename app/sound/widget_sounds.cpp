/*
 * Gives buttons and toggles a sound, drawn at random from a list of clips. The base class holds
 * and checks the names and does the playing, while the two classes built on it decide when: at a
 * click, or at a press while the toggle is on. Both can also be told to play by a PlaySound
 * message.
 */
#include "app/sound/sound_manager.h"
#include "engine/ui/button.h"

namespace ww {
namespace {

// Plays one of its clips, drawn at random.
class WidgetSound : public Component {
 public:
  std::string soundCode = SoundCode::SFX_2;
  std::vector<std::string> soundName{SoundCode::SFX_2};

  static void Describe(Type<WidgetSound>& type) {
    type.Field("soundCode", &WidgetSound::soundCode);
    type.Field("soundName", &WidgetSound::soundName);
    type.Check([](const WidgetSound& sound) {
      // Play takes an element without looking at the size, so an empty list has to be refused
      // here.
      if (sound.soundName.empty()) throw Error("it needs a clip name");
      for (const std::string& name : sound.soundName) CheckEffect(name);
    });
  }

 protected:
  void Play() const {
    const int pick = Random::Int(0, static_cast<int>(soundName.size()));
    // All the clips in the list play under one code, so a new sound cuts off the last one even
    // when another clip is drawn. Widgets with equal codes cut each other off too.
    SoundManager::Instance().PlaySound(SoundType::SFX, soundCode, soundName.at(pick));
  }
};

// Sounds when its button is clicked.
class ButtonSound final : public WidgetSound {
 public:
  static void Describe(Type<ButtonSound>& type) {
    type.Base<WidgetSound>();
    type.Message("PlaySound", &ButtonSound::PlaySound);
  }

  void OnStart() override {
    GetComponent<Button>()->onClick.Listen(*this, [this](const Argument&) { PlaySound(); });
  }

  void PlaySound() { Play(); }
};

// Sounds when its toggle is pressed while it is on.
class ToggleSound final : public WidgetSound, public PressHandler {
 public:
  static void Describe(Type<ToggleSound>& type) {
    type.Base<WidgetSound>();
    type.Message("PlaySound", &ToggleSound::PlaySound);
  }

  void OnPress(const PointerEvent&) override { PlaySound(GetComponent<Toggle>()->isOn()); }

  void PlaySound(bool isOn) {
    if (isOn) Play();
  }
};

WW_COMPONENT(ButtonSound);
WW_COMPONENT(ToggleSound);

}  // namespace
}  // namespace ww
