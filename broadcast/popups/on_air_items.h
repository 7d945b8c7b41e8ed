// What a broadcast puts on the screen: the countdown before it, the chat lines and the buffs.
#pragma once

#include <string>

#include "data/records/home_progress.h"
#include "engine/engine.h"
#include "engine/ui/label.h"

namespace ww {

// Counts down from 3 in half seconds, answers "end", shows "ON AIR" and fades away.
class EffectObj_StartCountSetter final : public Component {
 public:
  float number = 3;

  static void Describe(Type<EffectObj_StartCountSetter>& type);

  void Init(Object* target, std::string stringMethod) {
    answer_ = {target, std::move(stringMethod)};
  }

  void OnStart() override;

 private:
  Routine CountDown();

  Callback answer_;
};

// One line of the chat: a viewer's nickname in their colour, and what they wrote.
class BroadcastItemSetter_Comment final : public Component {
 public:
  Ref<Label> nickName, txtComment;
  BroadcastFans data;

  static void Describe(Type<BroadcastItemSetter_Comment>& type);

  void Init(const BroadcastFans& fan, const std::string& text, Object* target,
            std::string stringMethod);
  void ClickedItem() { answer_.Send(data); }
  const std::string& GetNickname() const { return data.FanName; }

 private:
  Callback answer_;
};

// A viewer's nickname colour, by the number kept with the viewer.
Color FanColor(int code);

// A bonus that a broadcast has, with its effect.
class BroadcastBuffObjSetter final : public Component {
 public:
  Ref<Label> buffName, buffEffect;

  static void Describe(Type<BroadcastBuffObjSetter>& type);

  void Init(const std::string& str_name, const std::string& str_effect) {
    buffName->text = str_name;
    buffEffect->text = str_effect;
  }
};

}  // namespace ww
