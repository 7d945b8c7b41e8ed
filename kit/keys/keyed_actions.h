// A stage is a chain of keys: whatever notices a gesture or a condition fires a key into an object,
// and the actions there that answer to it do the rest. They answer while their object is off, too.
#pragma once

#include <string>
#include <vector>

#include "kit/wiring.h"
#include "stage/content.h"
#include "stage/game_scene_manager.h"

namespace ww {

class PlayAction;

// At its key: switches objects, starts animations, and hands the key on to its object's bridges.
class EventTargetAction final : public Switcher, public KeyedAction {
 public:
  std::string keyID;
  std::vector<Ref<PlayAction>> playObjects;
  // It fires once. From then on, other keyed actions no longer switch its object.
  bool isActionEnd = false;
  bool isActiveImage = false;  // What it switches on also shows and takes hits again.
  bool isScreenBlock = false, isGamePause = false;
  bool isRepoisionObjs = false;  // `onObjects` come to this object's place, plus the offset.
  Vec2 repositionOffset{0};

  static void Describe(Type<EventTargetAction>& type);

  bool SetAction(const std::string& key) override;
  bool SetAction() { return SetAction(keyID); }
  // A name that no other class answers to, for messages.
  bool SetEventAction(const std::string& key) { return SetAction(key); }

  bool IsEnded() const { return isEnded_; }
  void SetIsActionEnd(bool isBool) { isActionEnd = isBool; }
  const Objects& GetOnObjects() const { return onObjects; }
  void SetOnObjects(Objects objects) { onObjects = std::move(objects); }
  const Objects& GetOffObjects() const { return offObjects; }
  void SetOffObjects(Objects objects) { offObjects = std::move(objects); }
  const std::vector<Ref<PlayAction>>& GetPlayObjects() const { return playObjects; }
  void SetPlayObjects(std::vector<Ref<PlayAction>> drivers) { playObjects = std::move(drivers); }

 private:
  void Check() const;
  void SwitchObjects() const;

  bool isEnded_ = false;
};

// A bridge from a key, or from the name of a dropped object, to a message.
class ObjectAction final : public Gated {
 public:
  std::string keyID;
  Ref<Object> target;
  std::string targetMethod, methodValue;
  bool isActionEnd = false;
  bool isSendObj = false;  // A drop sends the dropped object in place of the value.

  static void Describe(Type<ObjectAction>& type);

  // Sends nothing to a target that is off.
  bool SetAction(const std::string& key);
  bool SetAction() { return SetAction(keyID); }
  bool SetAction_Match(Object* dropped);
  bool IsEnded() const { return isEnded_; }

 private:
  void Check();
  bool Send(const std::string& key, const Argument& argument);

  bool isEnded_ = false;
};

// Makes a touchable object's click key press a button of the top bar.
class ActionUI final : public Component {
 public:
  std::string eventKey;
  UIAction targetAction = UIAction::Satan;

  static void Describe(Type<ActionUI>& type);

  void SetAction(const std::string& key);
};

// Sends a message whenever its object is switched on.
class OnAction final : public Component {
 public:
  Ref<Object> target;
  std::string targetMethod, methodValue;
  bool isActionEnd = false;
  bool isDontActionFirst = false;

  static void Describe(Type<OnAction>& type);

  void OnEnable() override;

 private:
  bool isEnded_ = false;
};

}  // namespace ww
