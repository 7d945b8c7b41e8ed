#pragma once

#include "engine/engine.h"
#include "platform/services/mailbox.h"

namespace ww {

// Signs the player in to the games service, silently. The outcome is only logged.
class GoogleLoginManager final : public Singleton<GoogleLoginManager> {
 public:
  static constexpr const char* kObjectName = "GoogleLoginManager";

  void InitGooglePlayGames();
  void TryGoogleLogin();

  void OnStart() override { TryGoogleLogin(); }

 protected:
  void OnInstanceCreated() override { InitGooglePlayGames(); }

 private:
  void Welcome();

  Ticket attempt_;
};

}  // namespace ww
