// Where the water of a growing cup comes from.
#pragma once

#include <vector>

#include "kit/polling.h"

namespace ww {

// Each of `streams` shows while the cup of the same index grows, and for `holdTime` seconds after
// it last grew; it hides again when the cup stands still or shrinks.
class FillStream final : public Component {
 public:
  std::vector<Ref<Object>> cups;
  std::vector<Ref<Object>> streams;
  float holdTime = 0.3f;

  static void Describe(Type<FillStream>& type);

  void OnStart() override;
  void OnUpdate() override;

 private:
  std::vector<float> lastScales_;
  std::vector<float> shownUntil_;
};

}  // namespace ww
