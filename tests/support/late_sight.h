// Someone who sees the screen a quarter of a second late, as the timed and aimed games are tuned
// for: each frame the test shows it what the screen shows now, and it acts on what it was shown
// fifteen frames before.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace ww {

template <typename Sight>
class LateSight {
 public:
  static constexpr std::size_t kFrames = 15;

  // What the screen showed a quarter of a second ago, once it has been watched that long.
  std::optional<Sight> Watch(Sight now) {
    seen_.push_back(std::move(now));
    if (seen_.size() <= kFrames) return std::nullopt;
    Sight then = std::move(seen_.front());
    seen_.pop_front();
    return then;
  }
  void Forget() { seen_.clear(); }

 private:
  std::deque<Sight> seen_;
};

// How many of the seeds 1 to 20 a player wins. The tally is printed, so that each run of the tests
// keeps the rate on record.
inline int WinsOfTwenty(const std::string& what, const std::function<bool(std::uint64_t)>& plays) {
  int wins = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) wins += plays(seed);
  std::printf("%s: the late player won %d of 20\n", what.c_str(), wins);
  return wins;
}

}  // namespace ww
