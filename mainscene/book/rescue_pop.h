/*
 * Declares the popup that joins the shared popup behaviour with the interface through which a
 * stage can open it.
 */
#pragma once

#include "app/popups/popup.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "stage/content.h"

namespace ww {

// Announces a cat that the player has just got.
class RescuePopSetter final : public PopSetter, public RescuePopup {
 public:
  Ref<Label> title, catName, close;
  Ref<Animator> popAni;
  Ref<Image> cat;

  static void Describe(Type<RescuePopSetter>& type);

  void Init(const std::string& catId) override;
  // The qualified call reaches the base's method; without the qualifier this one would call itself
  // without end.
  void SetCallback(Object* target, std::string callbackClose) override {
    PopSetter::SetCallback(target, std::move(callbackClose));
  }
  void ClickedBtnClose();
};

}  // namespace ww
