// What the application asks of the rooms above it.
#pragma once

namespace ww {

struct GameData;

// Starts the services. AppManager makes the component that `kClassName` names.
class PlatformServices {
 public:
  static constexpr const char* kClassName = "ServiceStarter";

  virtual void InitBridge() = 0;
  virtual void InitAds() = 0;
  virtual void InitAnalytics(bool isFirstStart, bool isUpdated) = 0;
  virtual void InitSignIn() = 0;

 protected:
  virtual ~PlatformServices() = default;
};

// The game scene's manager, for those below it that rest while the game is paused.
class Pausable {
 public:
  virtual bool IsGamePause() const = 0;

 protected:
  virtual ~Pausable() = default;
};

// The hint popup's setter, for the host that keeps it.
class HostedHint {
 public:
  virtual void Init(const GameData& data, bool isOnHint1, bool isOnHint2, bool isOnHint3) = 0;
  virtual void ResetLastGameID() = 0;

 protected:
  virtual ~HostedHint() = default;
};

}  // namespace ww
