// Games that draw their boards at random, each won under many seeds by its reader, which sees only
// what the screen shows and plays by input.
#include "tools/playtest/readers/readers.h"

#include <gmock/gmock.h>

#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

class Readers : public testing::TestWithParam<std::tuple<int, std::uint64_t>> {
 protected:
  playtest::Player player{{.seed = std::get<1>(GetParam())},
                          fmt::format("seed {}", std::get<1>(GetParam()))};
};

TEST_P(Readers, WinTheirGame) {
  playtest::Perform(player, fmt::format("game {}", std::get<0>(GetParam())));
  playtest::Perform(player, "win");
  playtest::Perform(player, "expect clear");
}

INSTANTIATE_TEST_SUITE_P(Seeds, Readers,
                         testing::Combine(testing::ValuesIn(playtest::GamesWithReaders()),
                                          testing::Range<std::uint64_t>(1, 21)));

}  // namespace
}  // namespace ww
