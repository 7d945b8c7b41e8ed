// The shooting gallery on a small stage of its own: each target is a square, and the gallery is
// played by presses and releases as a finger gives them.
#include "minigames/action/shooting/gallery.h"

#include <gmock/gmock.h>

#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "tests/stage/stage_fixture.h"

namespace ww {
namespace {

// The play area runs from (320, 680) to (1120, 1880); the layer's pivot is in the screen's middle.
constexpr char kGallery[] = R"(
  - name: Screen
    anchor: centre
    size: [1440, 2560]
    children:
      - {name: Board, box: cream, size: [1000, 1300]}
      - {name: Can, box: green, size: 200, at: [200, 300], components: [DollShootingGameItem: {point: 50}],
         clips: {Hit: {0.5: {call: EndAni}}}}
      - {name: Doll, box: coral, size: 200, at: [200, 300], components: [DollShootingGameItem],
         clips: {Down: {0.5: {call: EndAni}}}}
      - {name: Bear, box: gold, size: 200, at: [-200, 300], components: [DollShootingGameItem],
         clips: {Down: {0.5: {call: EndAni}}}}
      - name: Heavy
        at: [0, -150]
        children:
          - name: Doll
            box: ink
            size: 300
            components: [DollShootingGameItem: {isExtraTarget: true}]
            clips:
              Hit_ExtraLeft1: {0.1: {call: EndAni}}
              Hit_ExtraLeft2: {0.1: {call: EndAni}}
              Hit_ExtraLeft3: {0.1: {call: EndAni}}
              Hit_ExtraRight1: {0.1: {call: EndAni}}
              Hit_ExtraRight2: {0.1: {call: EndAni}}
              Hit_ExtraRight3: {0.1: {call: EndAni}}
      - {name: Duck, box: plum, size: 200, at: [-200, -450], components: [DollShootingGameItem: {point: 100}],
         clips: {Hit: {0.1: {call: EndAni}}}}
  - {name: TopLeft, at: [320, 1880]}
  - {name: BottomRight, at: [1120, 680]}
  - {name: Miss, oval: ink, size: 30, active: false}
  - {name: Pow, oval: gold, size: 30, active: false}
  - {name: AngryManAnim, box: coral, size: 100, at: [100, 2000], active: false}
  - name: Play
    area: true
    anchor: centre
    size: [1440, 2560]
    components:
      - DollShootingGame:
          topLeft: TopLeft
          bottomRight: BottomRight
          prefMissBullet: Miss
          prefHitBullet: Pow
          angrymanAnim: AngryManAnim
          score: Score
          screen: Screen
          scope: Scope
          sight: Sight
          shooter: Gun
          scoreBoard: Board
          bullets: [Bullet0, Bullet1, Bullet2, Bullet3, Bullet4]
          scopeScreenRate: 0.6
          zoomRate: 2
          sightOffset: $wobble
          sightOffsetMax: 100
          sightLoopFrame: 10
          reloadList: $spares
  - {name: Scope, children: [{name: Sight, oval: coral/50, size: 60}]}
  - {name: Gun, box: ink, size: [60, 300], at: [720, 300], pivot: bottom,
     clips: {Shot: {0.1: {scale: 1}}, End: {0.1: {scale: 1}, length: 2}}}
  - {name: Bullet$i, for: {i: 5}, box: gold, size: 40, at: [$(80 + 60 * i), 100]}
  - {name: Score, text: "0", size: [300, 100], at: [1200, 100]}
  - {name: Magazine, box: cream, size: [320, 120], at: [200, 100], components: [BoxCollider2D]}
)";

// A spare bullet on the counter, after its name and its x.
constexpr char kSpare[] = R"(
    box: gold
    size: 60
    components: [BoxCollider2D: {isTrigger: true}, Rigidbody2D, CustomReloadBullet: {game: Play}]
)";

// Swaps the contents of an entered stage for the small gallery above and drives it by finger.
// Build comes first in every test, since At, Gun and the rest look things up under the stage it
// spawns; a second Build in one test hides the earlier gallery and points the helpers at the new
// one.
class Gallery : public StageFixture {
 protected:
  // The game's id chooses both the variant and the rows.
  void Build(int gameId, int spares = 0, float wobble = 0) {
    // A stage is entered first so that the game and its content exist; its own children are then
    // hidden, leaving just the spawned gallery on show.
    Enter(kItemGame);
    Step(3);
    for (const auto& child : game().gameContent->Children()) child->SetActive(false);
    std::string yaml = kGallery, spareList;
    // Spares stand in a row at y 400, below the play area: Spare0 at x 1300, Spare1 at 1200 and so
    // on. Their names are also gathered for the game's reloadList, which becomes [] when there are
    // none.
    for (int i = 0; i < spares; ++i) {
      const std::string name = "Spare" + std::to_string(i);
      spareList += (i ? ", " : "") + name;
      // kSpare begins with a line break and is indented by four spaces, so its keys continue the
      // list item started here.
      yaml += "\n  - name: " + name + "\n    at: [" + std::to_string(1300 - 100 * i) + ", 400]" +
              kSpare;
    }
    // Fills the two placeholders by plain text replacement. The search restarts from the beginning
    // each time, which ends because neither replacement contains its own placeholder.
    for (const auto& [from, to] :
         {std::pair{"$wobble", std::to_string(wobble)}, {"$spares", "[" + spareList + "]"}}) {
      for (size_t at; (at = yaml.find(from)) != std::string::npos;) {
        yaml.replace(at, std::string_view(from).size(), to);
      }
    }
    stage = Spawn("stretch: true\npivot: bottom-left\nchildren:\n" + yaml, game().gameContent);
    // Both copies of the id are set, and the targets registered by name, before the two frames
    // run, so the gallery already sees them in those frames.
    Global.currentGameID = game().gameID = gameId;
    for (const auto& child : stage->Children()) game().clearTargets[child->name()] = child;
    Step(2);
  }

  // The plain doll is the shallower one.
  Ref<Object> At(std::string_view name) const { return FindNearest(*stage, name).at(0); }
  // The game component sits on Play. The object named Gun is the picture that turns, reached with
  // At("Gun").
  DollShootingGame& Gun() const { return *At("Play")->GetComponent<DollShootingGame>(); }
  Vec2 Spot(std::string_view name) const { return At(name)->transform().position(); }
  // Where a target of the gallery is when the scope lets go.
  Vec2 Rest(std::string_view name) const {
    // Uses the local position because the scope scales and shifts Screen, which moves world
    // positions. It holds for direct children of Screen alone: "Heavy" works, "Heavy/Doll" would
    // lose its parent's offset. The bear at (-200, 300) gives (520, 1580).
    return Vec2(720, 1280) + At(name)->transform().localPosition();
  }

  // Aims at a point, waits for the scope to settle on it, and fires.
  void Shoot(Vec2 at) {
    // The finger stays still for twenty frames while the scope zooms in and settles; the single
    // frame after the release lets the shot take effect before a test looks at it.
    Press(at);
    Step(20);
    Release();
    Step(1);
  }
  void ShootAt(std::string_view name) { Shoot(Rest(name)); }

  // The state the target itself reports, which the heavy doll's test compares with the clip that
  // plays.
  std::string State(std::string_view name) const {
    return At(name)->GetComponent<DollShootingGameItem>()->GetExtraState();
  }
  bool Plays(std::string_view name, std::string_view state) const {
    return At(name)->GetComponent<Animator>()->IsPlaying(state);
  }
  // Counts the touch sounds the speaker has recorded so far, so tests compare it with an earlier
  // count.
  int Touches() {
    return static_cast<int>(std::ranges::count_if(device.speaker().sounds, [](const auto& sound) {
      return sound.file.stem() == "2. touch";
    }));
  }
  // Empty while the game is undecided, so a test can tell "not yet" from either ending; a failure
  // carries its id.
  static std::string Outcome() {
    if (game().ending() == Ending::None) return "";
    return game().ending() == Ending::Clear ? "clear" : "fail " + game().failID();
  }
  int LoadedIcons() const {
    int on = 0;
    for (int i = 0; i < 5; ++i) on += At("Bullet" + std::to_string(i))->IsActive();
    return on;
  }

  Ref<Object> stage;
};

// The clip calls EndAni after half a second, yet the win must still be absent at 0.9 seconds and
// present by 1.1: it waits for the full second.
TEST_F(Gallery, TheBearWinsGameEightyOneASecondAfterItFalls) {
  Build(81);
  Press(Rest("Bear"));
  Step(20);
  EXPECT_TRUE(At("Sight")->IsActive());
  EXPECT_NEAR(At("Screen")->transform().scale.x, 2, 0.01f);
  Release();
  Step(1);
  EXPECT_FALSE(At("Sight")->IsActive());
  EXPECT_TRUE(Plays("Bear", "Down"));
  EXPECT_TRUE(game().IsScreenBlocked());
  EXPECT_EQ(Gun().CurrentMagazineCount(), 4);
  EXPECT_FALSE(At("Bullet4")->IsActive());
  EXPECT_EQ(At("Screen")->Children().back()->name(), "Pow(Clone)") << "a hit is marked in front";
  // The gun points at the shot.
  const Vec2 gun = Spot("Gun"), shot = At("Screen")->Children().back()->transform().position();
  // The gun is drawn upright at turn 0, while the angle to the shot is measured from the x axis,
  // hence the 90 degrees taken off.
  EXPECT_NEAR(At("Gun")->transform().turn(),
              WrapDegrees(DollShootingGame::GetAngle(gun, shot) - 90), 0.5f);
  RunFor(0.9f);
  EXPECT_EQ(Outcome(), "");
  RunFor(0.2f);
  EXPECT_EQ(Outcome(), "clear");
}

TEST_F(Gallery, AMissIsMarkedJustInFrontOfTheBoard) {
  Build(81);
  Shoot({1000, 800});
  // Board is child 0, so index 1 puts the mark over the board but behind the targets.
  EXPECT_EQ(At("Screen")->Child(1)->name(), "Miss(Clone)");
  EXPECT_EQ(Gun().CurrentMagazineCount(), 4);
  EXPECT_EQ(Outcome(), "");
}

TEST_F(Gallery, APlainDollFallsAndTheLastBulletLosesASecondLater) {
  Build(81);
  // The point (1000, 800) lies on the board clear of every target, so these four shots are pure
  // misses and leave one bullet for the doll.
  for (int i = 0; i < 4; ++i) Shoot({1000, 800});
  ShootAt("Doll");
  EXPECT_TRUE(Plays("Doll", "Down"));
  EXPECT_TRUE(game().IsScreenBlocked());
  RunFor(1.6f);
  EXPECT_EQ(Outcome(), "fail LackOfBullets");
  // The End clip is 2 seconds long, so it is still running at this moment.
  EXPECT_TRUE(At("Gun")->GetComponent<Animator>()->IsPlaying("End"));
}

TEST_F(Gallery, AHeavyDollRocksAwayFromEachSideAndTheThirdHitToppleIt) {
  Build(81);
  const Vec2 heavy = Rest("Heavy");
  // Sixty to either side stays well within the doll, which is 300 wide, and picks the half that is
  // hit.
  Shoot(heavy + Vec2(-60, 0));
  EXPECT_EQ(State("Heavy/Doll"), "Hit_ExtraLeft1");
  Step(10);
  Shoot(heavy + Vec2(60, 0));
  EXPECT_EQ(State("Heavy/Doll"), "Hit_ExtraRight2");
  Step(10);
  Shoot(heavy + Vec2(-60, 0));
  // The number counts the hits. The side need not be the one just hit: this third shot lands on
  // the left and still ends in the Right clip.
  EXPECT_EQ(State("Heavy/Doll"), "Hit_ExtraRight3");
  EXPECT_TRUE(Plays("Heavy/Doll", "Hit_ExtraRight3"));
  EXPECT_TRUE(game().IsScreenBlocked());
  RunFor(1.6f);
  EXPECT_EQ(Outcome(), "fail WrongDoll");
}

// Timing decides both halves. The duck's second shot comes 23 frames after its first (1 + 2 + 20),
// past its 0.1 second clip; the doll's comes after 26 (1 + 5 + 20), which must still fall within
// its 0.5 second clip.
TEST_F(Gallery, AShotPassesThroughATargetWhoseClipStillPlays) {
  Build(10081);
  ShootAt("Duck");
  Step(2);
  ShootAt("Duck");  // The duck's clip is over: it scores again.
  EXPECT_EQ(At("Score")->GetComponent<Label>()->text, "200");

  Build(81);
  ShootAt("Doll");
  Step(5);
  ShootAt("Doll");  // Still falling: the can behind it is hit.
  EXPECT_EQ(At("Score")->GetComponent<Label>()->text, "50");
  EXPECT_TRUE(Plays("Can", "Hit"));
}

TEST_F(Gallery, PressesOutsideTheAreaOrOnABlockedScreen) {
  Build(81);
  const int before = Touches();
  // x 100 is left of the area's edge at 320.
  Press({100, 1200});
  Step(2);
  EXPECT_FALSE(At("Sight")->IsActive());
  EXPECT_EQ(Touches(), before + 1) << "outside: only the sound";
  Release();
  Step(2);

  game().ScreenBlock();
  Press(Rest("Bear"));
  Step(2);
  EXPECT_FALSE(At("Sight")->IsActive());
  EXPECT_EQ(Touches(), before + 1) << "blocked: not even the sound";
  Release();
  Step(2);
  // Neither release followed a press that opened the scope, so no bullet is spent.
  EXPECT_EQ(Gun().CurrentMagazineCount(), 5);
}

TEST_F(Gallery, AReleaseOutsideTheAreaHoldsFireUntilTheNextReleaseInside) {
  Build(81);
  Press({1000, 800});
  Step(10);
  // The finger leaves the area before it lifts, so the scope stays up and the bullet stays in the
  // gun.
  MoveTo({100, 800});
  Step(2);
  Release();
  Step(5);
  EXPECT_TRUE(At("Sight")->IsActive());
  EXPECT_GT(At("Screen")->transform().scale.x, 1.9f);
  EXPECT_EQ(Gun().CurrentMagazineCount(), 5);
  Shoot({1000, 800});
  EXPECT_EQ(Gun().CurrentMagazineCount(), 4);
  Step(30);
  EXPECT_NEAR(At("Screen")->transform().scale.x, 1, 0.01f) << "the scope lets go";
}

TEST_F(Gallery, AReleaseOnABlockedScreenTurnsTheGunButFiresNothing) {
  Build(81);
  Press(Rest("Duck"));
  Step(10);
  game().ScreenBlock();
  // Set to 0 so that a turn seen afterwards can come only from the release. The duck is 200 to the
  // left of the gun, so aiming at it cannot give 0 again.
  At("Gun")->transform().SetTurn(0);
  Release();
  Step(1);
  EXPECT_FALSE(At("Sight")->IsActive());
  EXPECT_NE(At("Gun")->transform().turn(), 0);
  EXPECT_EQ(Gun().CurrentMagazineCount(), 5);
  EXPECT_EQ(At("Score")->GetComponent<Label>()->text, "0");
}

TEST_F(Gallery, TheSightWobblesWithinItsReach) {
  Build(81, 0, 40);
  Press(Rest("Board"));
  float widest = 0;
  std::set<float> places;
  for (int i = 0; i < 300; ++i) {
    Step(1);
    const Vec2 off = At("Sight")->transform().anchoredPosition;
    widest = std::max({widest, std::abs(off.x), std::abs(off.y)});
    places.insert(off.x);
  }
  // The upper bound keeps the sight near the finger and the lower one proves that it moves at all.
  // Over 100 different x values in 300 frames show it gliding rather than hopping between a few
  // places.
  EXPECT_LE(widest, 50);
  EXPECT_GT(widest, 10);
  EXPECT_GT(places.size(), 100);
}

TEST_F(Gallery, NineHundredPointsWinTheHardGameOnTheShotThatMakesThem) {
  Build(10081);
  Gun().ReloadBullet(0);  // Nothing changes with a full gun.
  for (int i = 0; i < 4; ++i) {
    ShootAt("Duck");
    Step(10);
  }
  // The last shot makes 899: the shot's check and the score check both stay quiet.
  At("Duck")->GetComponent<DollShootingGameItem>()->point = 499;
  ShootAt("Duck");
  EXPECT_EQ(At("Score")->GetComponent<Label>()->text, "899");
  Step(5);
  EXPECT_EQ(Outcome(), "fail InsufficientScore") << "magazine and counter empty, under 990";

  Build(10081);
  // Three hits at 300 reach exactly 900 with two bullets left, so the win cannot come from the
  // check on an empty gun.
  At("Duck")->GetComponent<DollShootingGameItem>()->point = 300;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Outcome(), "");
    ShootAt("Duck");
    Step(10);
  }
  EXPECT_EQ(Outcome(), "clear");
}

// The shot's clear at 900 and the score check that follows it with the last bullet.
TEST_F(Gallery, AWinningLastBulletIsNotFollowedByTheScoreCheck) {
  Build(10081);
  for (int i = 0; i < 4; ++i) Shoot({1000, 800});
  // 950 lies between the two limits: enough for the shot's win at 900, too little for the empty
  // gun's 990. If the later check still ran it would turn the win into a failure, so the outcome
  // is read for three seconds.
  At("Duck")->GetComponent<DollShootingGameItem>()->point = 950;
  ShootAt("Duck");
  for (int i = 0; i < 6; ++i) {
    RunFor(0.5f);
    EXPECT_EQ(Outcome(), "clear");
  }
  // The scope lets go of the gallery, so that the ending can be seen.
  EXPECT_EQ(At("Screen")->transform().scale, Vec2(1));
  EXPECT_EQ(At("Screen")->transform().anchoredPosition, Vec2(0));
}

TEST_F(Gallery, TheScoreCheckReadsTheShownScoreOnceAllBulletsAreSpent) {
  for (const auto& [shown, outcome] :
       {std::pair{"990", "clear"}, {"989", "fail InsufficientScore"}}) {
    Build(10081, 1);
    for (int i = 0; i < 5; ++i) Shoot({1000, 800});
    // All five shots missed, so only the label's text can bring the check to 990; 989 pins the
    // limit from below.
    At("Score")->GetComponent<Label>()->text = shown;
    Step(5);
    EXPECT_EQ(Outcome(), "") << "a spare on the counter keeps it quiet";
    // Once the spare is reported here the check no longer waits for it, and the outcome follows
    // within two frames.
    Gun().BulletListStatus(At("Spare0").get());
    Step(2);
    EXPECT_EQ(Outcome(), outcome) << shown;
  }
}

TEST_F(Gallery, TheBearOrADollInTheHardGameCallsTheKeeperUnlessTheGameIsWon) {
  Build(10081);
  ShootAt("Bear");
  EXPECT_FALSE(game().IsScreenBlocked());
  RunFor(1.1f);
  EXPECT_TRUE(game().IsScreenBlocked());
  EXPECT_TRUE(At("AngryManAnim")->IsActive());

  // A win within that second keeps him away.
  Build(10081);
  // One duck is now worth the whole 900. Its shot lands 21 frames after the doll's, well before
  // the keeper is due.
  At("Duck")->GetComponent<DollShootingGameItem>()->point = 900;
  ShootAt("Doll");
  ShootAt("Duck");
  RunFor(1.5f);
  EXPECT_EQ(Outcome(), "clear");
  EXPECT_FALSE(At("AngryManAnim")->IsActive());
}

// The first case meets every condition and each other case breaks just one, so a refusal can have
// only that cause.
TEST_F(Gallery, ASpareBulletGoesInOnlyWhileTheGunRestsHasRoomAndMayBeReloaded) {
  struct Case {
    const char* what;
    int shots;        // Before the spare is brought.
    bool isScored;    // One of them scores.
    bool isPressed;   // A finger is down on the gallery.
    float restAfter;  // Seconds since the last release.
    bool goesIn;
  };
  for (const Case& c :
       {Case{"loads", 1, true, false, 0.6f, true}, Case{"full", 0, true, false, 0.6f, false},
        Case{"never scored", 1, false, false, 0.6f, false},
        Case{"finger down", 1, true, true, 0.6f, false},
        Case{"just fired", 1, true, false, 0.2f, false}}) {
    Build(10081, 1);
    for (int i = 0; i < c.shots; ++i) Shoot(c.isScored ? Rest("Duck") : Vec2{1000, 800});
    // With no shot fired nothing has scored, so reloading is allowed by hand; otherwise the full
    // gun would not be the sole reason to refuse.
    if (c.shots == 0) Gun().CheckIsReload(true);
    RunFor(c.restAfter);
    // Pressed after the rest has passed, so that the finger alone keeps the spare out.
    if (c.isPressed) Press({1000, 800});
    At("Spare0")->transform().SetPosition(Spot("Magazine"));
    Step(3);
    const int loaded = c.shots == 0 ? 5 : 4;
    // goesIn adds one when true: four left after a shot become five, while a refused spare leaves
    // four, or five in the full gun.
    EXPECT_EQ(Gun().CurrentMagazineCount(), loaded + c.goesIn) << c.what;
    EXPECT_EQ(LoadedIcons(), loaded + c.goesIn) << c.what;
    EXPECT_EQ(At("Spare0")->IsActive(), !c.goesIn) << c.what;
    EXPECT_EQ(Gun().reloadList.size(), c.goesIn ? 0u : 1u) << c.what;
    // Magazine is built without an Animator, so it may have none when the spare goes in; a refusal
    // must have given it one that wiggles.
    const Ref<Animator> tray = At("Magazine")->GetComponent<Animator>();
    EXPECT_EQ(tray && tray->IsPlaying("wiggle"), !c.goesIn) << c.what;
    if (c.isPressed) Release();
  }
}

}  // namespace
}  // namespace ww
