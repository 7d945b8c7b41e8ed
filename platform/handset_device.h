/*
 * Pairs one simulated phone with the services that pretend devices share, and answers part of the
 * Device interface from them. Pinches and the torch go to the handset, and motion is read back
 * from it. Sign-in answers wait in the mailbox until the subclass delivers it.
 */
#pragma once

#include <utility>

#include "platform/device.h"
#include "platform/handset.h"
#include "platform/services/mailbox.h"
#include "platform/services/preferences.h"
#include "platform/services/sign_in.h"

namespace ww {

// What the desktop and the scripted device have in common: both only pretend to be a phone.
class HandsetDevice : public Device {
 public:
  Handset& handset() { return handset_; }

  void Pinch(Vec2 centre, float notches, bool isUpright) override {
    handset_.Pinch(centre, notches, isUpright);
  }
  Motion motion() const override { return handset_.motion(); }
  void StandUpright() override { handset_.StandUpright(); }
  void SetTorch(bool isOn) override { handset_.isTorchOn = isOn; }
  bool isTorchOn() const override { return handset_.isTorchOn; }
  Preferences& preferences() override { return preferences_; }
  SignIn& signIn() override { return signIn_; }
  const Folders& folders() const override { return folders_; }

 protected:
  explicit HandsetDevice(Folders folders) : folders_(std::move(folders)) {}

  Mailbox& mailbox() { return mailbox_; }

 private:
  // The order matters, since members are built as declared: preferences_ reads folders_.state, and
  // signIn_ keeps a reference to mailbox_.
  Folders folders_;
  Handset handset_;
  Mailbox mailbox_;
  Preferences preferences_{folders_.state};
  SignIn signIn_{mailbox_};
};

}  // namespace ww
