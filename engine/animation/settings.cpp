// The values that a clip sets at once.
#include <cmath>

#include "engine/animation/playback.h"
#include "engine/core/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {
namespace {

std::function<void()> PrepareImage(const Data& value, Object& target, Object& owner) {
  Image& image = Need<Image>(target, "image");
  Sprite sprite = Read<Sprite>(value, owner);
  // A plain value keeps the paint that the image has now, while a map is used as read. An empty
  // sprite is passed on as it is.
  if (sprite && !value.IsMap()) sprite = LoadSprite(sprite.path(), image.sprite.paint());
  return [&image, sprite] { image.sprite = sprite; };
}

std::function<void()> PrepareText(const Data& value, Object& target, Object& owner) {
  // The text object is read now, but Get is called when the step runs.
  return [&label = Need<Label>(target, "text"), text = Read<LocalText>(value, owner)] {
    label.text = text.Get();
    // It would put its own text back.
    if (LocalText* translated = label.object().First<Translated>()) *translated = text;
  };
}

std::function<void()> PrepareField(const Setting& setting, Object& target, Object& owner) {
  Component& component = ComponentFor(setting.field, target);
  const FieldInfo* field = component.type().FindField(setting.field.name);
  // When the class has no such field, the value switches the component itself on or off.
  if (!field) return [&component, isOn = setting.value.AsBool()] { component.SetEnabled(isOn); };
  // Read into a spare component, so that a bad value shows now and changes nothing.
  const std::shared_ptr<Component> spare = component.type().create();
  field->kind->read(field->locate(spare.get()), setting.value, owner);
  // The step shares the spare, which keeps the value alive until it is assigned.
  return [&component, field, spare] {
    field->kind->assign(field->locate(&component), field->locate(spare.get()));
  };
}

}  // namespace

// The steps hold references to the target or its components, so they must run while those exist.
// Perform runs each one at once.
std::function<void()> Prepare(const Setting& setting, Object& target, Object& owner) {
  const Data& value = setting.value;
  switch (setting.kind) {
    case Setting::Kind::Image:
      return PrepareImage(value, target, owner);
    case Setting::Kind::Text:
      return PrepareText(value, target, owner);
    case Setting::Kind::Active:
      return [&target, isOn = value.AsBool()] { target.SetActive(isOn); };
    case Setting::Kind::Hits:
      return [&graphic = Need<Graphic>(target, "hits"), isOn = value.AsBool()] {
        graphic.takesHits = isOn;
      };
    case Setting::Kind::Flip:
      return [&target, sign = value.AsBool() ? -1.0f : 1.0f] {
        // Sets the sign and keeps the size, so a repeat changes nothing: with true, 0.8 becomes
        // -0.8 and stays there.
        const float scale = ReadChannel(target, Channel::ScaleX);
        WriteChannel(target, Channel::ScaleX, std::copysign(scale, sign));
      };
    case Setting::Kind::Field:
      break;
  }
  return PrepareField(setting, target, owner);
}

}  // namespace ww
