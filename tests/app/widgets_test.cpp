/*
 * Spawns widgets from small templates and checks where they stand after input or after a set time.
 * The carousel tests share one layout and read its state in two ways, from the position of the
 * strip and from the row of dots. The others cover a switch, objects that follow a text, bars that
 * avoid a notch, and touches on a partly transparent picture.
 */
#include "app/widgets/auto_snap_scroll_rect.h"
#include "app/widgets/toggle_slider.h"
#include "base/utility.h"
#include "engine/input/pick.h"
#include "engine/ui/label.h"
#include "tests/support/game_fixture.h"

namespace ww {
namespace {

class WidgetsTest : public GameFixture {
 protected:
  // Three pages, which rest for 1 s and move in 0.5 s.
  void SpawnCarousel(bool isEndless) {
    // Only {0} is filled in; the template's other braces pass through as they are. The strip hangs
    // from its left edge and a page is 1000 wide, so page i is in view when Pages is at -1000 * i.
    Spawn(Format(R"(
at: [720, 1280]
size: [1000, 600]
components:
  - ScrollView: {content: Pages, axes: x}
  - AutoSnapScrollRect:
      {scrollRect: self, scrolltime: 1, isInfinityScroll: {0}, dot: Dot, dotsParent: Dots,
       dotSprites: [Sprites/Ui/Tick, Sprites/Ui/Cross]}
children:
  - name: Pages
    size: [3000, 600]
    pivot: left
    anchor: left
    children: [{for: {i: 3}, name: Page$i, size: [1000, 600], at: [$(500 + i * 1000), 0]}]
  - {name: Dots, children: [{name: Dot, image: Sprites/Ui/Tick}]})",
                 isEndless ? "true" : "false"));
  }

  // Returns a reference, so a test can also move the object through it.
  static Vec2& At(std::string_view name) { return Find(name)->transform().anchoredPosition; }

  // One character per dot, with a star for the current page: ".*." means the second of three.
  static std::string Dots() {
    std::string dots;
    for (const auto& dot : Find("Dots")->GetComponentsInChildren<Image>()) {
      dots += dot->sprite.name() == "Tick" ? '*' : '.';
    }
    return dots;
  }
};

TEST_F(WidgetsTest, ACarouselTurnsItsPagesAndRollsBack) {
  SpawnCarousel(false);
  for (const auto& [x, dots] : {std::pair(-1000, ".*."), {-2000, "..*"}, {0, "*.."}}) {
    // One second of rest and half a second of movement leave 0.1 s to spare. The spare time adds
    // up to 0.3 s over three rounds, still within the rest.
    RunFor(1.6f);
    EXPECT_EQ(At("Pages").x, x);
    EXPECT_EQ(Dots(), dots);
  }
}

TEST_F(WidgetsTest, AnEndlessCarouselBringsTheFirstPageInFromTheRight) {
  SpawnCarousel(true);
  RunFor(4.22f);
  // The third move starts at 4 s, so 4.22 s is near its middle. The first page is coming from 1720
  // to 720, and halfway is 1220.
  EXPECT_NEAR(CentreOf(Find("Page0")).x, 1220, 150);
  RunFor(0.5f);
  EXPECT_EQ(CentreOf(Find("Page0")).x, 720);
  // Once the move is over the strip is back at its start, although the page came in from the
  // right.
  EXPECT_EQ(At("Pages").x, 0);
  EXPECT_EQ(Dots(), "*..");
}

TEST_F(WidgetsTest, ACarouselSnapsToTheNearestPageThatExists) {
  SpawnCarousel(false);
  Step();
  // The drag covers 700, more than half a page, so the nearest stop is -1000. The dots change on
  // release, before the strip has arrived.
  Drag({1200, 1280}, {500, 1280});
  EXPECT_EQ(Dots(), ".*.");
  RunFor(0.5f);
  EXPECT_EQ(At("Pages").x, -1000);

  Press({720, 1280});
  // The nearest multiple would be -3000, a fourth page that does not exist, so the strip must
  // return to -2000.
  At("Pages").x = -2900;
  Release();
  RunFor(0.5f);
  EXPECT_EQ(At("Pages").x, -2000);
  EXPECT_EQ(Dots(), "..*");
}

TEST_F(WidgetsTest, ASliderSwitchGlidesToItsNewStateUnlessItIsLocked) {
  const auto slider = Spawn(R"(
at: [720, 1280]
size: 200
components: [ToggleSlider: {targetGraphic: self}]
parameters: {_Value: float}
clip: {drivenBy: _Value, 0: {Knob.x: 0}, 1: {Knob.x: 100, ease: linear}}
children: [{name: Knob}])")
                          ->GetComponent<ToggleSlider>();
  int changes = 0;
  slider->onValueChanged.Listen(*slider, [&](const Argument&) { ++changes; });
  Tap(&slider->object());
  // Right after the tap the knob is between its ends, which shows a glide and not a jump.
  EXPECT_THAT(At("Knob").x, testing::AllOf(testing::Gt(0), testing::Lt(100)));
  // The switch is already on, so this reports nothing. The tap on the locked switch adds nothing
  // either, and the count stays at 1.
  slider->ChangeValue(true);
  slider->interactable = false;
  Tap(&slider->object());
  RunFor(0.3f);
  EXPECT_EQ(At("Knob").x, 100);
  EXPECT_EQ(changes, 1);
}

TEST_F(WidgetsTest, FollowersKeepUpWithTheirText) {
  Spawn(R"(
children:
  - {name: Words, text: 고, at: [500, 0], size: [300, 100],
     components: [ComingPopTalkItemSizer: {wordBox: Box, bodyObj: Body}]}
  - {name: Box}
  - {name: Body}
  - {name: ByWidth,
     components: [TextCountOffseter: {targetTMP: Words, isUseContentSizeFilter: true, sizeGap: 7}]}
  - {name: ByLength, components: [TextCountOffseter:
      {targetTMP: Words, baseGap: 10, charGap: 20, defulatCount: 2, maxCount: 5}]})");
  Step();
  // 500 + 10 + 20 * (1 - 2) = 490. The Korean letter counts as one character, though it takes
  // three bytes.
  EXPECT_EQ(At("ByLength").x, 490);
  // 500 - 300 + 7 = 207, from the text's position, its width and sizeGap.
  EXPECT_EQ(At("ByWidth").x, 207);
  EXPECT_EQ(Find("Body")->transform().size().y, 320);

  Find("Words")->GetComponent<Label>()->text = "123456789";
  Find("Words")->transform().SetSize({300, 400});
  Step();
  // Nine characters are seven more than the default count, and maxCount limits the surplus to 5:
  // 500 + 10 + 20 * 5 = 610.
  EXPECT_EQ(At("ByLength").x, 610);
  EXPECT_EQ(Find("Box")->transform().size().y, 460);
}

TEST_F(WidgetsTest, BarsMoveClearOfTheNotchOnce) {
  Global.isNochyTest = true;
  // The sizes are worked out from the flag, so the flag has to be set first and both must come
  // before the spawn.
  Utility::InitStrechSizes();
  Spawn(R"(
children:
  - {name: Top, components: [iOSNochySetter: {isTop: true}]}
  - {name: Bottom, components: [iOSNochySetter: {isDelay: true}]}
  - {name: Title, at: [0, 500], components: [iOSNochySetter: {isTitle: true}]})");
  // Three steps give the delayed bar time to move, and would also show a bar that moved again on
  // each frame. The title goes from 500 to 500 - 150 = 350.
  Step(3);
  EXPECT_EQ(At("Top").y, -150);
  EXPECT_EQ(At("Bottom").y, 80);
  EXPECT_EQ(At("Title").y, 350);
}

TEST_F(WidgetsTest, TouchesPassThroughTheTransparentPartsOfAPicture) {
  const auto hat = Spawn(R"(
{image: Sprites/Cast/Hat/police, at: [720, 1280], hits: true,
 components: [UI_ImageSubSetter: {alphaHitTestMinimumThreshold: 0.5}]})");
  Step();
  // The two points lie 100 to either side of the picture's centre, one on an opaque part and one
  // on a transparent part.
  EXPECT_EQ(PickFront({720, 1180}), hat);
  EXPECT_NE(PickFront({720, 1380}), hat);
}

}  // namespace
}  // namespace ww
