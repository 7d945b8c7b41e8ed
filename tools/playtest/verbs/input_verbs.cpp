/*
 * Turns the words of a play's line into touches, wheel turns, keys, text and motions of the
 * handset. A verb reads its arguments from the words in the order they are written, acts through
 * the player or its device, and most then step the game so that the input is taken in. Drag and
 * flick share one path, from pressing through travelling to letting go. Press, move and release
 * split that path over several lines, so the finger stays down between them.
 */
#include "engine/ui/scroll_view.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

template <class Value>
using Choice = std::pair<std::string_view, Value>;

// Also the usual time of each leg of a plain move, and the pause in which a scrolled view settles.
constexpr float kDragSeconds = 0.4f;
// A finger rests before it lifts, so that contacts arrive and nothing is flung.
constexpr float kLingerSeconds = 0.15f;

// An option left out counts as 1, so finger 1 acts and a tap or key happens once.
int TakeCount(Words& words, std::string_view keyword) {
  return static_cast<int>(words.TakeOption(keyword).value_or(1));
}

// Steps before it first asks, so that input which was only queued has a frame in which to begin.
void StepWhile(Player& player, bool (Handset::*isBusy)() const) {
  do player.Step();
  while ((player.device().handset().*isBusy)());
}

void Tap(Player& player, Words& words) {
  const int finger = TakeCount(words, "finger"), times = TakeCount(words, "times");
  const Target target = words.TakeTarget();
  for (int i = 0; i < times; ++i) {
    // Further taps follow at once, however the target wobbles.
    const Spot again = i > 0 ? FindPressable(target) : Spot{"not yet aimed at"};
    // The first tap goes through Aim, because the placeholder spot carries a problem and so counts
    // as false. A later tap uses the target as it is found now, and falls back on Aim only if it
    // cannot be pressed at this moment.
    player.Tap((again ? again : player.Aim(target)).point, finger);
    player.Step(2);
  }
}

void Hold(Player& player, Words& words) {
  const int finger = TakeCount(words, "finger");
  const Target target = words.TakeTarget();
  const float seconds = words.TakeNumber();
  // The point is fixed when the finger lands; a target that moves away during the hold is not
  // followed.
  player.Press(player.Aim(target).point, finger);
  player.Wait(seconds);
  player.Release(finger);
}

// Moves a finger that is down along "[via TARGET]... to TARGET" or "by X,Y".
void Travel(Player& player, Words& words, int finger, float usualSeconds) {
  const std::optional<float> seconds = words.TakeOption("over");
  if (words.Take("by")) {
    // The offset counts from where the finger is now: from 300,200, `by 100,0` ends at 400,200.
    const Vec2 end = player.FingerPosition(finger) + words.TakePoint();
    return player.Move(end, seconds.value_or(usualSeconds), finger);
  }
  std::vector<Target> stops;
  while (words.Take("via")) stops.push_back(words.TakeTarget());
  // The last stop is required, so the list is never empty when the time is divided by its size.
  words.Require("to");
  stops.push_back(words.TakeTarget());
  for (const Target& stop : stops) {
    // `over` is the time of the whole way: 1.2 seconds with two `via` stops make three legs of 0.4
    // each. Without it each leg takes the usual time. A stop is located only when its leg begins,
    // so it is found where it is by then.
    player.Move(player.Locate(stop).point, seconds ? *seconds / stops.size() : usualSeconds,
                finger);
  }
}

// Takes the starting target itself and leaves the rest of the words, the path, to Travel.
void Stroke(Player& player, Words& words, float usualSeconds, float linger) {
  const int finger = TakeCount(words, "finger");
  player.Press(player.Aim(words.TakeTarget()).point, finger);
  Travel(player, words, finger, usualSeconds);
  player.Wait(linger);
  player.Release(finger);
}

void Drag(Player& player, Words& words) { Stroke(player, words, kDragSeconds, kLingerSeconds); }
// With no rest before the finger lifts, it leaves the screen straight from its last movement.
void Flick(Player& player, Words& words) { Stroke(player, words, 0.1f, 0); }

// Zigzags down the target and up again.
void Rub(Player& player, Words& words) {
  constexpr float kStrokeSeconds = 0.1f, kShareRubbed = 0.8f;
  constexpr int kRows = 8;
  // The area rubbed when the target is a bare point and has no box of its own.
  constexpr Vec2 kAroundPoint{240};
  const int finger = TakeCount(words, "finger");
  const float seconds = words.TakeOption("for").value_or(2);
  const Target target = words.TakeTarget();
  // With `with`, the finger lands on that other thing and carries it to the target, which the
  // first move below reaches.
  player.Press(player.Aim(words.Take("with") ? words.TakeTarget() : target).point, finger);
  const Spot spot = player.Locate(target);
  const Vec2 size = spot.object ? spot.box.size() * kShareRubbed : kAroundPoint;
  player.Move(spot.point, kStrokeSeconds, finger);
  // The usual 2 seconds make 20 strokes. Rounding keeps a quotient just under a whole number from
  // losing one.
  for (int stroke = 0; stroke < std::lround(seconds / kStrokeSeconds); ++stroke) {
    // Runs from 1 down to 0 over eight strokes and back to 1 over the next eight: stroke 0 gives
    // 1, stroke 8 gives 0, stroke 12 gives 0.5.
    const float height = static_cast<float>(std::abs(stroke % (2 * kRows) - kRows)) / kRows;
    // Odd strokes end on the right and even ones on the left. Taking off a half centres the
    // zigzag, so stroke 0 goes to -0.5,0.5 of the size and stroke 1 to 0.5,0.375.
    player.Move(spot.point + size * (Vec2(stroke % 2, height) - 0.5f), kStrokeSeconds, finger);
  }
  player.Release(finger);
}

void Press(Player& player, Words& words) {
  const int finger = TakeCount(words, "finger");
  player.Press(player.Aim(words.TakeTarget()).point, finger);
}

void Move(Player& player, Words& words) {
  Travel(player, words, TakeCount(words, "finger"), kDragSeconds);
}

void Release(Player& player, Words& words) { player.Release(TakeCount(words, "finger")); }

void Pinch(Player& player, Words& words) {
  constexpr Choice<float> kDirections[] = {{"out", 1}, {"in", -1}};
  const Target target = words.TakeTarget();
  const float direction = words.TakeChoice(kDirections);
  const bool isUpright = words.Take("upright");
  // Read last, since an empty rest of the line is what selects the usual 4. `in 3` is passed on as
  // -3.
  const float notches = words.IsEmpty() ? 4 : words.TakeNumber();
  player.device().Pinch(player.Aim(target).point, direction * notches, isUpright);
  StepWhile(player, &Handset::IsPinching);
}

void Wheel(Player& player, Words& words) {
  const Vec2 at = player.Locate(words.TakeTarget()).point;
  player.device().Queue(WheelEvent{at, words.TakeNumber()});
  // If the handset is not pinching after the first frame, that one step is all the waiting there
  // is.
  StepWhile(player, &Handset::IsPinching);
}

// Brings the target to the middle of its scroll view, or as near as the view goes.
void ScrollTo(Player& player, Words& words) {
  constexpr int kMostStrokes = 200;
  constexpr float kNearEnough = 0.2f, kLongestStroke = 0.4f;  // Shares of the view.
  const Target target = words.TakeTarget();
  const bool prefersDragging = words.Take("by dragging");
  // Waits for a match, so that front() has an element to take. The loop then follows this one
  // object.
  player.Await([&] { return FindMatches(target).empty() ? FindPlace(target).problem : ""; });
  const Ref<Object> object = FindMatches(target).front();
  const Ref<ScrollView> view = object->GetComponentInParent<ScrollView>();
  if (!view) throw Error("{} is in no scroll view", target.ToString());

  for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
    Spot grip;
    // The grip is looked up anew for each stroke, and waited for if the view cannot be pressed
    // just then.
    player.Await([&] { return (grip = PressSpotOf(view->object())).problem; });
    const Vec2 before = BoxOf(*object).centre();
    // How far the content has to move, with any axis that the view does not scroll along
    // multiplied away to 0.
    const Vec2 way = (grip.box.centre() - before) * Vec2(view->axes.x, view->axes.y);
    const Vec2 size = grip.box.size();
    if (std::abs(way.x) < size.x * kNearEnough && std::abs(way.y) < size.y * kNearEnough) break;
    // A stroke covers at most 0.4 of the view: in a view 1000 high, a way of 900 is cut to 400 and
    // the rest is left to later rounds.
    const Vec2 step = glm::clamp(way, -size * kLongestStroke, size * kLongestStroke);
    // One wheel number cannot carry two directions, so a view that scrolls along both axes is
    // dragged.
    if (prefersDragging || !view->TakesWheel() || (view->axes.x && view->axes.y)) {
      player.Press(grip.point);
      player.Move(grip.point + step, kDragSeconds);
      player.Wait(kLingerSeconds);
      player.Release();
    } else {
      // One of the two parts is 0 here, so the difference is the other part with its sign for the
      // wheel: a step of 0,400 with a wheelStep of 100 gives -4.
      player.device().Queue(WheelEvent{grip.point, (step.x - step.y) / view->wheelStep});
    }
    player.Wait(kDragSeconds);
    // Hardly any movement means that the view has reached its end or does not follow, and more
    // strokes would change nothing.
    if (glm::distance(before, BoxOf(*object).centre()) < 10) break;
  }
  player.Locate(target);
}

void Tilt(Player& player, Words& words) {
  using Axis = std::pair<float Attitude::*, float>;
  constexpr Choice<Axis> kDirections[] = {{"left", {&Attitude::roll, -1}},
                                          {"right", {&Attitude::roll, 1}},
                                          {"back", {&Attitude::pitch, 1}},
                                          {"forward", {&Attitude::pitch, -1}}};
  Attitude attitude;
  if (!words.Take("upright")) {
    // Starts from the attitude last asked for, so the other angle is kept: `tilt left 20` and then
    // `tilt back 10` end with both. The named angle is replaced, not added to.
    attitude = player.device().handset().target();
    const auto [angle, sign] = words.TakeChoice(kDirections);
    attitude.*angle = sign * words.TakeNumber();
  }
  player.device().handset().TurnTo(attitude);
  StepWhile(player, &Handset::IsTurning);
}

void Turn(Player& player, Words& words) {
  constexpr Choice<float> kDirections[] = {{"left", 1}, {"right", -1}};
  // In parts, since the handset takes the short way round.
  constexpr float kPart = 90;
  const float sign = words.TakeChoice(kDirections);
  // `turn left 200` becomes turns of 90, 90 and 20, each finished before the next begins.
  for (float left = words.TakeNumber(); left > 0; left -= kPart) {
    player.device().handset().TurnBy({.yaw = sign * std::min(left, kPart)});
    StepWhile(player, &Handset::IsTurning);
  }
}

void Shake(Player& player, Words& words) {
  for (int left = TakeCount(words, "times"); left > 0; --left) {
    player.device().handset().Shake();
    StepWhile(player, &Handset::IsShaking);
    player.Wait(kLingerSeconds);
  }
}

void Blow(Player& player, Words& words) {
  player.device().handset().isBlowing = true;
  // One second unless the line gives its own length.
  player.Wait(words.IsEmpty() ? 1 : words.TakeNumber());
  player.device().handset().isBlowing = false;
}

void Torch(Player& player, Words& words) {
  constexpr Choice<bool> kStates[] = {{"on", true}, {"off", false}};
  player.device().SetTorch(words.TakeChoice(kStates));
  player.Step();
}

void MoveClock(Player& player, Words& words) {
  // The number is in hours and is rounded to whole minutes: 1.5 adds 90. Offsets add up over
  // several lines, and a negative number moves the clock back.
  player.device().handset().clockOffset +=
      std::chrono::minutes(std::lround(words.TakeNumber() * 60));
  player.Step();
}

void Strike(Player& player, Words& words, Key key) {
  for (int left = TakeCount(words, "times"); left > 0; --left) {
    player.device().Queue(KeyEvent{key});
    player.Step(2);
  }
}

void Volume(Player& player, Words& words) {
  constexpr Choice<Key> kKeys[] = {{"up", Key::VolumeUp}, {"down", Key::VolumeDown}};
  Strike(player, words, words.TakeChoice(kKeys));
}

void Screenshot(Player& player, Words& words) { Strike(player, words, Key::Screenshot); }

void NamedKey(Player& player, Words& words) {
  constexpr Choice<Key> kKeys[] = {{"escape", Key::Escape},       {"enter", Key::Enter},
                                   {"backspace", Key::Backspace}, {"delete", Key::Delete},
                                   {"left", Key::Left},           {"right", Key::Right},
                                   {"home", Key::Home},           {"end", Key::End}};
  Strike(player, words, words.TakeChoice(kKeys));
}

void TypeText(Player& player, Words& words) {
  player.Await([&] { return player.device().isTyping() ? "" : "nothing is taking text"; });
  // Goes by whole characters, one to a frame, so the bytes of a longer UTF-8 character are never
  // split between events.
  for (const char32_t character : DecodeUtf8(words.TakeText())) {
    player.device().Queue(TextEvent{EncodeUtf8({&character, 1})});
    player.Step();
  }
}

void Copy(Player& player, Words& words) {
  const Target source = words.TakeTarget();
  std::vector<std::string> texts;
  // The wait also fills `texts`. A source that is a bare point has no object to read, so it leaves
  // them empty.
  player.Await([&] {
    const Spot spot = FindShown(source);
    if (!spot) return spot.problem;
    if (spot.object) texts = ReadTexts(*spot.object);
    return texts.empty() ? source.ToString() + " shows no text" : "";
  });
  // Only the first text is copied, and each of its characters needs a key on the screen that shows
  // it.
  for (const char32_t character : DecodeUtf8(texts.front())) {
    const Target key{.kind = Target::Kind::Text, .text = EncodeUtf8({&character, 1})};
    player.Tap(player.Aim(key).point);
    player.Step(2);
  }
}

// Counts what the pictures on the screen show, each named picture being worth its number, and
// enters the total on the number pad: for a count drawn at random. The pad's own display may show a
// digit too, so the keys are found by name.
void Tally(Player& player, Words& words) {
  std::map<std::string, int> worth;
  while (!words.IsEmpty()) {
    const std::string picture = words.TakeText();
    const std::optional<int> number = ParseInt(words.TakeText());
    if (!number) throw Error("each picture to tally needs a whole number after it");
    // A picture named twice in the line keeps its last number.
    worth[picture] = *number;
  }
  if (worth.empty()) throw Error("tally needs pictures, each with a number");
  int total = 0;
  for (const std::string& name : SeenPictures()) {
    // Each entry in the list counts: with `apple 2 pear 5`, two apples and a pear make 9. Pictures
    // that the line does not name add nothing.
    if (const auto found = worth.find(name); found != worth.end()) total += found->second;
  }
  // The digits go in from the left: 12 taps Key1 and then Key2, and a total of 0 taps Key0.
  for (const char digit : ToText(total)) {
    player.Tap(player.Aim(Target::Named(fmt::format("Key{}", digit))).point);
    player.Step(2);
  }
}

void Wait(Player& player, Words& words) { player.Wait(words.TakeNumber()); }

// The order does not matter, as the longest name that fits a line is the one taken.
constexpr Verb kVerbs[] = {
    {"tap", Tap},
    {"hold", Hold},
    {"drag", Drag},
    {"flick", Flick},
    {"rub", Rub},
    {"press", Press},
    {"move", Move},
    {"release", Release},
    {"pinch", Pinch},
    {"wheel", Wheel},
    {"scroll to", ScrollTo},
    {"tilt", Tilt},
    {"turn", Turn},
    {"shake", Shake},
    {"blow", Blow},
    {"torch", Torch},
    {"clock", MoveClock},
    {"volume", Volume},
    {"screenshot", Screenshot},
    {"key", NamedKey},
    {"type", TypeText},
    {"copy", Copy},
    {"tally", Tally},
    {"wait", Wait},
};

}  // namespace

std::span<const Verb> InputVerbs() { return kVerbs; }

}  // namespace ww::playtest
