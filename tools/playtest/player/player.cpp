/*
 * Drives an engine on a scripted device by queued touches and counted frames, and searches the
 * screen to learn where to touch and when. Presses, moves and releases all meet in Touch, which
 * queues one event and steps once, and game time passes only in Step, which turns errors gathered
 * by the log capture into a throw. An engine must have been started before anything that steps, or
 * the empty optional throws. Quitting drops the engine and the fingers, while the device, the
 * language and the total of frames carry on.
 */
#include "tools/playtest/player/player.h"

#include "engine/draw/renderer.h"
#include "tools/playtest/player/pictures.h"

namespace ww::playtest {
namespace {

constexpr int kTapFrames = 3;
// More than one, since an overshoot stands still for an instant.
constexpr int kRestFrames = 3;
// Some things never rest.
constexpr int kLongestRestWait = kStepsPerSecond;
// Breathing and swaying stay below this.
constexpr float kRestUnitsPerFrame = 1;

constexpr std::pair<std::string_view, std::string_view> kSystemLanguages[] = {
    {"en", "English"}, {"ko", "Korean"}, {"ja", "Japanese"}, {"tw", "ChineseTraditional"}};

// To the nearest frame, since a plain cast would lose one where the float product falls just short
// of a whole number.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * kStepsPerSecond)); }

bool IsStill(const Spot& before, const Spot& after) {
  return before.object == after.object && before.alpha == after.alpha &&
         glm::distance(before.box.min, after.box.min) < kRestUnitsPerFrame &&
         glm::distance(before.box.max, after.box.max) < kRestUnitsPerFrame;
}

// Keeps letters of any script and digits, and joins the runs of them with dashes.
std::string ToFileName(std::string_view text) {
  std::string name;
  for (const unsigned char c : text) {
    // Bytes from 0x80 up are pieces of UTF-8 sequences, which would break if one were dropped. "01
    // Dog, asleep!" becomes "01-Dog-asleep".
    if (c >= 0x80 || std::isalnum(c)) {
      name += static_cast<char>(c);
    } else if (!name.ends_with('-')) {
      name += '-';
    }
  }
  if (name.ends_with('-')) name.pop_back();
  return name;
}

}  // namespace

Player::Player(PlayOptions options, std::string name)
    : options_(std::move(options)),
      name_(std::move(name)),
      capture_([this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors_.push_back(line);
      }) {
  device_.SetSize(options_.width, options_.height);
  SetLanguage(options_.language);
}

void Player::SetLanguage(std::string_view code) {
  for (const auto& [known, name] : kSystemLanguages) {
    if (code != known) continue;
    // The constructor passes options_.language itself, so code may be a view of the string
    // assigned here and must not be read afterwards.
    options_.language = known;
    device_.SetSystemLanguage(std::string(name));
    return;
  }
  throw Error("there is no language {}", code);
}

void Player::StartEngine() {
  Quit();
  engine_.emplace(device_).SetLanguage(options_.language);
}

void Player::Quit() {
  // Read before the reset, as the frame count is asked only while there is an engine. The throw
  // comes last, so that an error leaves no half-ended run behind.
  framesOfEndedEngines_ += engine_ ? Time::Frame() : 0;
  engine_.reset();
  fingers_.clear();
  ThrowLoggedErrors();
}

long long Player::FramesPlayed() const {
  return framesOfEndedEngines_ + (engine_ ? Time::Frame() : 0);
}

void Player::ThrowLoggedErrors() {
  if (errors_.empty()) return;
  throw Error("an error was logged: {}", fmt::join(std::exchange(errors_, {}), "\n  and: "));
}

void Player::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine_.value().Step();
    ForgetDeviceRecords();
    ThrowLoggedErrors();
  }
}

// What the scripted device records is for tests; no play reads it, and over a long run it would
// grow without end.
void Player::ForgetDeviceRecords() {
  device_.speaker().sounds.clear();
  device_.analytics().events.clear();
  device_.ads().loads.clear();
  device_.ads().shows.clear();
}

void Player::Wait(float seconds) { Step(FramesIn(seconds)); }

void Player::Await(const std::function<std::string()>& problem) {
  for (int left = FramesIn(patience);; --left) {
    const std::string found = problem();
    if (found.empty()) return;
    if (left <= 0) throw Error("{}", found);
    Step();
  }
}

Spot Player::Settle(const Target& target, Spot (*find)(const Target&)) {
  Spot spot = find(target);
  if (target.kind == Target::Kind::Point) {
    if (!spot) throw Error("{}", spot.problem);
    return spot;
  }
  int still = 0, moving = 0;
  // still counts frames at rest in a row and falls back to 0 on any motion or loss; moving counts
  // frames in which the target was found and never falls back. A motionless target is thus
  // returned after 3 steps, and a restless one after kLongestRestWait of them or when patience
  // ends.
  for (int left = FramesIn(patience); left > 0; --left) {
    if (spot && (still >= kRestFrames || ++moving > kLongestRestWait)) break;
    Step();
    const Spot before = std::exchange(spot, find(target));
    still = before && spot && IsStill(before, spot) ? still + 1 : 0;
  }
  if (!spot) throw Error("{}", spot.problem);
  namesMet_.insert(target.text);
  return spot;
}

bool Player::Knows(const Target& target) const {
  return target.kind != Target::Kind::Name || namesMet_.contains(target.text) ||
         IsNameInUse(target.text);
}

void Player::Touch(TouchEvent::Kind kind, int finger, Vec2 at) {
  at = glm::clamp(at, Vec2{0}, kScreenSize);
  // Changed before the step, which may throw, so that ReleaseAll does not lift a lifted finger
  // again.
  fingers_[finger] = at;
  if (kind == TouchEvent::Kind::Up) fingers_.erase(finger);
  device_.Queue(TouchEvent{kind, finger, at});
  Step();
}

Vec2 Player::FingerPosition(int finger) const {
  if (!fingers_.contains(finger)) throw Error("finger {} is not down", finger);
  return fingers_.at(finger);
}

void Player::Press(Vec2 at, int finger) {
  if (fingers_.contains(finger)) throw Error("finger {} is already down", finger);
  Touch(TouchEvent::Kind::Down, finger, at);
}

void Player::Move(Vec2 to, float seconds, int finger) {
  const Vec2 from = FingerPosition(finger);
  // At least one frame, so that a move of no duration still arrives. The shares start past 0 and
  // end at 1: from 0 to 300 in 3 frames gives 100, 200 and 300.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int i = 1; i <= frames; ++i) {
    Touch(TouchEvent::Kind::Move, finger, Lerp(from, to, static_cast<float>(i) / frames));
  }
}

void Player::Release(int finger) { Touch(TouchEvent::Kind::Up, finger, FingerPosition(finger)); }

void Player::ReleaseAll() {
  while (!fingers_.empty()) Release(fingers_.begin()->first);
}

void Player::Tap(Vec2 at, int finger) {
  Press(at, finger);
  Step(kTapFrames - 1);
  Release(finger);
}

void Player::Shot(std::string_view caption) {
  if (options_.shots.empty()) {
    // Drawn all the same, so that what goes wrong in drawing shows.
    Service<Renderer>().Draw();
  } else {
    KeepPicture(options_.shots, fmt::format("{:02} {}", ++pictures_, caption));
  }
  ThrowLoggedErrors();
}

std::filesystem::path Player::KeepPicture(const std::filesystem::path& folder,
                                          std::string_view caption) {
  const auto file = folder / (ToFileName(fmt::format("{} {}", name_, caption)) + ".png");
  SavePicture(Photograph(), file);
  return file;
}

}  // namespace ww::playtest
