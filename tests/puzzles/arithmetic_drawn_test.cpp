// The sums are drawn at every start. Their readers, which see only what the screen shows (the
// board, the tag, the numbers on the boxes and the hinges), win each under many seeds.
#include <gmock/gmock.h>

#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

class DrawnSum : public testing::TestWithParam<std::tuple<int, std::uint64_t>> {
 protected:
  playtest::Player player{{.seed = std::get<1>(GetParam())},
                          fmt::format("seed {}", std::get<1>(GetParam()))};
};

TEST_P(DrawnSum, TheReaderWins) {
  playtest::Perform(player, fmt::format("game {}", std::get<0>(GetParam())));
  playtest::Perform(player, "win");
  playtest::Perform(player, "expect clear");
}

INSTANTIATE_TEST_SUITE_P(Seeds, DrawnSum,
                         testing::Combine(testing::Values(16, 33, 109),
                                          testing::Range<std::uint64_t>(1, 21)));

}  // namespace
}  // namespace ww
