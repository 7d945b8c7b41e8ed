#pragma once

#include "platform/desktop/painter.h"
#include "platform/services/ads.h"

namespace ww {

// The desktop's rewarded ad: a card of our own that pays after three seconds, unless closed before.
class AdCard final : public AdNetwork {
 public:
  static constexpr int kSteps = 3 * kStepsPerSecond;

  using AdNetwork::AdNetwork;

  bool IsShowing() const { return report_ != nullptr; }
  void Step();
  void Press(Vec2 point);
  void Close();
  void Paint(Painter& painter) const;

 private:
  void Load(const std::string& unitId, const Report& report) override;
  void Show(const std::string& unitId, const Report& report) override;

  Report report_;
  int steps_ = 0;
};

}  // namespace ww
