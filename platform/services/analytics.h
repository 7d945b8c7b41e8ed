/*
 * Passes usage events and user properties on to a subclass, through private virtual methods, while
 * collection is on. What comes while it is off is lost, not kept for later. The dependency check
 * ignores that switch and answers through the mailbox.
 */
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/services/mailbox.h"

namespace ww {

struct AnalyticsEvent {
  std::string name;
  std::map<std::string, std::string> parameters;
  // The order in which parameters were added makes no difference, since the map sorts them.
  bool operator==(const AnalyticsEvent&) const = default;
};

// Where usage events go. They are dropped while collection is off.
class Analytics {
 public:
  static constexpr char kEventLogin[] = "login";
  static constexpr char kEventSelectContent[] = "select_content";
  static constexpr char kEventSpendCurrency[] = "spend_currency";
  static constexpr char kContentType[] = "content_type";
  static constexpr char kItemId[] = "item_id";
  static constexpr char kItemName[] = "item_name";
  static constexpr char kCurrencyName[] = "currency_name";
  static constexpr char kValue[] = "value";
  static constexpr char kSignUpMethod[] = "sign_up_method";

  explicit Analytics(Mailbox& mailbox) : mailbox_(mailbox) {}
  virtual ~Analytics() = default;

  // Answers with what stands in the way, which is empty when analytics is available.
  [[nodiscard]] Ticket CheckDependencies(std::function<void(const std::string& problem)> answer) {
    // FindProblem runs at delivery and not now, so this object must still exist then. Dropping the
    // ticket earlier cancels both the check and the answer.
    return mailbox_.Post([this, answer = std::move(answer)] { answer(FindProblem()); });
  }

  void Log(const AnalyticsEvent& event) {
    if (isCollecting) Record(event);
  }
  void SetUserProperty(const std::string& name, const std::string& value) {
    if (isCollecting) RecordProperty(name, value);
  }

  // Off at first, so nothing is recorded until it is turned on.
  bool isCollecting = false;
  std::chrono::minutes inactivityTimeout{0};

 private:
  virtual std::string FindProblem() = 0;
  virtual void Record(const AnalyticsEvent& event) = 0;
  virtual void RecordProperty(const std::string& name, const std::string& value) = 0;

  Mailbox& mailbox_;
};

}  // namespace ww
