#pragma once

#include <chrono>
#include <string>

namespace ww {

struct Notification {
  int id = 0;
  std::chrono::seconds delay{0};
  std::string title;
  std::string message;
  bool hasSound = false, hasVibration = false, hasLight = false;
  std::string largeIcon;
  std::string ticker;
};

// Local notifications, shown while the game is in the background.
class Notifier {
 public:
  virtual ~Notifier() = default;

  // Replaces a waiting notification of the same id.
  virtual void Schedule(Notification notification) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace ww
