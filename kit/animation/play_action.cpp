/*
 * Plays one state of its object's animator when the right key comes, and takes the calls that the
 * playing clip sends back. Next and EndNext are the main way out: they send the callback's value
 * to the target, then, if linked, fire keyed actions on the same object and may put the object
 * into the inventory. The other calls pass straight to the current game, the sound or an animator.
 * Those that reach the game use CurrentGame() without a test, so they need a running one.
 */
#include "kit/animation/play_action.h"

#include "app/sound/sound_manager.h"
#include "engine/ui/graphic.h"
#include "kit/keys/keyed_actions.h"
#include "stage/game_scene_manager.h"
#include "stage/inventory.h"

namespace ww {

WW_COMPONENT(PlayAction);

void PlayAction::Describe(Type<PlayAction>& type) {
  type.Field("keyID", &PlayAction::keyID);
  type.Field("playName", &PlayAction::playName);
  type.Field("layer", &PlayAction::layer);
  type.Field("normalizedTime", &PlayAction::normalizedTime);
  type.Field("isPlayEnd", &PlayAction::isPlayEnd);
  type.Field("isSelfEventLink", &PlayAction::isSelfEventLink);
  type.Field("targetAnimator", &PlayAction::targetAnimator);
  type.Field("target", &PlayAction::target);
  type.Field("stringCallback", &PlayAction::stringCallback);
  // Registered twice under one name, so that a caller may give a key or leave it out.
  type.Message(
      "Play", +[](PlayAction& self) { self.Play(); });
  type.Message(
      "Play", +[](PlayAction& self, const std::string& key) { self.Play(key); });
  type.Message(
      "IsSelfEventLink", +[](PlayAction& self, bool isLinked) { self.IsSelfEventLink(isLinked); });
  type.Message("Next", &PlayAction::Next);
  type.Message("EndNext", &PlayAction::EndNext);
  type.Message("Result", &PlayAction::Result);
  type.Message("LinkAni", &PlayAction::LinkAni);
  type.Message("End", &PlayAction::End);
  type.Message("Destroy", &PlayAction::Destroy);
  type.Message("GameBreak", &PlayAction::GameBreak);
  type.Message("ScreenBlock", &PlayAction::ScreenBlock);
  type.Message("ScreenFree", &PlayAction::ScreenFree);
  type.Message("SetCustomFailText", &PlayAction::SetCustomFailText);
  type.Message("AnimatorOff", &PlayAction::AnimatorOff);
  type.Message("AnimatorOn", &PlayAction::AnimatorOn);
  type.Message("PlaySFX", &PlayAction::PlaySFX);
  type.Message("RunEventAction", &PlayAction::RunEventAction);
  type.Message("SetParameter", &PlayAction::SetParameter);
  type.Check(&PlayAction::Check);
}

void PlayAction::Check() const {
  CheckValueMessage(target, stringCallback, "");
  // One that names no state may be there only to take calls.
  if (playName != kDefaultState) CheckPlayable();
}

void PlayAction::CheckPlayable() const {
  const auto animator = GetComponent<Animator>();
  if (!animator) throw Error("{} has no Animator to play \"{}\"", object().Path(), playName);
  if (!animator->HasState(playName)) {
    throw Error("{} has no state \"{}\"", object().Path(), playName);
  }
}

void PlayAction::Play(const std::string& key) {
  const auto animator = GetComponent<Animator>();
  // A wrong key, a finished action and a missing Animator are all passed over in silence. The last
  // is allowed because Check lets an action with the default state exist just to take calls.
  if (key != keyID || isEnded_ || !animator) return;
  animator->Play(playName, layer, normalizedTime);
  // With isPlayEnd set, one play is enough to make later calls return above.
  isEnded_ = isPlayEnd;
}

void PlayAction::SetCallback(Object* target, std::string stringCallback) {
  // The parameters hide the fields of the same names, hence `this->`.
  this->target = target;
  this->stringCallback = std::move(stringCallback);
}

std::optional<ParameterValue> PlayAction::GetParameter(std::string_view name) const {
  const auto animator = GetComponent<Animator>();
  // No Animator and no such parameter both give an empty result, which SetTextForAni::CheckEnd
  // reports as a missing parameter.
  return animator ? animator->GetParameter(name) : std::nullopt;
}

void PlayAction::Next() {
  // The callback goes out whether or not the action is linked; only what follows depends on the
  // link.
  SendValue(target, stringCallback);
  if (!isSelfEventLink) return;
  // Fires every keyed action on the object, while EndNext fires just the first. Collect's answer
  // is not needed, as nothing comes after it.
  for (const auto& action : GetComponents<EventTargetAction>()) action->SetAction();
  Collect();
}

void PlayAction::EndNext() {
  SendValue(target, stringCallback);
  if (isSelfEventLink) {
    FireFirstAction(object());
    // A collected item skips End. An object that is no item, or an item with another
    // inventoringStyle, gets false and goes on to End.
    if (Collect()) return;
  }
  End();
}

// False unless the object is an item that its animation collects.
bool PlayAction::Collect() {
  const auto item = GetComponent<InventoryAction>();
  if (!item || item->inventoringStyle != Inventoring::AnimationEnd) return false;
  // Without a Graphic nothing is hidden or added, yet the answer is true, so EndNext still skips
  // End.
  if (!GetComponent<Graphic>()) return true;
  // The object is hidden and not destroyed, because its InventoryAction is handed to the game
  // next.
  SetGraphicOn(object(), false);
  const auto game = CurrentGame();
  game->AddIventory(item);
  // Goes through all the cells under the list, not just the one for the new item.
  for (const auto& cell : game->invenListParent->GetComponentsInChildren<InvenListItem>()) {
    cell->ClearCopy();
  }
  return true;
}

void PlayAction::Result() { CurrentGame()->PlayActionResult(name()); }

void PlayAction::LinkAni(const std::string& state) {
  // targetAnimator is optional and Check does not look at it, so a missing one shows up only when
  // a clip makes this call.
  if (!targetAnimator) return LogError("{}: LinkAni needs a targetAnimator", Where());
  targetAnimator->Play(state);
}

void PlayAction::GameBreak() {
  // Sets the pause as well as the block. ScreenFree below asks the game only to free the screen
  // and does not clear this flag itself.
  CurrentGame()->isGamePause = true;
  ScreenBlock();
}

void PlayAction::ScreenBlock() { CurrentGame()->ScreenBlock(); }

void PlayAction::ScreenFree() { CurrentGame()->ScreenFree(); }

void PlayAction::SetCustomFailText(const std::string& text_id) {
  CurrentGame()->SetCustomFailText(text_id);
}

void PlayAction::PlaySFX(const std::string& clip) { PlaySfx(SoundCode::ClipName(clip)); }

void PlayAction::RunEventAction(const std::string& key) {
  // Passes the key on to a single action, the one that GetComponent finds.
  if (const auto action = GetComponent<EventTargetAction>()) action->SetAction(key);
}

void PlayAction::SetParameter(const std::string& text) {
  const auto parts = Split(text, ',');
  if (parts.size() < 2) return LogError("{}: \"{}\" is not \"name,value\"", Where(), text);
  const auto animator = GetComponent<Animator>();
  // Only the value is trimmed; a space before the comma stays part of the name. Parts after the
  // second are ignored.
  const std::string_view value = Trim(parts[1]);
  // The value's form picks the parameter's type: "isEnd,true" sets a bool, "step,3" an int,
  // "speed,3.5" a float.
  if (value == "true" || value == "false") {
    animator->SetBool(parts[0], value == "true");
  } else if (const auto whole = ParseInt(value)) {
    animator->SetInt(parts[0], *whole);
  } else if (const auto number = ParseNumber(value)) {
    animator->SetFloat(parts[0], static_cast<float>(*number));
  } else {
    // Any other word fires a trigger and is itself dropped: "open,now" fires "open". The comma is
    // still needed, or the size test above rejects the text.
    animator->SetTrigger(parts[0]);
  }
}

}  // namespace ww
