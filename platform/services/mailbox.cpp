/*
 * Queues answers and runs each one when its steps have passed, if its ticket is still held.
 */
#include "platform/services/mailbox.h"

#include <utility>

namespace ww {

void Mailbox::Post(std::weak_ptr<void> ticket, std::function<void()> answer, int steps) {
  letters_.push_back({std::move(ticket), std::move(answer), steps});
}

Ticket Mailbox::Post(std::function<void()> answer) {
  Ticket ticket = std::make_shared<char>();
  Post(ticket, std::move(answer));
  return ticket;
}

void Mailbox::Deliver() {
  // The list is taken out first, so an answer posted during delivery waits for the next one.
  for (Letter& letter : std::exchange(letters_, {})) {
    // A letter with 2 steps is put back twice and answered by the third Deliver.
    if (letter.steps-- > 0) {
      letters_.push_back(std::move(letter));
    } else if (const Ticket held = letter.ticket.lock()) {
      letter.answer();
    }
  }
}

}  // namespace ww
