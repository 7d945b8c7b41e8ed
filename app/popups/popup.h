// A popup is a template whose root carries a popup component, which opens and closes it, and a
// setter, which fills it and answers its caller:
//
//   const auto quiz = CreatePopup<QuizPopSetter>(Utility::GetPrefabs_GamePopup("QuizPop"), parent);
//   quiz->Init(data);
//   quiz->SetCallback(&object(), "ClosedQuizPop");
//   quiz->Open();
//
// A closed popup stays under its parent, hidden, until it is destroyed or its scene goes.
#pragma once

#include "app/popups/popup_animation.h"
#include "engine/engine.h"
#include "engine/ui/graphic.h"

namespace ww {

// Opens and closes a popup with its animations, and switches its input.
class UI_PopupBehaviour : public Component {
 public:
  Ref<CanvasGroup> popupGroup;  // The whole popup, backdrop included.
  Ref<CanvasGroup> popupPanel;  // What fades, turns and scales.
  Ref<UI_PopupBehaviour> parentPopup;
  UIAnimation_ShowPopup animation_ShowPopup;
  UIAnimation_HidePopup animation_HidePopup;

  static void Describe(Type<UI_PopupBehaviour>& type);

  bool isOpend() const { return isOpend_; }
  virtual void OpenPopup();
  virtual void ClosePopup();

  // A parent popup is hidden while its child is open.
  void OpenChildPopup() { popupGroup->alpha = 0; }
  void CloseChildPopup() { popupGroup->alpha = 1; }

  // For an open popup that takes over a screen that was dimmed already: its dim is there at once,
  // rather than fading in from nothing. It lasts until the popup closes.
  void TakeOverDim();
  bool hasDimAtOnce() const { return hasDimAtOnce_ || parentPopup; }

 private:
  void SetOpen(bool isOpen);

  bool isOpend_ = false;
  bool hasDimAtOnce_ = false;
};

// The popup component of nearly every template.
class NoticePop final : public UI_PopupBehaviour {
 public:
  static void Describe(Type<NoticePop>& type);

  void OpenPopup() override;

  // Closes with the closing sounds.
  void FinishedPopup();
  // These also switch the object off a second later.
  void OnOK();
  void OnCancel();

 private:
  void DelayClose() { object().SetActive(false); }
};

// What the setters of popups share.
class PopSetter : public Component {
 public:
  void SetCallback(Object* target, std::string method) { callback_ = {target, std::move(method)}; }
  void Open() { GetComponent<UI_PopupBehaviour>()->OpenPopup(); }

 protected:
  Ref<Object> target() const { return callback_.target; }
  void Answer(const Argument& answer = "") const { callback_.Send(answer); }
  void Finish() { GetComponent<NoticePop>()->FinishedPopup(); }

 private:
  Callback callback_;
};

// Makes a popup that fills `parent`, in front of its siblings, and named like its template.
Ref<Object> PlacePopup(const Ref<Object>& original, const Ref<Object>& parent);

template <class Setter>
Ref<Setter> CreatePopup(const Ref<Object>& original, const Ref<Object>& parent) {
  return PlacePopup(original, parent)->GetComponent<Setter>();
}

}  // namespace ww
