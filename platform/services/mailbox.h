#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace ww {

// Keeps a service's answer wanted. The asker holds it, so that no answer reaches an asker who is
// gone.
using Ticket = std::shared_ptr<void>;

// Holds the services' answers until the device's next step.
class Mailbox {
 public:
  // Delivers `answer` after `steps` further steps have passed, if `ticket` is still held then.
  void Post(std::weak_ptr<void> ticket, std::function<void()> answer, int steps = 0);
  [[nodiscard]] Ticket Post(std::function<void()> answer);
  void Deliver();

 private:
  struct Letter {
    std::weak_ptr<void> ticket;
    std::function<void()> answer;
    int steps;
  };

  std::vector<Letter> letters_;
};

}  // namespace ww
