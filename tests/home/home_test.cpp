/*
 * Runs the home scene as a player would and checks its buttons, photo mode, toasts, grandmas, cats
 * and zoom. Tests set up the save, call Enter, and then act through taps, direct calls or several
 * fingers, letting frames pass before they look at the result. Cats and map pieces hold their
 * pictures only near the visible part of the map, so a test about a cat first moves the map with
 * Centre. Pinch enters the scene in its own set-up and keeps fingers down between its helpers, so
 * that a pinch can be examined while it lasts.
 */
#include "app/popups/floating_texts.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "data/save/save_file.h"
#include "data/sql/database.h"
#include "engine/animation/animator.h"
#include "engine/templates/scenes.h"
#include "engine/ui/graphic.h"
#include "home/cats/home_cat.h"
#include "home/home_scene_manager.h"
#include "home/zoom/pinch.h"
#include "tests/home/home_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;

class Home : public HomeFixture {
 protected:
  explicit Home(const BuildFlags& flags = BuildFlags::Full()) : HomeFixture(flags) {}

  // Cats that are not owned are found as well, since the scene holds an object for them too. An
  // unknown id is not handled here.
  Ref<HomeCatSetter> Cat(std::string_view id) const {
    return Utility::FindGameObject(*home->catRoot, id)->GetComponent<HomeCatSetter>();
  }
  // Both parts must be on, as a cat is drawn by its own image together with a separate figure.
  static bool Shows(const HomeCatSetter& cat) {
    return cat.GetComponent<Image>()->IsEnabled() && cat.figure->IsActive();
  }

  // The effects played since the last call, by clip name.
  std::vector<std::string> TakeEffects() {
    std::vector<std::string> names;
    // Looping sounds, such as music, are left out of the result but are cleared with the rest, so
    // a second call reports just what was played in between. The name has no folder or extension,
    // as in "2. touch".
    for (const auto& sound : device.speaker().sounds) {
      if (!sound.isLooping) names.push_back(sound.file.stem());
    }
    device.speaker().sounds.clear();
    return names;
  }

  // Brings the cat into the middle of the screen by moving the map.
  void Centre(const HomeCatSetter& cat) {
    const Ref<Object> map = home->mapList->GetComponent<ScrollView>()->content;
    // Moves the map by the gap between the cat and the middle of a 1440 by 2560 screen: a cat at
    // (1000, 900) shifts it by (-280, 380). The frames after it let the cat notice that it is in
    // view and start its picture.
    map->transform().anchoredPosition += Vec2(720, 1280) - cat.transform().position();
    Step(2);
  }
};

TEST_F(Home, CountsTheOwnedCatsAndShowsTheDecorationButtonsOnlyWithTheNewHome) {
  for (const char* id : {"Cheese", "Socks", "Leo"}) box().SetNewCats_Home(id);
  Enter();
  EXPECT_EQ(home->catCountState->text, "<size=57>3<size=45> / <size=57>36");
  EXPECT_TRUE(home->exterior->IsActive());
  EXPECT_TRUE(home->homeShop->IsActive());
  // Fully zoomed out the house is as tall as the screen, so only across is there room to move.
  EXPECT_EQ(home->mapList->GetComponent<ScrollView>()->normalizedPosition(), Vec2(0.5f, 0));

  // The same save is entered again with one flag changed, so the missing buttons can come from
  // nothing else.
  BuildFlags flags = BuildFlags::Full();
  flags.isNewHome = false;
  Restart(flags);
  Enter();
  EXPECT_FALSE(home->exterior->IsActive());
  EXPECT_FALSE(home->homeShop->IsActive());
}

TEST_F(Home, PhotoModeHidesTheButtonsUntilItsFrameEndsOrItIsLeft) {
  Enter();
  // The first three are the ordinary buttons and the last three belong to photo mode, so a proper
  // switch flips all six together.
  const auto plain = [&] {
    return std::vector<bool>{home->exit->IsActive(),       home->catCount->IsActive(),
                             home->photoClose->IsActive(), home->photoOpen->IsActive(),
                             home->photoFrame->IsActive(), home->IsAlbumMode()};
  };
  TakeEffects();
  // Despite its name, photoClose is the button that starts photo mode, and photoOpen is the one
  // that leaves it.
  Tap(home->photoClose);
  Step();
  EXPECT_THAT(plain(), ElementsAre(false, false, false, true, true, true));
  Tap(home->photoOpen);
  Step();
  EXPECT_THAT(plain(), ElementsAre(true, true, true, false, false, false));
  EXPECT_THAT(TakeEffects(), ElementsAre("2. touch", "2. touch"));

  // The frame's end leaves as the button does, sound and all.
  Tap(home->photoClose);
  // The frame is still running after 7 s and over by 8.5 s. No button is tapped at its end, so the
  // second touch sound must come from the frame itself.
  RunFor(7);
  EXPECT_TRUE(home->IsAlbumMode());
  RunFor(1.5f);
  EXPECT_THAT(plain(), ElementsAre(true, true, true, false, false, false));
  EXPECT_THAT(TakeEffects(), ElementsAre("2. touch", "2. touch"));
}

TEST_F(Home, OneToastAtATimeTakesTheNewTextAndTheExitBlocksTheScreen) {
  Enter();
  home->OpenZoomMaxToast();
  RunFor(1);
  // The first toast is still up after one second. It must be reused with the new text, or two
  // would overlap at the same place.
  home->OpenZoomMinToast();
  RunFor(1);
  const auto toasts = home->popupParent->GetComponentsInChildren<ToastPopSetter>();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->comment->text, UiText("ZoomMin"));
  EXPECT_EQ(toasts[0]->transform().anchoredPosition, Vec2(0, -500));
  // This is 2.5 s after the second call, by which time the reused toast has gone.
  RunFor(1.5f);
  EXPECT_TRUE(home->popupParent->GetComponentsInChildren<ToastPopSetter>().empty());

  Tap(home->exit);
  // The block has to be in place at once, before the scene changes, so that further taps cannot
  // act on a home that is closing.
  EXPECT_TRUE(home->IsScreenBlocked());
  RunFor(3);
  EXPECT_EQ(Service<Scenes>().current(), "MainScene");
  EXPECT_FALSE(HomeManager());
}

// Which grandma shows, by her place in the list, or -1 for none; -2 while one fades.
int ShownGrandma(const HomeSceneManager& home) {
  int shown = -1;
  for (int i = 0; i < static_cast<int>(home.grandmas.size()); ++i) {
    const float alpha = home.grandmas[i]->GetComponent<CanvasGroup>()->alpha;
    // A fade wins over everything else, so callers skip that moment rather than judge a
    // half-finished change.
    if (alpha > 0 && alpha < 1) return -2;
    // A second fully visible grandma turns the result into -3, and it stays so for any further
    // one.
    if (alpha == 1) shown = shown == -1 ? i : -3;
  }
  return shown;
}

TEST_F(Home, GrandmasComeAndGoOneAtATimeFromNoneAtFirst) {
  Enter();
  ASSERT_EQ(home->grandmas.size(), 3u);
  EXPECT_EQ(ShownGrandma(*home), -1);
  std::vector<int> states = {-1};
  // With at most 14 s between passes, 140 s hold about ten of them. With the starting state that
  // leaves one to spare for a change still fading at the end.
  for (int second = 0; second < 140; ++second) {
    RunFor(1);
    const int shown = ShownGrandma(*home);
    ASSERT_NE(shown, -3) << "two at once";
    // Fades and repeats are dropped, so the list grows by one for each change that was seen.
    if (shown != -2 && shown != states.back()) states.push_back(shown);
  }
  // A pass comes every 6 to 14 s, and each changes what shows.
  EXPECT_GE(states.size(), 10u);
}

TEST_F(Home, OwnedCatsIdleAndMeowWhileOthersShowAsleepOnlyInPhotoMode) {
  box().SetNewCats_Home("Cheese");
  Enter();
  const Ref<HomeCatSetter> cheese = Cat("Cheese"), socks = Cat("Socks");
  // Without this Cheese could lie outside the band and be hidden for that reason alone.
  Centre(*cheese);
  const std::optional<CatIdleData> idle = DBManager::Instance().GetCatIdleData("Cheese", "1");
  EXPECT_EQ(cheese->aniState(), "Action");
  EXPECT_TRUE(Shows(*cheese));
  EXPECT_EQ(cheese->transform().anchoredPosition, Vec2(idle->PosX, idle->PosY));
  EXPECT_TRUE(cheese->GetComponent<Animator>()->IsPlaying("Action"));
  EXPECT_EQ(socks->aniState(), "Start");
  EXPECT_FALSE(Shows(*socks));

  TakeEffects();
  // Both cats are clicked but one sound is expected, so the sleeping one must stay silent.
  cheese->ClickedCat();
  socks->ClickedCat();
  const std::vector<std::string> meows = TakeEffects();
  ASSERT_EQ(meows.size(), 1u);
  EXPECT_THAT(meows[0], testing::StartsWith("14. "));

  // The meow shows as well: the cat hops, tapped again in the air it hops no higher, and it lands
  // where it stood; the sleeping cat stays put.
  const Vec2 rest(idle->PosX, idle->PosY), asleep = socks->transform().anchoredPosition;
  float highest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    // The second tap comes on the sixth frame, in mid-air. If a hop started from the current
    // height, the peak would pass the 40 allowed below.
    if (frame == 5) cheese->ClickedCat();
    highest = std::max(highest, cheese->transform().anchoredPosition.y - rest.y);
    EXPECT_EQ(cheese->transform().anchoredPosition.x, rest.x);
  }
  EXPECT_GT(highest, 20);
  EXPECT_LE(highest, 40);
  // Thirty frames are enough for the hop to end, and the cat must be exactly at rest again, or
  // repeated taps would make it drift.
  EXPECT_EQ(cheese->transform().anchoredPosition, rest);
  EXPECT_EQ(socks->transform().anchoredPosition, asleep);

  // This starts photo mode. Socks, who is not owned, now appears, while Cheese keeps the action it
  // was playing.
  home->ClickedPhotoClose();
  Step();
  EXPECT_EQ(socks->aniState(), "None");
  EXPECT_TRUE(Shows(*socks));
  EXPECT_EQ(cheese->aniState(), "Action");
}

TEST_F(Home, ACatTakesTheStateAndPlaceOfItsOnlyLearnedActionOrStaysHiddenWithout) {
  // Bruno knows only his fourth action, from his third slot; Leo knows none; Toast's only slot
  // names an action that the game does not have.
  for (const char* sql :
       {"UPDATE NewCats SET Home = 1 WHERE CatID IN ('Bruno', 'Leo', 'Toast', 'Cheese')",
        "UPDATE NewCats SET Color1 = 0, Idle3 = 4, Color3 = 2 WHERE CatID = 'Bruno'",
        "UPDATE NewCats SET Color1 = 0 WHERE CatID = 'Leo'",
        "UPDATE NewCats SET Color1 = 0, Idle2 = 9, Color2 = 1 WHERE CatID = 'Toast'"}) {
    EditSave(sql);
  }
  Enter();
  const std::optional<CatIdleData> fourth = DBManager::Instance().GetCatIdleData("Bruno", "4");
  const Ref<HomeCatSetter> bruno = Cat("Bruno");
  Centre(*bruno);
  EXPECT_EQ(bruno->idleCode(), "Action4");
  EXPECT_EQ(bruno->transform().anchoredPosition, Vec2(fourth->PosX, fourth->PosY));
  // Place and size both come from the action's data row, so a cat changes its rectangle along with
  // its pose.
  EXPECT_EQ(bruno->transform().size(), Vec2(fourth->Width, fourth->Height));
  for (const char* id : {"Leo", "Toast"}) {
    // Each cat is brought into view first, since one outside the band would be hidden whatever it
    // had learned.
    Centre(*Cat(id));
    EXPECT_FALSE(Shows(*Cat(id))) << id;
    EXPECT_FALSE(Cat(id)->GetCatIdleData()) << id;
  }
  // The counter-check: a cat with its usual first slot does show after the same move.
  Centre(*Cat("Cheese"));
  EXPECT_TRUE(Shows(*Cat("Cheese")));
}

TEST_F(Home, ACatOutsideTheBandLetsGoOfItsPictureAndStartsAgainOnItsWayBack) {
  box().SetNewCats_Home("Cheese");
  Enter();
  const Ref<HomeCatSetter> cheese = Cat("Cheese");
  Centre(*cheese);
  RunFor(1);
  const Ref<Animator> animator = cheese->GetComponent<Animator>();
  // Makes sure the animation has moved on, so that the low value at the end can only mean a
  // restart.
  EXPECT_GT(animator->CurrentState().normalizedTime, 0.1f);

  const Ref<Object> map = home->mapList->GetComponent<ScrollView>()->content;
  // Far enough to take the cat out of the band within one frame. The state is emptied and the
  // animator disabled, not just hidden.
  map->transform().anchoredPosition.y += 4000;
  Step();
  EXPECT_FALSE(Shows(*cheese));
  EXPECT_EQ(cheese->aniState(), "");
  EXPECT_FALSE(animator->IsEnabled());
  Centre(*cheese);
  EXPECT_TRUE(Shows(*cheese));
  // Centre runs two frames, so a fresh start is still close to zero.
  EXPECT_LT(animator->CurrentState().normalizedTime, 0.1f);
}

TEST(TallScreenMinZoom, OnlyScreensTwiceAsTallAsWideLowerTheLimit) {
  // 2340 / 1080 is above 2, so the limit is scaled by how much taller this screen is than 1440 by
  // 2560: 0.5 * 2.1667 / 1.7778 = 0.609375. The other two screens have a ratio of about 1.78 and
  // keep 0.5.
  EXPECT_FLOAT_EQ(TallScreenMinZoom(0.5f, {1080, 2340}), 0.609375f);
  EXPECT_FLOAT_EQ(TallScreenMinZoom(0.5f, {1080, 1920}), 0.5f);
  EXPECT_FLOAT_EQ(TallScreenMinZoom(0.5f, {1440, 2560}), 0.5f);
}

class Pinch : public Home {
 protected:
  // Runs before each test of this class, so their bodies do not call Enter themselves.
  void SetUp() override {
    Enter();
    map = home->mapList->GetComponent<PinchableScrollRect>();
    TakeEffects();
  }

  float Scale() const { return map->content->transform().scale.x; }
  int Toasts(std::string_view id) const {
    int count = 0;
    for (const auto& toast : home->popupParent->GetComponentsInChildren<ToastPopSetter>()) {
      // Adds one for each toast whose text matches, so the result counts toasts and does not just
      // say that one exists.
      count += toast->comment->text == UiText(id);
    }
    return count;
  }

  // Two fingers from `from` apart to `to` apart about the middle, in steps.
  void Spread(float from, float to, int steps = 30) {
    // Finger 0 goes left and finger 1 right by equal amounts, which keeps the middle still. From
    // 300 to 1200 in 60 steps, each moves 7.5 at a time. The fingers stay down afterwards, so
    // every call needs a Lift.
    const Vec2 middle(720, 1280);
    Press(middle - Vec2(from / 2, 0), 0);
    Press(middle + Vec2(from / 2, 0), 1);
    for (int i = 1; i <= steps; ++i) {
      const float apart = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
      MoveTo(middle - Vec2(apart / 2, 0), 0);
      MoveTo(middle + Vec2(apart / 2, 0), 1);
    }
  }
  void Lift() {
    Release(1);
    Release(0);
  }

  Ref<PinchableScrollRect> map;
};

TEST_F(Pinch, SpreadingStopsAtTheUpperLimitWithOneToastAndNeverPans) {
  EXPECT_EQ(Scale(), 0.5f);
  const Vec2 before = map->content->transform().anchoredPosition;
  // Spreads much further than the limit needs. Many frames ask for more than 0.8, yet the toast
  // must appear once.
  Spread(300, 1200, 60);
  EXPECT_TRUE(map->IsPinching());
  EXPECT_EQ(Scale(), 0.8f);
  EXPECT_EQ(Toasts("ZoomMax"), 1);
  EXPECT_NEAR(glm::distance(map->content->transform().anchoredPosition, before), 0, 40)
      << "only the first frame, before the pinch is known, may pan";
  Lift();
  EXPECT_FALSE(map->IsPinching());

  // A new pinch starts from the scale it finds, and closing it goes down to the lower limit.
  RunFor(2);
  Spread(1200, 100, 60);
  EXPECT_EQ(Scale(), 0.5f);
  EXPECT_EQ(Toasts("ZoomMin"), 1);
  Lift();
}

TEST_F(Pinch, FingersThatLandOnOnePointLeaveAValidScale) {
  // The starting distance is zero, so a scale taken as a ratio to it would be infinite or not a
  // number. The bounds below then check that the result is usable too.
  Spread(0, 400, 20);
  EXPECT_TRUE(std::isfinite(Scale()));
  EXPECT_GE(Scale(), 0.5f);
  EXPECT_LE(Scale(), 0.8f);
  Lift();
}

TEST_F(Home, ZoomHelpersFollowTheScaleAndTheBand) {
  Enter();
  const Ref<Object> map = home->mapList->GetComponent<ScrollView>()->content;
  const Ref<Object> marker = Spawn("{components: [HomeZoomLimitSetter: {basePos: [100, -40]}]}",
                                   &*home->markerTL->parent());
  marker->GetComponent<HomeZoomLimitSetter>()->content = map;
  Step();
  // The base position is multiplied by the scale on entry: (100, -40) * 0.5 = (50, -20).
  EXPECT_EQ(marker->transform().anchoredPosition, Vec2(50, -20));

  const Ref<Image> piece = Utility::FindGameObject(*map, "BgKitchen")->GetComponent<Image>();
  ASSERT_TRUE(piece->sprite);
  // Carries the kitchen far outside the band, where it must give up its sprite; moving back the
  // same distance must load it again.
  map->transform().anchoredPosition.x += 5000;
  Step();
  EXPECT_FALSE(piece->sprite);
  EXPECT_FALSE(piece->IsEnabled());
  map->transform().anchoredPosition.x -= 5000;
  Step();
  EXPECT_TRUE(piece->sprite);
  EXPECT_TRUE(piece->IsEnabled());
}

// The single-target scaler goes the other way: fingers spread make it smaller, down to its limit.
TEST_F(Home, TheTargetScalerShrinksAsTheFingersSpreadAndStopsAtItsLimit) {
  Enter();
  const Ref<Object> target = Spawn(
      "{size: 400, area: true, components: [HomeZoomAction: {zoomTarget: self, "
      "minZoomRate: 0.8, maxZoomRate: 1.5}]}",
      &*home->popupParent);
  Step();
  Press({700, 1280}, 0);
  Press({740, 1280}, 1);
  // Each finger moves 4 a step, so their distance grows from 40 to 360.
  for (int i = 1; i <= 40; ++i) {
    MoveTo({700 - 4.0f * i, 1280}, 0);
    MoveTo({740 + 4.0f * i, 1280}, 1);
  }
  const float spread = target->transform().scale.x;
  EXPECT_LT(spread, 0.99f);
  // The left finger only trembles by 2 while the fingers stay wide apart. These moves keep the
  // scaler working until it settles at minZoomRate.
  for (int i = 0; i < 400; ++i) MoveTo({540 + (i % 2) * 2.0f, 1280}, 0);
  EXPECT_NEAR(target->transform().scale.x, 0.8f, 0.01f);
  Release(1);
  Release(0);
}

}  // namespace
}  // namespace ww
