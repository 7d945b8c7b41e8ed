// Someone who sees the screen a quarter of a second late, as the timed and aimed games are tuned
// for: each frame the test shows it what the screen shows now, and it acts on what it was shown
// fifteen frames before.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "tools/playtest/player/player.h"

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

// A late player with a mouse: every frame it spends goes by its eyes, it rests and glides at a
// person's pace for times drawn from its seed, and it looks at what the screen showed a quarter of
// a second ago.
template <typename Seen>
class LateHand {
 public:
  explicit LateHand(std::uint64_t seed) : player_({.seed = seed}, "late"), random_(seed) {}
  virtual ~LateHand() = default;
  LateHand(const LateHand&) = delete;
  LateHand& operator=(const LateHand&) = delete;

 protected:
  // What the screen shows now, as the player makes it out.
  virtual Seen Screen() const = 0;

  float Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
  }
  void Frame() {
    player_.Step();
    Remember();
  }
  Seen Look() {
    while (seen_.size() <= LateSight<Seen>::kFrames) Frame();
    return seen_.front();
  }
  // The newest sight, for what has since gone from the screen.
  const Seen* Latest() const { return seen_.empty() ? nullptr : &seen_.back(); }
  void Rest(float least, float most) {
    for (int i = static_cast<int>(Uniform(least, most) * 60); i > 0; --i) Frame();
  }
  // Moves the finger that is down there in a straight line, one step a frame.
  void Glide(Vec2 to, float seconds) {
    const Vec2 from = player_.FingerPosition(1);
    const int frames = std::max(1, static_cast<int>(seconds * 60));
    for (int i = 1; i <= frames; ++i) {
      player_.Move(glm::mix(from, to, static_cast<float>(i) / frames), 0);
      Remember();
    }
  }

  playtest::Player player_;

 private:
  void Remember() {
    seen_.push_back(Screen());
    if (seen_.size() > LateSight<Seen>::kFrames + 1) seen_.pop_front();
  }

  std::mt19937 random_;
  std::deque<Seen> seen_;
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
