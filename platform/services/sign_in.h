#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/services/mailbox.h"

namespace ww {

// A local stand-in for a games service: once activated, it signs the player in at the next step.
class SignIn {
 public:
  explicit SignIn(Mailbox& mailbox) : mailbox_(mailbox) {}

  void Activate() { isActive_ = true; }
  bool isActive() const { return isActive_; }

  [[nodiscard]] Ticket Authenticate(std::function<void(bool isSignedIn)> answer) {
    return mailbox_.Post([this, answer = std::move(answer)] {
      isSignedIn_ = isActive_ && isReachable;
      answer(isSignedIn_);
    });
  }
  bool isSignedIn() const { return isSignedIn_; }
  std::string userName() const { return isSignedIn_ ? "Player" : ""; }

  bool isReachable = true;
  bool isDebugLogOn = false;

 private:
  Mailbox& mailbox_;
  bool isActive_ = false;
  bool isSignedIn_ = false;
};

}  // namespace ww
