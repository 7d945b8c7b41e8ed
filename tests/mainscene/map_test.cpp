/*
 * Plays the main scene's map as a player would and checks what it shows: the boards and badges of
 * the stages, where Nolla stands, which popups open and which links are followed. A test sets up
 * its save with a line that begins with "map", may then change BoxManager or Global directly, and
 * loads the scene again through Return so that the map takes up the change. The checks look
 * straight into the scene's objects, so they depend on object names such as Nodes/3 and on sprite
 * names such as PlayBoard.
 */
#include <gmock/gmock.h>

#include "app/app_settings.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/templates/scenes.h"
#include "mainscene/main_scene_manager.h"
#include "mainscene/map/nolla_setter.h"
#include "mainscene/map/road.h"
#include "mainscene/map/stage_map.h"
#include "mainscene/popups/prologue.h"
#include "mainscene/popups/stage_notices.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

using testing::ElementsAre;

class MapTest : public testing::Test {
 protected:
  // Lines of a play, with ";" between them.
  void Play(std::string_view lines) {
    for (const std::string& line : Split(lines, ';')) playtest::Perform(player, Trim(line));
  }
  // Comes to the map again, as from a stage.
  void Return(float seconds = 1) {
    // What was set in BoxManager and Global outlives the load, so a test sets the win and the
    // flags first and then returns. The wait gives a walk or a popup time to run; pass 0 to watch
    // from the first frame.
    Service<Scenes>().Load("MainScene");
    player.Wait(seconds);
  }

  static BoxManager& box() { return BoxManager::Instance(); }
  // The stage must have a node, since the result is dereferenced unchecked. There is one node more
  // than there are stages: a map of 2 also has Nodes/3.
  static MapStageSetter& Node(int stage) { return *MainScene().content->Node(stage); }
  static std::string Board(int stage) { return Node(stage).boardObj->sprite.name(); }
  static std::string NollaStage() { return MainScene().nolla->object().parent()->name(); }
  static std::string NollaState() { return MainScene().nolla->anim->CurrentState().name; }
  // Badges that wait for their turn stay among the children with an alpha of 0. The names of all
  // the visible ones are joined, so a result equal to one name also proves that no second badge is
  // showing.
  static std::string ShownBadges(int stage) {
    std::string names;
    for (const Ref<Image>& badge : Node(stage).markObj->GetComponentsInChildren<Image>()) {
      if (badge->color.a > 0) names += badge->sprite.name();
    }
    return names;
  }

  playtest::Player player;
};

TEST_F(MapTest, AnyLengthShowsTheNextStageAndKeepsFewLands) {
  // The pairs are the number of stages and how many are won. With {1, 1} the next stage would be
  // 2, which is past the end: its node is shown with an EmptyBoard, and Nolla stays on min(2, 1) =
  // 1.
  for (const auto& [count, won] :
       {std::pair(1, 0), {1, 1}, {2, 1}, {12, 11}, {13, 12}, {140, 0}, {140, 70}, {140, 140}}) {
    SCOPED_TRACE(fmt::format("{} of {}", won, count));
    Play(fmt::format("map {} won {}; wait 1; expect shown Nodes/{}", count, won, won + 1));
    EXPECT_EQ(NollaStage(), ToText(std::min(won + 1, count)));
    EXPECT_EQ(Board(won + 1), won < count ? "PlayBoard" : "EmptyBoard");
    if (won > 0) {
      EXPECT_EQ(Board(won), "ClearBoard");
    }
    // Holds for 140 stages as for 1: the lands are not all kept at once, so the count must not
    // grow with the map.
    EXPECT_LE(MainScene().content->landParent->childCount(), 3);
  }
  // One screen high, where the map cannot scroll at all.
  Play("map 1");
  // With no height to spare, every focus must be 0, even that of node 2, which lies past the only
  // stage.
  EXPECT_EQ(MainScene().content->transform().size().y, kScreenSize.y);
  EXPECT_EQ(MainScene().content->FocusOf(1), 0);
  EXPECT_EQ(MainScene().content->FocusOf(2), 0);
}

// The stages wholly above the screen's foot that a button there covers, once the map has come to
// rest.
std::vector<int> CoveredStages() {
  // A stage covered by two buttons is listed twice, which does no harm as the caller wants an
  // empty list. The inner loop ends at the first number without a node.
  std::vector<int> covered;
  for (const char* name : {"CatBook", "Home", "Shop"}) {
    const Rect button = Find(name)->transform().WorldBounds();
    for (int stage = 1; MainScene().content->Node(stage); ++stage) {
      const Rect node = MainScene().content->Node(stage)->transform().WorldBounds();
      // A node cut by the screen's lower edge has a negative min.y and is let off. The rest is a
      // strict overlap test on both axes, so a node that just touches a button does not count.
      if (node.min.y >= 0 && node.min.x < button.max.x && button.min.x < node.max.x &&
          node.min.y < button.max.y && button.min.y < node.max.y) {
        covered.push_back(stage);
      }
    }
  }
  return covered;
}

TEST_F(MapTest, ItComesToRestWithNoStageUnderTheButtonsAtItsFoot) {
  for (const int won : {3, 7, 13, 29, 65}) {
    SCOPED_TRACE(won);
    Play(fmt::format("map 140 won {}; wait 2", won));
    EXPECT_THAT(CoveredStages(), testing::IsEmpty());
    // The scrolls add up, as the map is not set up again between them: after the third, the wheel
    // has turned 8 notches from where the map opened.
    for (const int notches : {-1, -3, -4}) {
      Play(fmt::format("wheel MapList {}; wait 2", notches));
      EXPECT_THAT(CoveredStages(), testing::IsEmpty()) << notches << " notches";
    }
  }
}

TEST_F(MapTest, ANodeReadsItsRowWhenItComesIntoSightAndShowsNothingOutOfIt) {
  // With 50 won the map opens near stage 51, far from stage 3, whose board is therefore switched
  // off.
  Play("map 60 won 50 skipped 2 skipped 3 picture 2 cat 2 cat 3; wait 1");
  EXPECT_FALSE(Node(3).boardObj->IsEnabled());
  // The row changes while its node is out of sight. The ClearBoard found after scrolling down
  // proves that the node reads the row on coming into sight and not just when the map is loaded.
  box().SetStages_Win(3);
  Play("wheel MapList -80; expect shown Nodes/1; wait 1");
  EXPECT_EQ(Board(3), "ClearBoard");
  EXPECT_EQ(ShownBadges(3), "");
  // A skipped stage keeps its badge, but not its lock.
  EXPECT_EQ(Board(2), "EmptyBoard");
  EXPECT_EQ(ShownBadges(2), "StageCat");
  EXPECT_FALSE(Node(2).blockObj->object().IsActive());
  // Stage 50 was near the opening place and has now been scrolled away, so its board must have
  // been switched off again.
  EXPECT_FALSE(Node(50).boardObj->IsEnabled());
}

TEST_F(MapTest, BadgesTakeTurns) {
  // The looks are taken at 0.8, 2.4, 4.0 and 5.6 seconds, away from the moments when one badge
  // gives way to the next. The fourth finds the first badge again, which shows that the cycle
  // starts over.
  Play("map 5 locked 3 gift 3 cat 3; wait 0.8");
  for (const char* badge : {"StageAds", "StageGift", "StageCat", "StageAds"}) {
    EXPECT_EQ(ShownBadges(3), badge);
    player.Wait(1.6f);
  }
}

TEST_F(MapTest, ANodeWithoutBadgesStillRefreshesAndCycles) {
  Play("map 5 locked 3 gift 3 cat 3; wait 0.8");
  // The node is left with an empty set of badges while its cycle is running. The 3.5 seconds span
  // more than two of the 1.6 second turns, so the cycle must cope with having nothing to show, and
  // the refresh must not bring the badges back.
  Node(3).RemoveAllMarks();
  Node(3).RefreshUI(true);
  player.Wait(3.5f);
  EXPECT_EQ(ShownBadges(3), "");
  EXPECT_EQ(Node(3).markObj->childCount(), 0);
}

TEST_F(MapTest, ABadgeNeverCoversTheNumberOfAnotherStage) {
  // Every stage rescues a cat, and Nolla stands at each place of a land and at the first of the
  // next, where the badges beside her are lifted into the bends of the road.
  std::string cats;
  for (int stage = 1; stage <= 26; ++stage) cats += fmt::format(" cat {}", stage);
  for (int won = 0; won <= 12; ++won) {
    SCOPED_TRACE(fmt::format("on stage {}", won + 1));
    Play(fmt::format("map 26 won {}{}; wait 1", won, cats));
    // Looks at the stages from three below Nolla's to two above it: with 5 won she stands on 6,
    // and stages 3 to 8 are checked.
    for (int stage = std::max(won - 2, 1); stage <= won + 3; ++stage) {
      const Ref<Object> marks = Node(stage).markObj;
      // Marks that are switched off cover nothing, so their place does not matter.
      if (!marks->IsActiveInTree()) continue;
      const Rect badge = marks->Child(0)->transform().WorldBounds();
      for (int other = std::max(stage - 2, 1); other <= stage + 2; ++other) {
        // About the size of the two digits.
        const Vec2 number = Node(other).stageNumber->transform().position();
        const Rect digits{number - Vec2(60, 42), number + Vec2(60, 42)};
        // A badge may lie over the number of its own stage; just the neighbours, up to two away on
        // either side, must stay readable.
        EXPECT_TRUE(other == stage || !badge.Overlaps(digits)) << stage << " covers " << other;
      }
    }
  }
}

TEST_F(MapTest, NollaKeepsToTheRoadAndArrivesOutOfSight) {
  Play("map 60 won 40 gift 42; wait 1");
  box().SetStages_Win(41);
  Global.isNextMove = true;
  // A selected stage far from the walk must have no say in it: she still has to go from 41 to 42.
  Global.selectedStageID = 2;
  Return(0.6f);
  // She already belongs to the node she is walking to, before she gets there. Her local position
  // is therefore measured from stage 42, and since it moves with the map, scrolling cannot take
  // her off the road.
  ASSERT_EQ(NollaStage(), "42");
  // The map scrolls under her.
  MainScene().mapList->GetComponent<ScrollView>()->SetNormalizedY(0.2f);
  // Places on the road count from 0, so stage 42 is at place 41 and the walk runs from 40 to 41.
  // Being near a point between 40.2 and 40.8 also proves that she is still on her way.
  const Vec2 at = MainScene().nolla->transform().localPosition() + Road::PointAt(41);
  float offRoad = 1000;
  for (float place = 40.2f; place < 40.8f; place += 0.01f) {
    offRoad = std::min(offRoad, glm::distance(at, Road::PointAt(place)));
  }
  EXPECT_LT(offRoad, 5);
  Play("expect shown GiftEventPop");
  EXPECT_EQ(Global.currentStageID, 42);
  EXPECT_EQ(Board(42), "PlayBoard");
}

TEST_F(MapTest, AWalkHoldsTheMapForAQuarterOfASecond) {
  Play("map 5 won 1; wait 1");
  box().SetStages_Win(2);
  Global.isNextMove = true;
  // Waits for nothing, so that the loop below sees the walk from its first frame.
  Return(0);
  int blocked = 0;
  for (int frame = 0; frame < 5 * kStepsPerSecond; ++frame) {
    player.Step();
    if (MainScene().IsScreenBlocked()) {
      ++blocked;
    } else if (blocked > 0) {
      // Ends at the first free frame after the hold, so that a later one is not added to the
      // count. If the screen is never blocked, the loop gives up after five seconds with a count
      // of 0.
      break;
    }
  }
  EXPECT_EQ(NollaStage(), "3");
  // Fifteen frames of 0.15 of the way left leave less than a tenth of it; then she rests 0.1 s.
  EXPECT_NEAR(blocked, 15 + 6, 2);
}

TEST_F(MapTest, AWalkWithNoWayToGoArrivesAtOnce) {
  Play("map 5 won 1 gift 3; wait 1");
  // The start is the goal, so there is no distance to cover. The arrival must run all the same, as
  // it frees the screen, leaves her on stage 3 and opens the gift there.
  MainScene().MoveNolla(3, 3);
  player.Wait(0.3f);
  EXPECT_FALSE(MainScene().IsScreenBlocked());
  EXPECT_EQ(NollaStage(), "3");
  Play("expect shown GiftEventPop within 0");
}

TEST_F(MapTest, AnUnlockPaidByAnAdTakesNoCatfoodAsWell) {
  Play("device ad reward-then-close; map 5 won 2 locked 3 catfood 5; tap Nodes/3; tap \"Free\"");
  const Ref<BlockedStagePopSetter> offer = FindComponent<BlockedStagePopSetter>();
  for (int frame = 0; frame < 6 * kStepsPerSecond && offer->object().IsActive(); ++frame) {
    // Presses the other way of paying in every frame while the ad runs its course, by calling the
    // handler and not by a tap. The 5 catfood must still be there when the offer has closed.
    offer->ClickedBtnUseCatfood();
    player.Step();
  }
  EXPECT_FALSE(offer->object().IsActive());
  EXPECT_EQ(box().GetHavings(HaveID::Catfood), 5);
  EXPECT_EQ(box().GetStages(3)->Ads, 0);
  Play("expect shown Nodes/3/Nolla/Tap");
}

TEST_F(MapTest, NollaFretsBeforeALockedStage) {
  Play("map 5 won 1 locked 3; wait 1");
  // The next stage is now 3, which is locked. She stays on 2 although a move was asked for, while
  // stage 3 already has the board of a stage to play.
  box().SetStages_Win(2);
  Global.isNextMove = true;
  Return();
  EXPECT_EQ(NollaStage(), "2");
  EXPECT_EQ(NollaState(), "Embarrassed");
  EXPECT_EQ(Board(3), "PlayBoard");
}

TEST_F(MapTest, NollaIdlesThroughHerMoves) {
  Play("map 3; wait 1");
  std::set<std::string> seen;
  for (std::string last; seen.size() < 3 && Time::Real() < 120; player.Step(10)) {
    const std::string state = NollaState();
    // From one look to the next the state may stay, or change to or from Normal1; going straight
    // from Normal2 to Normal3 fails. As last starts empty, the first state must be Normal1.
    EXPECT_TRUE(state == last || state == "Normal1" || last == "Normal1");
    seen.insert(last = state);
  }
  EXPECT_THAT(seen, ElementsAre("Normal1", "Normal2", "Normal3"));
}

TEST_F(MapTest, OnlyAnOwnedCostumeIsWornAndItIsKept) {
  const auto worn = [] {
    return Utility::FindGameObject(MainScene().nolla->object(), "Body")
        ->GetComponent<Image>()
        ->sprite.name();
  };
  Play("map 3");
  box().SetHavings(HaveID::Costume_Worrior, 1);
  // Just one of the two costumes tapped is owned, so the Armour left on at the end shows that one
  // tap was taken and the other refused.
  Play("tap Nolla/Tap; tap Costume2; tap Costume1; expect hidden Costume0/Selected");
  EXPECT_EQ(worn(), "Armour");
  Play("restart; expect shown Nolla/Tap; wait 1");
  EXPECT_EQ(worn(), "Armour");
  // There is no costume 17, as they run from 0 to 3. Such a number in the save must fall back to
  // the shirt.
  box().SetHavings(HaveID::WearingCostume, 17);
  Return();
  EXPECT_EQ(worn(), "shirt");
}

// Each costume's pictures are left in the build folder, under shots/map.
TEST_F(MapTest, EachOfTheFourCostumesHasItsOwnLookAndMoves) {
  // Joins the sprite names of all the puppet's parts, so two costumes count as different as soon
  // as one part differs. Four entries in the set then mean four looks.
  const auto look = [] {
    std::string names;
    for (const Ref<Image>& part :
         MainScene().nolla->puppet->object().GetComponentsInChildren<Image>()) {
      names += std::string(part->sprite.name()) + " ";
    }
    return names;
  };
  Play("map 3; wait 1");
  for (const HaveID item :
       {HaveID::Costume_OnePiece, HaveID::Costume_Worrior, HaveID::Costume_WW}) {
    box().SetHavings(item, 1);
  }
  std::set<std::string> looks;
  for (int costume = 0; costume < 4; ++costume) {
    SCOPED_TRACE(costume);
    Play(fmt::format("tap Nolla/Tap; tap Costume{}; wait 0.5", costume));
    Play("tap NollaManagerPop/OK; wait 0.5");
    player.KeepPicture(BuildFolder() / "shots/map", fmt::format("costume {}", costume));
    looks.insert(look());
    for (const char* state : {"Normal1", "Normal2", "Normal3", "Embarrassed"}) {
      EXPECT_TRUE(MainScene().nolla->anim->HasState(state)) << state;
    }
    MainScene().nolla->PlayRollFeet();
    player.Wait(1);
    EXPECT_EQ(NollaState(), "Embarrassed");
    // Puts her back to normal, so that the next costume does not begin in the Embarrassed state.
    MainScene().nolla->PlayNormal();
  }
  EXPECT_EQ(looks.size(), 4u);
  EXPECT_EQ(box().GetHavings(HaveID::WearingCostume), 3);
}

TEST_F(MapTest, ADrawnGameStaysWithItsStageAndAnEmptyPoolDoesNothing) {
  Play("map 3 won 3 drawn 1 drawn 2 drawn 3; wait 1");
  const std::vector<Games> free = box().GetGames_List_Frees(1);
  for (const Games& game : free) {
    // Binds every other free game to a stage outside this map, which leaves two in the pool.
    if (game.GameID != 90001 && game.GameID != 90004) box().SetGames_Stage(game.GameID, 99);
  }
  std::vector<int> played;
  // Stages 1 and 2 use up the two games, and the second visit to 1 must find its own again. Stage
  // 3 then has nothing to draw, so its tap leaves the player on the map.
  for (const int stage : {1, 2, 1}) {
    Play(fmt::format("tap Nodes/{}; expect scene Game; wait 1", stage));
    EXPECT_TRUE(Global.isReplay);
    played.push_back(Global.currentGameID);
    Return();
  }
  EXPECT_NE(played[0], played[1]);
  EXPECT_EQ(played[0], played[2]);
  Play("tap Nodes/3; wait 1; expect scene Main within 0");
}

// As a mangled save, or one from another build, may have it.
TEST_F(MapTest, AStageBoundToAGameThatDoesNotExistIsBoundAnew) {
  Play("map 3 won 1 drawn 2; wait 1");
  box().SetStages_Game(2, 2024);
  Play("tap Nodes/2; expect scene Game; wait 1");
  EXPECT_NE(Global.currentGameID, 2024);
  EXPECT_EQ(box().GetStages(2)->GameID, Global.currentGameID);
}

TEST_F(MapTest, TheDevelopersInputPutsAKnownGameOnAnyStage) {
  Play("map 5; wait 1; expect hidden GameInput; map 5 full");
  Play("tap GameInput; type \"90009\"; tap Nodes/3; wait 1; expect scene Main within 0");
  // Emptied so that the field holds just the second number. The first, 90009, started nothing;
  // 90004 is bound to stage 3 although no stage has been won.
  MainScene().inputStage->SetText("");
  Play("tap GameInput; type \"90004\"; tap Nodes/3; expect \"Take a walk.\"");
  EXPECT_EQ(box().GetStages(3)->GameID, 90004);
}

TEST_F(MapTest, TheEndOfTheRoadIsAnnouncedAfterAWinButNotASkip) {
  // Nodes/3 is the node past the last stage. With stage 2 skipped its tap opens no popup; once 2
  // is won the same tap brings the announcement.
  Play("map 2 won 2 skipped 2; tap Nodes/3; wait 1");
  EXPECT_FALSE(MainScene().IsOpenedPop());
  box().SetStages_Win(2);
  Play("tap Nodes/3; expect \"Coming soon\"; expect hidden Insta");
}

TEST_F(MapTest, TheReviewPromptsHoldTheWalkBack) {
  // Each case gives the two answers, whether stage 4 keeps its prompt, and the links opened on the
  // way. Stage 2 loses its prompt in all four.
  const struct {
    const char *first, *second;
    bool isAskedAgain;
    std::vector<std::string> links;
  } kCases[] = {{"Left", "ReviewPop2/Left", false, {"https://example.org/store"}},
                {"Left", "ReviewPop2/Right", true, {}},
                {"Right", "ReviewPop3/Left", false, {"https://example.org/us"}},
                {"Right", "ReviewPop3/Right", true, {}}};
  for (const auto& [first, second, isAskedAgain, links] : kCases) {
    SCOPED_TRACE(second);
    Play("map 5 won 1 review 2 review 4; wait 1");
    const auto& opened = player.device().openedLinks();
    // The list of opened links keeps growing over the cases, so just those added since this point
    // are compared.
    const size_t before = opened.size();
    Global.MARKET_URL = "https://example.org/store";
    Global.INSTA_QUENWICK_GAMES_URL = "https://example.org/us";
    box().SetStages_Win(2);
    Global.isNextMove = Global.isReviewOn = true;
    Return();
    Play(fmt::format("tap ReviewPop1/{}", first));
    // The first answer leads to a second prompt, and she must not set out until that one is
    // answered too.
    EXPECT_EQ(NollaStage(), "2");
    Play(fmt::format("tap {}; wait 2", second));
    EXPECT_EQ(NollaStage(), "3");
    EXPECT_EQ(box().GetStages(2)->Review, 0);
    EXPECT_EQ(box().GetStages(4)->Review == 1, isAskedAgain);
    EXPECT_EQ(std::vector(opened.begin() + before, opened.end()), links);
  }
}

TEST_F(MapTest, WhatLeadsToALinkShowsOnceThereIsOne) {
  Play("map 1 won 1; expect hidden Banner");
  Global.BANNER_LINK_URL = "https://example.org/banner";
  Global.LINK_INSTA_QUENWICKGAMES_URL = "https://example.org/news";
  const_cast<AppSettings&>(AppSettings::Get()).koreanBanner = LoadSprite("Sprites/Title/Logo");
  Return();
  Play("expect hidden Banner");
  // The link and the Korean picture are already there, but the banner stays hidden until the
  // language is Korean. It then shows without another load.
  Global.LANGUAGE = "ko";
  Play("tap Banner; tap Home; tap Insta");

  Play("map 2 gift 1");
  // Two promotions are listed so that the gift has to pick one: the link expected at the end is
  // that of GiftSnack.
  Global.crossPromotions = {{"GiftBoss", "https://example.org/other"},
                            {"GiftSnack", "https://example.org/snack"}};
  Play("tap GiftEventPop/Left; expect shown GiftPop");
  EXPECT_THAT(player.device().openedLinks(),
              ElementsAre("https://example.org/banner", "https://example.org/news",
                          "https://example.org/snack"));
}

// The links ship empty, so nothing may lead only to one.
TEST_F(MapTest, TheShippedMapLeadsToNothingOutside) {
  Play("map shipped; expect hidden Banner");
  for (const StageData& stage : DBManager::Instance().GetNewStageList()) {
    if (stage.StageID >= 900) continue;
    SCOPED_TRACE(stage.StageID);
    EXPECT_EQ(stage.Review, 0);
    EXPECT_TRUE(stage.Ads == 0 || stage.Ads == 1);
  }
  const AppSettings& settings = AppSettings::Get();
  for (const std::string* link :
       {&settings.MARKET_URL, &settings.REVIEW_URL, &settings.BANNER_LINK_URL,
        &settings.INSTA_QUENWICK_GAMES_URL, &settings.LINK_INSTA_QUENWICKGAMES_URL,
        &settings.INSTA_NOLLA_URL, &settings.nollaGiftCode}) {
    EXPECT_EQ(*link, "");
  }
  EXPECT_FALSE(settings.banner || settings.koreanBanner);
  EXPECT_TRUE(settings.crossPromotions.empty());
}

TEST_F(MapTest, TheMicrophoneIsAskedForAfterFortyStagesAndAgainAfterStage47) {
  const auto isAsked = [] { return static_cast<bool>(Find("PermissionNoticePop")); };
  Play("device permission refused; map 50 won 39; wait 2");
  EXPECT_FALSE(isAsked());
  // The skipped stage 7 counts towards the forty.
  Play("map 50 won 40 skipped 7; wait 2");
  EXPECT_TRUE(isAsked());
  Return(2);
  EXPECT_FALSE(isAsked());
  // The refusal is not followed by another request on the next return, but clearing stage 47 for
  // the first time brings one.
  Global.firstClearStageID = 47;
  Return(2);
  EXPECT_TRUE(isAsked());
}

TEST_F(MapTest, ALongPrologueMovesItsTextUpFromTheNinthPage) {
  Play("map 1 prologue; wait 1");
  const Ref<ProloguePopSetter> book = FindComponent<ProloguePopSetter>();
  // Makes the book nine pages long. The loop turns a page in each of its 8 rounds and so ends on
  // the ninth; if the second tap counted as well, it would run ahead.
  book->pageNames.resize(9, "Road");
  for (int page = 1; page < 9; ++page) {
    EXPECT_TRUE(book->downBox->IsActive());
    // The second tap falls in the page turn.
    Play("tap ProloguePop/Next times 2; wait 0.6");
  }
  EXPECT_FALSE(book->downBox->IsActive());
  EXPECT_EQ(book->upTextOver->text, "The ninth page");
}

TEST_F(MapTest, EveryPopupFitsInEveryLanguage) {
  for (const char* language : {"en", "ko", "ja", "tw"}) {
    SCOPED_TRACE(language);
    // Waits for the popup to settle before its layout is judged, then leaves it by the given
    // button, which often opens the one checked next.
    const auto check = [this](std::string_view popup, std::string_view button) {
      Play(fmt::format("expect shown {0}; wait 0.6; expect tidy; tap {0}/{1}", popup, button));
    };
    player.Quit();
    player.SetLanguage(language);
    Play("map 2 won 1 prologue");
    for (int page = 0; page < 6; ++page) check("ProloguePop", "Next");
    check("StartingHelperPop", "OK");
    Play("tap Nolla/Tap");
    check("NollaManagerPop", "OK");
    Play("tap Home");
    check("HomeComingPop", "OK");
    MainScene().ClickedNews();
    check("ChannelPop", "OK");

    Play("map 2 won 1 locked 2 gift 2");
    check("GiftEventPop", "Left");
    check("GiftPop", "Done");
    Play("tap Nodes/2");
    check("BlockedStagePop", "Pay");
    // In this mode the same tap on the locked stage opens another popup than before.
    Global.selectedGameMode = 1;
    Play("tap Nodes/2");
    check("BlockedHardModePop", "OK");

    box().SetStages_Win(2);
    // Each first answer has its own second prompt, so it takes two returns to see all three.
    for (const auto& [answer, next] : {std::pair("Left", "ReviewPop2"), {"Right", "ReviewPop3"}}) {
      Global.isReviewOn = true;
      Return();
      check("ReviewPop1", answer);
      check(next, "Right");
    }
    Global.isUpdatedPop = true;
    Return();
    check("UpdateGiftPop", "OK");
    Play("tap Nodes/3");
    check("StageComingPop", "OK");
  }
}

}  // namespace
}  // namespace ww
