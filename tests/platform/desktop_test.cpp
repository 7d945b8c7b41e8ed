#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>
#include <tuple>

#include "platform/desktop/bar/bar_view.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_services.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Looks through the files mapped into this process, as Linux lists them. Part of a name is enough,
// so a version at its end does not matter. If the list cannot be opened, the answer is false.
bool IsLoaded(std::string_view library) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find(library) != std::string::npos) return true;
  }
  return false;
}

// The notification library is loaded by the first notification that falls due, not at the start,
// and one that is not yet due loads nothing. It needs a process of its own, as ctest gives each
// test: once loaded, the library stays.
TEST(DesktopNotifierTest, TheLibraryIsOpenedOnlyWhenANotificationIsShown) {
  DesktopNotifier notifier;
  notifier.Schedule({.id = 1, .delay = std::chrono::hours(1), .title = "Later", .message = "-"});
  notifier.ShowThoseDue();
  EXPECT_FALSE(IsLoaded("libnotify"));
  // Without a delay the notification is due at once, unlike the first, which is an hour away.
  notifier.Schedule({.id = 2, .title = "Now", .message = "A cat is waiting"});
  notifier.ShowThoseDue();
  EXPECT_TRUE(IsLoaded("libnotify"));
}

TEST(LayoutTest, ThePictureKeepsItsShapeAndItsCornersAreTheScreens) {
  const std::pair<int, int> windows[] = {
      {648, 960}, {1296, 1920}, {3000, 700}, {400, 2000}, {701, 933}};
  for (const auto& [width, height] : windows) {
    SCOPED_TRACE(width);
    const Layout layout(width, height);
    const PixelRect picture = layout.picture();
    // Multiplied crosswise to compare whole numbers: a picture of 540 by 960 gives 8640 on both
    // sides. A picture that is off by a single pixel fails.
    EXPECT_EQ(picture.width * 16, picture.height * 9);
    EXPECT_GE(std::min(picture.x, picture.y), 0);
    // The right end of the bar, which stands beside the picture. Picture and bar together must fit
    // into the window.
    const Vec2 barEnd = layout.PixelOfPoint(Layout::kPictureSize + Vec2{Layout::kBarWidth, 0});
    EXPECT_LE(barEnd.x, width + 0.01f);
    EXPECT_LE(barEnd.y, height + 0.01f);
    // A picture of exactly 9 to 16 in whole pixels grows by 9 across and 16 down at a time, so the
    // tighter side must have less than 16 left over.
    EXPECT_LT(std::min(width - barEnd.x, height - barEnd.y), 16) << "it could be larger";

    // Takes fractions of the picture, counted from its top left corner, to the game's screen,
    // whose y runs upwards. A quarter across and down is 0.25 * 1440 = 360 and 0.75 * 2560 = 1920.
    // Points outside, such as (2, -1), are held at the nearest corner.
    const auto at = [&](float across, float down) {
      const Vec2 pixel{picture.x + across * picture.width, picture.y + down * picture.height};
      return glm::round(Layout::ScreenOfPoint(layout.PointOfPixel(pixel)));
    };
    EXPECT_EQ(at(0, 1), Vec2(0, 0));
    EXPECT_EQ(at(0.25f, 0.25f), Vec2(360, 1920));
    EXPECT_EQ(at(2, -1), kScreenSize);
  }
}

// On the wall clock, with room for a busy machine.
// What a frame made aside makes is what the next frame shows, made once, and the same as a frame
// painted straight away; the aside frame shows nothing itself.
TEST(PainterTest, AFrameMadeAsideIsWhatTheNextOneShows) {
  const Layout layout(701, 933);
  // The third drawing is the first one at another place. The two must share one surface, which is
  // checked further down.
  const auto paint = [](Painter& painter) {
    painter.Draw({10, 10}, {40, 40}, R"(<circle cx="20" cy="20" r="18" fill="#FF7E6B"/>)");
    painter.Draw({60, 10}, {40, 20}, R"(<rect width="40" height="20" rx="6" fill="#3B2A40"/>)");
    painter.Draw({110, 10}, {40, 40}, R"(<circle cx="20" cy="20" r="18" fill="#FF7E6B"/>)");
    painter.Write({100, 100}, "+0:00", 17, kInk);
  };
  Painter direct;
  direct.Begin(layout);
  paint(direct);
  direct.Finish();
  // Makes sure that layer 2 exists before it is looked at below.
  ASSERT_GE(direct.layers().size(), 3u);

  Painter early;
  early.BeginAside(layout);
  paint(early);
  early.FinishAside();
  EXPECT_THAT(early.layers(), IsEmpty());
  early.Begin(layout);
  paint(early);
  early.Finish();
  // A copy, because the frame painted at the end replaces the painter's own list and is compared
  // with this one.
  const std::vector<Layer> shown = early.layers();
  ASSERT_EQ(shown.size(), direct.layers().size());
  for (size_t i = 0; i < shown.size(); ++i) {
    const SDL_Surface &made = *shown[i].surface, &expected = *direct.layers()[i].surface;
    EXPECT_EQ(shown[i].place, direct.layers()[i].place);
    // Must hold before the bytes are compared, since the length is worked out from the pitch of
    // one surface and used for both.
    ASSERT_EQ(made.pitch, expected.pitch);
    EXPECT_EQ(0, std::memcmp(made.pixels, expected.pixels, made.pitch * made.h)) << i;
  }
  EXPECT_EQ(shown[0].surface, shown[2].surface);

  early.Begin(layout);
  paint(early);
  early.Finish();
  // The same frame again must give the very same surfaces, so nothing was painted anew.
  EXPECT_EQ(early.layers(), shown);
}

// The device bar is painted only when its look changes, so every change that its paint shows
// must change its look.
TEST(BarLookTest, EveryChangeThatThePaintShowsChangesTheLook) {
  std::vector<DeviceEvent> events;
  Handset handset;
  Fingers fingers(events);
  DeviceBar bar(handset, fingers, events);
  std::optional<Control> hovered;
  LocalTime shown{std::chrono::hours(9)};
  const Layout layout(701, 933);
  Painter painter;
  const auto paint = [&] {
    painter.Begin(layout);
    PaintBar(painter, bar, hovered, shown);
    painter.Finish();
    return painter.layers();
  };
  // Moves the bar before the handset, so that a button held down acts on the phone in the same
  // step.
  const auto step = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      bar.Step();
      handset.Step(events);
    }
  };
  // The changes run in this order on one bar and build on each other: the phone turns because
  // RollRight was pressed just before, and is let go after that. One moved elsewhere may change
  // nothing and fail.
  const std::pair<std::string, std::function<void()>> changes[] = {
      {"a switch", [&] { bar.Press(Control::Torch); }},
      {"a button held", [&] { bar.Press(Control::RollRight); }},
      {"the phone turned", [&] { step(1); }},
      {"let go", [&] { bar.Release(Control::RollRight); }},
      {"a shake", [&] { bar.Press(Control::Shake), bar.Release(Control::Shake), step(2); }},
      {"shaking on", [&] { step(1); }},
      {"the clock moved", [&] { handset.clockOffset += std::chrono::hours(1); }},
      {"a minute gone by", [&] { shown += std::chrono::minutes(1); }},
      {"a tooltip", [&] { hovered = Control::Pin; }},
      {"a pinned finger",
       [&] {
         fingers.TogglePin(), fingers.Press(0, {100, 100});
       }},
  };
  for (const auto& [name, change] : changes) {
    const BarLook look = LookOf(bar, hovered, shown);
    const std::vector<Layer> painted = paint();
    // Painting twice without a change must give equal layers. Otherwise the difference found after
    // the change would prove nothing.
    EXPECT_EQ(paint(), painted) << name;
    change();
    EXPECT_NE(LookOf(bar, hovered, shown), look) << name;
    EXPECT_NE(paint(), painted) << name;
  }
}

TEST(StepClockTest, SixtyStepsASecondCaughtUpAfterAStallButNotAfterAPause) {
  using namespace std::chrono_literals;
  StepClock clock;
  EXPECT_EQ(clock.WaitForSteps(), 1) << "the first is a start";
  int steps = 0;
  const auto end = std::chrono::steady_clock::now() + 500ms;
  while (std::chrono::steady_clock::now() < end) steps += clock.WaitForSteps();
  // Half a second at 60 steps a second is 30.
  EXPECT_NEAR(steps, 30, 2);

  // A slow picture is caught up with, step by step: as many as fell due while it lasted, which a
  // busy machine may make longer than asked.
  const auto stalled = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(100ms);
  // Measures the stall instead of trusting the 100 ms, which would be 6 steps. The margin of 1.5
  // allows for the part of a step already gone when it began.
  const double due =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - stalled).count() * 60;
  EXPECT_NEAR(clock.WaitForSteps(), due, 1.5);
  // A suspended machine is not.
  std::this_thread::sleep_for(700ms);
  // The 700 ms would be 42 steps; so long a gap counts as a pause, and the clock starts afresh
  // with 1.
  EXPECT_EQ(clock.WaitForSteps(), 1);
}

// A patient wait ends when that many steps are due, or sooner, when news comes. It gives as many
// steps as fell due meanwhile, as measured.
TEST(StepClockTest, APatientWaitLastsUntilThatManyStepsAreDueOrNewsComes) {
  using namespace std::chrono_literals;
  using std::chrono::steady_clock;
  StepClock clock;
  clock.WaitForSteps();
  std::vector<steady_clock::duration> asked;
  // Makes a waiting function for the clock that pretends news comes after the given time. It notes
  // how long it was allowed to wait and never sleeps longer than that.
  const auto news = [&](steady_clock::duration wait) {
    return [&, wait](steady_clock::duration longest) {
      asked.push_back(longest);
      std::this_thread::sleep_for(std::min(wait, longest));
    };
  };
  // With a patience of 1 the waiting function is not called. With 6 and no news all 6 steps pass.
  // News after 30 ms, which is 1.8 steps, ends the wait early, with 2 to 5 steps.
  for (const auto& [patience, wait, least, most] :
       {std::tuple(1, 1000ms, 1, 1), std::tuple(6, 1000ms, 6, 6), std::tuple(6, 30ms, 2, 5)}) {
    asked.clear();
    const steady_clock::time_point begun = steady_clock::now();
    const int due = clock.WaitForSteps(patience, news(wait));
    const double measured = std::chrono::duration<double>(steady_clock::now() - begun).count() * 60;
    EXPECT_GE(due, least) << patience;
    // What a busy machine adds shows in the measure.
    EXPECT_LE(due, std::max<double>(most, measured + 1.5)) << patience;
    EXPECT_EQ(asked.size(), patience > 1 ? 1u : 0u) << patience;
    // The function may wait for five of the six steps, about 83 ms, so the last one is left to the
    // clock itself.
    for (steady_clock::duration each : asked)
      EXPECT_LE(each, std::chrono::duration<double>(5.0 / 60) + 1ms);
  }
}

// The desktop device on SDL's invisible display, fed with the events that a real one would send.
class DesktopTest : public testing::Test {
 protected:
  DesktopTest() {
    // The drivers have to be named before the device is made, as SDL reads these variables when it
    // starts. The 1 replaces a value that is already set.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    device.emplace(Folders{});
    // Takes up what the start itself brought, so that a test sees just the events it pushed.
    Step();
  }

  // What the game got, as "down 0", "key 8" or "app 1".
  std::vector<std::string> Step(int steps = 1) {
    // Indexed by the number of the touch's kind, so the names must keep the order of that enum.
    constexpr const char* kTouchNames[] = {"down", "move", "up"};
    std::vector<std::string> seen;
    for (int i = 0; i < steps; ++i) {
      for (const DeviceEvent& event : device->Step()) {
        if (const auto* touch = std::get_if<TouchEvent>(&event)) {
          seen.push_back(fmt::format("{} {}", kTouchNames[int(touch->kind)], touch->finger));
        } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
          seen.push_back(Name(key->key));
        } else if (const auto* news = std::get_if<AppEvent>(&event)) {
          seen.push_back(Name(*news));
        }
      }
    }
    device->Present({});
    return seen;
  }

  static std::string Name(Key key) { return fmt::format("key {}", int(key)); }
  static std::string Name(AppEvent event) { return fmt::format("app {}", int(event)); }

  // SDL copies the event into its queue, so the parameter may go out of scope at once.
  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void Tell(SDL_WindowEventID what) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(what)}});
  }
  static void SetKey(Uint32 type, SDL_Keycode key) {
    Push({.key = {.type = type, .keysym = {.sym = key}}});
  }
  static void Type(SDL_Keycode key) {
    SetKey(SDL_KEYDOWN, key);
    SetKey(SDL_KEYUP, key);
  }
  void SetButton(Uint32 type, Vec2 point) {
    // Scales a point of the picture to window pixels but adds no offset, so it counts on the
    // picture starting at the window's top left corner.
    const glm::ivec2 pixel = point * (device->viewport().height / Layout::kPictureSize.y);
    Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = pixel.x, .y = pixel.y}});
  }
  void Click(Vec2 point) {
    SetButton(SDL_MOUSEBUTTONDOWN, point);
    SetButton(SDL_MOUSEBUTTONUP, point);
  }

  // Optional so that it can be made in the constructor's body, after the variables are set.
  std::optional<DesktopDevice> device;
};

TEST_F(DesktopTest, APinnedFingerStaysDownWhileTheMouseIsASecond) {
  // Ctrl comes while the button is down, so finger 0 is pinned and the release does not lift it.
  // The next click is then finger 1, and the other Ctrl lets finger 0 go.
  SetButton(SDL_MOUSEBUTTONDOWN, {100, 100});
  Type(SDLK_LCTRL);
  SetButton(SDL_MOUSEBUTTONUP, {100, 100});
  Click({300, 300});
  EXPECT_THAT(Step(), ElementsAre("down 0", "down 1", "up 1"));
  Type(SDLK_RCTRL);
  EXPECT_THAT(Step(), ElementsAre("up 0"));

  // On the bar the pin can be set first: the next finger to come down stays down after the click.
  // Standing the phone upright lifts it.
  Click(CentreOf(Control::Pin));
  Click({100, 100});
  EXPECT_THAT(Step(), ElementsAre("down 0"));
  device->StandUpright();
  EXPECT_THAT(Step(), ElementsAre("up 0"));
}

TEST_F(DesktopTest, ATurnGoesOnWhileHeldAndRestsOnANotch) {
  Click(CentreOf(Control::RollRight));
  // The click falls on the bar, so the game gets no touch from it. The turn runs on after the
  // release and ends at 15 degrees.
  EXPECT_THAT(Step(30), IsEmpty());
  EXPECT_EQ(device->handset().attitude().roll, 15);

  SetKey(SDL_KEYDOWN, SDLK_F2);
  Step(62);
  SetKey(SDL_KEYUP, SDLK_F2);
  Step(30);
  // Compared without tolerance: the phone must come to rest exactly upside down, not just near it.
  EXPECT_EQ(device->motion().gravity, Vec3(0, 1, 0));
}

TEST_F(DesktopTest, LosingFocusLetsEverythingGoAndMinimisingPausesOnce) {
  device->microphone().Start();
  SetButton(SDL_MOUSEBUTTONDOWN, {100, 100});
  SetKey(SDL_KEYDOWN, SDLK_F6);
  Type(SDLK_PAGEUP);
  EXPECT_THAT(Step(), ElementsAre("down 0", Name(Key::VolumeUp)));
  EXPECT_EQ(device->microphone().Level(), 0.5f);

  // Neither the mouse button nor F6 is released, so the lifted finger and the silent microphone
  // come from the lost focus. Shown and restored both tell of a return, yet the game must hear of
  // one.
  for (auto what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN,
                    SDL_WINDOWEVENT_RESTORED}) {
    Tell(what);
  }
  EXPECT_THAT(Step(), ElementsAre("up 0", Name(AppEvent::FocusLost), Name(AppEvent::Paused),
                                  Name(AppEvent::Resumed)));
  EXPECT_EQ(device->microphone().Level(), 0);
}

// The loop may sleep for many steps only while nothing on the device moves by itself.
TEST_F(DesktopTest, ALongWaitIsCutToAStepWhileTheDeviceMovesByItself) {
  constexpr int kPatience = 8;
  RewardedAd ad(device->ads(), "unit", [](const AdEvent&) {});
  device->WaitForSteps(1);  // The clock's start.
  EXPECT_GE(device->WaitForSteps(kPatience), kPatience) << "nothing moves";
  const std::vector<std::pair<std::string, std::function<void()>>> movers = {
      {"a turn that runs on", [&] { Click(CentreOf(Control::RollRight)); }},
      {"a shake", [&] { Click(CentreOf(Control::Shake)); }},
      {"a jolt", [&] { device->Vibrate(); }},
      {"the ad card", [&] { ad.Load(), Step(), ad.Show(); }},
      {"a pinch",
       [&] {
         device->Pinch({270, 480}, 1, false);
       }},
  };
  for (const auto& [name, start] : movers) {
    start();
    // Twice, since the first may end early for news that the start itself gave.
    for (int wait = 0; wait < 2; ++wait) {
      Step();
      EXPECT_LT(device->WaitForSteps(kPatience), kPatience) << name << ", wait " << wait;
    }
    Type(SDLK_ESCAPE);  // Closes the ad card.
    // Runs for the length of a whole ad, by when each of these movements must have ended and long
    // waits are possible again.
    Step(AdCard::kSteps);
    EXPECT_GE(device->WaitForSteps(kPatience), kPatience) << name << ", over";
  }
}

TEST_F(DesktopTest, TheAdCardSwallowsInputAndPaysOnlyIfWatchedToTheEnd) {
  using enum AdEvent::Kind;
  std::vector<AdEvent::Kind> heard;
  RewardedAd ad(device->ads(), "unit", [&](const AdEvent& event) { heard.push_back(event.kind); });
  // The events heard while loading are cleared, so the lists below begin with the opening.
  const auto show = [&] {
    ad.Load();
    Step();
    heard.clear();
    ad.Show();
  };

  show();
  Click({270, 480});
  Type(SDLK_RETURN);
  // One step before the end the ad has not yet paid. The next step brings the reward and then the
  // closing, in that order. The click and the key never reach the game.
  EXPECT_THAT(Step(AdCard::kSteps - 1), IsEmpty());
  EXPECT_THAT(heard, ElementsAre(Opened));
  Step();
  EXPECT_THAT(heard, ElementsAre(Opened, Rewarded, Closed));

  show();
  Click({470, 232});
  // This click closes the card early. Stepping on for the ad's full length shows that no reward
  // follows later.
  EXPECT_THAT(Step(AdCard::kSteps), IsEmpty());
  EXPECT_THAT(heard, ElementsAre(Opened, Closed));

  show();
  Type(SDLK_ESCAPE);
  // Escape closes the card too and is used up by it, so the game does not also take it as a key.
  EXPECT_THAT(Step(), IsEmpty());
  EXPECT_THAT(heard, ElementsAre(Opened, Closed));
}

}  // namespace
}  // namespace ww
