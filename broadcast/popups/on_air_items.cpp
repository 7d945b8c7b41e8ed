/*
 * Drives three small pieces of the live screen: a countdown that runs by itself from OnStart and
 * then destroys its object, a chat line that sends its viewer's data when clicked, and a bonus
 * label pair. The countdown and the chat line report through a callback given to Init, so the
 * countdown's Init has to come before it reaches zero.
 */
#include "broadcast/popups/on_air_items.h"

namespace ww {

WW_COMPONENT(EffectObj_StartCountSetter);
WW_COMPONENT(BroadcastItemSetter_Comment);
WW_COMPONENT(BroadcastBuffObjSetter);

void EffectObj_StartCountSetter::Describe(Type<EffectObj_StartCountSetter>& type) {
  type.Field("number", &EffectObj_StartCountSetter::number);
}

void EffectObj_StartCountSetter::OnStart() {
  // This overwrites whatever value the field was given, so the count starts from 3.
  number = 3;
  StartRoutine(CountDown());
}

Routine EffectObj_StartCountSetter::CountDown() {
  Label& label = *GetComponent<Label>();
  label.text = ToFixed(number);
  // Six waits of half a second take the number from 3 to 0, three seconds in all. Halves are exact
  // in binary floating point, so the last step lands on 0 itself.
  do {
    co_await Seconds(0.5f);
    number -= 0.5f;
    label.text = ToFixed(number);
  } while (number > 0);
  // The listener hears of the end before "ON AIR" appears, so the text and its fading run on after
  // the answer.
  answer_.Send("end");
  label.text = "ON AIR";
  co_await Seconds(0.5f);
  // Each frame removes a fifth of the remaining opacity: 1, 0.8, 0.64 and so on. That never
  // reaches zero, hence the limit of 0.05, which a fully opaque label passes after 14 frames; the
  // duration therefore depends on the frame rate.
  while (label.color.a > 0.05f) {
    co_await EndOfFrame();
    label.color.a += (0 - label.color.a) * 0.2f;
  }
  // The object goes last, because the loop above still uses its label.
  object().Destroy();
}

void BroadcastItemSetter_Comment::Describe(Type<BroadcastItemSetter_Comment>& type) {
  type.Field("nickName", &BroadcastItemSetter_Comment::nickName).Required();
  type.Field("txtComment", &BroadcastItemSetter_Comment::txtComment).Required();
  type.Message("ClickedItem", &BroadcastItemSetter_Comment::ClickedItem);
}

void BroadcastItemSetter_Comment::Init(const BroadcastFans& fan, const std::string& text,
                                       Object* target, std::string stringMethod) {
  // The whole record is kept, since ClickedItem sends it and GetNickname reads the name from it.
  data = fan;
  nickName->text = fan.FanName;
  nickName->color = FanColor(fan.FanColor);
  txtComment->text = ":" + text;
  answer_ = {target, std::move(stringMethod)};
}

// The values are red, green, blue and opacity from 0 to 1. A code outside 1 to 9, 0 included,
// gives white, so an unknown number still leaves a readable colour.
Color FanColor(int code) {
  switch (code) {
    case 1:
      return {0, 0, 1, 1};
    case 2:
      return {0, 1, 1, 1};
    case 3:
      return {0.5f, 0.5f, 0.5f, 1};
    case 4:
      return {0, 1, 0, 1};
    case 5:
      return {1, 0, 1, 1};
    case 6:
      return {1, 0, 0, 1};
    case 7:
      return {1, 0.92156863f, 0.015686275f, 1};
    case 8:
      return {1, 0.52156866f, 0, 1};
    case 9:
      return {0.5764706f, 0.08627451f, 0.50980395f, 1};
    default:
      return {1, 1, 1, 1};
  }
}

void BroadcastBuffObjSetter::Describe(Type<BroadcastBuffObjSetter>& type) {
  type.Field("buffName", &BroadcastBuffObjSetter::buffName).Required();
  type.Field("buffEffect", &BroadcastBuffObjSetter::buffEffect).Required();
}

}  // namespace ww
