/*
 * Tests the cat book and the cards it opens by what their objects show on screen. A test first
 * puts the save into the state it needs, through box() or by SQL with EditSave, then opens or
 * reloads the book and reads its groups, tiles and cards. Describe turns a whole book into lines
 * of text, so that a book used again can be compared with one just made. CatBook runs with the
 * shipped build flags; FullCatBook has the same helpers with the full flags and covers themes,
 * bonuses, draws and the larger cards.
 */
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "data/save/save_file.h"
#include "engine/animation/animator.h"
#include "home/cats/home_cat.h"
#include "mainscene/book/cat_box.h"
#include "mainscene/book/cat_box_items.h"
#include "mainscene/book/cat_info.h"
#include "mainscene/book/rescue_pop.h"
#include "stage/rewards.h"
#include "tests/support/game_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;

class CatBook : public GameFixture {
 protected:
  explicit CatBook(const BuildFlags& flags = BuildFlags::Shipped()) : GameFixture(flags) {}

  static BoxManager& box() { return BoxManager::Instance(); }

  // The box is closed before a second connection writes to the same file. That Database is a
  // temporary and is destroyed at the end of the statement, so it is gone by the time a test calls
  // box() again.
  void EditSave(std::string_view sql) {
    box().Close();
    Database(device.folders().data / SaveFile::kName, Database::Mode::Write).Execute(sql);
  }

  void Open(const std::string& catId = "") {
    book->Init(catId);
    book->Open();
    RunFor(0.5f);
  }

  // Tiles are named by their CatID and groups by their rare number or theme, so one lookup serves
  // both. The result is false in a test when the book has no such object.
  Ref<Object> InBook(std::string_view name) {
    return Utility::FindGameObject(book->object(), name);
  }

  // The caller names the card type it expects, since the book opens different cards for different
  // builds and cats. The cat must exist in the save, or value() throws.
  template <class Card>
  Ref<Card> OpenCard(std::string_view catId) {
    book->OpenInfo(box().GetNewCats(catId).value());
    RunFor(0.3f);
    return popups()->GetComponentInChildren<Card>();
  }

  static Ref<CatBoxPopSetter> MakeBook() {
    return CreatePopup<CatBoxPopSetter>(Utility::GetPrefabs_HomePopup("CatBoxPop"), popups());
  }

  // What the groups and tiles of `shown` show, where they are.
  static std::vector<std::string> Describe(const CatBoxPopSetter& shown) {
    // A group gives one line and its tiles follow it, indented. The tile's y position is part of
    // its line, so two books with the same cats but a different layout don't compare equal.
    std::vector<std::string> lines;
    for (const Ref<Object>& group : shown.popupParent->Children()) {
      const auto rare = group->GetComponent<CatBoxPopItem_RareSetter>();
      const auto theme = group->GetComponent<CatBoxPopItem_ThemeSetter>();
      lines.push_back(fmt::format("{} {} {}", group->name(), rare ? rare->counter->text : "",
                                  theme ? theme->title->text : ""));
      for (const auto& tile : group->GetComponentsInChildren<CatBoxPopObjSetter>()) {
        lines.push_back(fmt::format("  {} '{}' '{}' {} {} {}", tile->object().name(),
                                    tile->catName->text, tile->catLevel->text,
                                    tile->cat->color == Color(), tile->grade->IsLive(),
                                    tile->transform().anchoredPosition.y));
      }
    }
    return lines;
  }

  const Ref<CatBoxPopSetter> book = MakeBook();
};

class FullCatBook : public CatBook {
 protected:
  FullCatBook() : CatBook(BuildFlags::Full()) {}
};

TEST_F(CatBook, ScrollsOnlyToACatThatIsGivenAndKeepsOneInset) {
  const float top = book->viewPort->transform().offsetMax().y;
  // The height belongs to Utility rather than to the book, so it would outlast this test if it
  // were left at 100.
  Utility::saftyTopH = 100;
  for (const NewCats& cat : box().GetNewCats_ListAll()) {
    // Going inactive and active again around Init makes the book go through its opening once per
    // cat. The later check of top - 100 shows that the inset isn't added again with each opening.
    book->object().SetActive(false);
    book->Init(cat.CatID);
    book->object().SetActive(true);
    Step(2);
    const Rect view = book->viewPort->transform().WorldBounds();
    EXPECT_TRUE(view.Contains(CentreOf(InBook(cat.CatID)))) << cat.CatID;
  }
  EXPECT_EQ(book->viewPort->transform().offsetMax().y, top - 100);
  Utility::InitStrechSizes();

  // Opened without a cat, the book must stay where it was left, here halfway down, give or take
  // 0.03.
  book->list->SetNormalizedY(0.5f);
  Open();
  EXPECT_NEAR(book->list->normalizedPosition().y, 0.5f, 0.03f);
}

// A book opened again keeps its tiles where it finds the same cats in the same groups, and must
// show what a new book shows: a cat rescued, cats whose grade changed to one without a group.
TEST_F(CatBook, OpenedAgainItShowsWhatANewBookShows) {
  Open();
  const Ref<Object> tile = InBook("Cheese");
  // Closes and reopens the shared book, then compares it with a new one given the same cat. Both
  // get "Cheese", so neither differs merely because it was asked to scroll elsewhere.
  const auto matchesANewBook = [&] {
    book->GetComponent<UI_PopupBehaviour>()->ClosePopup();
    RunFor(0.5f);
    Open("Cheese");
    const Ref<CatBoxPopSetter> fresh = MakeBook();
    fresh->Init("Cheese");
    Step();
    EXPECT_EQ(Describe(*book), Describe(*fresh));
    fresh->object().Destroy();
  };
  box().SetNewCats_Home("Cheese");
  matchesANewBook();
  // Compares the objects themselves: the tile held since the first opening must still be the one
  // in the book, not a lookalike.
  EXPECT_EQ(InBook("Cheese"), tile);
  EXPECT_EQ(InBook("Cheese")->GetComponent<CatBoxPopObjSetter>()->catName->text, "Cheese");
  EXPECT_EQ(book->catCounter->text, fmt::format("1/{}", box().GetNewCats_List().size()));
  // The line for group 1 is its name, its counter and an empty theme title, which is why the
  // expected text ends in a space.
  EXPECT_THAT(Describe(*book),
              testing::Contains(fmt::format("1 (1/{}) ", box().GetNewCats_ListRare(1).size())));

  // Guards the next step: if Socks weren't in group 1, the update would leave it alone and its
  // absence below would prove nothing.
  ASSERT_EQ(box().GetNewCats("Socks")->Rare, 1);
  EditSave("UPDATE NewCats SET Rare = 0 WHERE Rare = 1");
  matchesANewBook();
  EXPECT_FALSE(InBook("Socks"));
}

TEST_F(CatBook, EveryCatsCardFitsInEveryLanguage) {
  EditSave("UPDATE NewCats SET Home = 1");
  for (const char* language : {"en", "ko", "ja", "tw"}) {
    // The language is set both in Global and in the engine before any card opens, so the card is
    // filled and measured in the same language.
    Global.LANGUAGE = language;
    engine->SetLanguage(language);
    for (const NewCats& cat : box().GetNewCats_List()) {
      SCOPED_TRACE(cat.CatID + " " + language);
      const auto card = OpenCard<SimpleCatInfoPopSetter>(cat.CatID);
      EXPECT_TRUE(card->cat->sprite);
      EXPECT_FALSE(card->comment->Overflows() || card->comment->IsTooSmall());
      // The card is closed before the next one opens, because OpenCard finds a card by its type
      // under popups() and not by its cat.
      card->ClickedClose();
    }
  }
}

TEST_F(CatBook, EveryCatHasItsRescuePictureAndAStateForEachAction) {
  const auto rescue =
      CreatePopup<RescuePopSetter>(Utility::GetPrefabs_GamePopup("RescuePop"), popups());
  for (const NewCats& cat : box().GetNewCats_List()) {
    SCOPED_TRACE(cat.CatID);
    rescue->Init(cat.CatID);
    EXPECT_TRUE(rescue->cat->sprite);
    const auto animator = LoadTemplate("Prefabs/Home/" + cat.CatID)->GetComponent<Animator>();
    for (const IdleSlot& slot : kIdleSlots) {
      const int id = cat.*slot.idle;
      // The first action's state has no number: an id of 1 looks for "Action", an id of 3 for
      // "Action3".
      EXPECT_TRUE(animator->HasState(id > 1 ? fmt::format("Action{}", id) : "Action")) << id;
    }
  }
}

TEST_F(CatBook, AnEmptyCollectionHasFourEmptyGroups) {
  EditSave("DELETE FROM NewCats");
  // Asks for a cat that is no longer there, so opening must also cope with having nothing to
  // scroll to.
  Open("Cheese");
  EXPECT_EQ(book->catCounter->text, "0/0");
  // With no cats the share is nothing out of nothing; the bar must show 0, and a NaN would fail
  // this comparison.
  EXPECT_EQ(book->bar->fillAmount, 0);
  std::vector<std::string> groups;
  for (const Ref<Object>& group : book->popupParent->Children()) {
    groups.push_back(fmt::format("{}:{}", group->name(), group->transform().size().y));
  }
  EXPECT_THAT(groups, ElementsAre("4:150", "3:150", "2:150", "1:150"));
}

TEST_F(FullCatBook, LeavesOutWhatHasNoGroupOrNoPicture) {
  // Socks gets a rare number without a group, Mochi a theme that doesn't exist and Cheese a first
  // colour without a picture. The view by rarity must then drop only Socks, and the view by theme
  // only Mochi. Socks and Cheese also count as rescued.
  EditSave("UPDATE NewCats SET Rare = 9, Home = 1 WHERE CatID = 'Socks'");
  EditSave("UPDATE NewCats SET ThemeID = 'Gone' WHERE CatID = 'Mochi'");
  EditSave("UPDATE NewCats SET Color1 = 77, Home = 1 WHERE CatID = 'Cheese'");
  Open();
  EXPECT_FALSE(InBook("Socks"));
  EXPECT_TRUE(InBook("Mochi"));
  std::vector<bool> marbles;
  for (const Ref<Image>& marble : InBook("Cheese")->GetComponent<CatBoxPopObjSetter>()->marbles) {
    marbles.push_back(marble->IsLive());
  }
  // Only the first marble suffers from the unknown colour: the second and third still show.
  EXPECT_THAT(marbles, ElementsAre(false, true, true, false, false));

  book->LoadTheme();
  Step();
  EXPECT_FALSE(InBook("Mochi"));
  EXPECT_FALSE(InBook("Socks")->GetComponent<CatBoxPopObjSetter>()->grade->IsLive());
  EXPECT_EQ(OpenCard<CatInfoPopSetter>("Socks")->title->text, "Socks");
}

// The shared book loads its themes twice with a rescue in between, the fresh one just once. If the
// first count were carried over, Kitchen would show 1 + 2 = 3 cats instead of 2.
TEST_F(FullCatBook, ThemesLoadedAgainCountTheirCatsAfresh) {
  const Ref<CatBoxPopSetter> fresh = MakeBook();
  box().SetNewCats_Home("Mochi");
  book->LoadTheme();
  Step();
  box().SetNewCats_Home("Cocoa");
  book->LoadTheme();
  fresh->LoadTheme();
  Step();
  EXPECT_EQ(Describe(*book), Describe(*fresh));
  EXPECT_THAT(InBook("Kitchen")->GetComponent<CatBoxPopItem_ThemeSetter>()->title->text,
              testing::HasSubstr("(2/"));
}

TEST_F(FullCatBook, ABonusNeedsItsCatsAndIsPaidOnce) {
  // Whether the button takes hits is read before the presses, since being paid may change it.
  // ClickedBonus is called directly and twice, so it must itself refuse a bonus that isn't due or
  // was already paid.
  const auto claim = [&] {
    book->LoadTheme();
    Step();
    const auto group = InBook("Kitchen")->GetComponent<CatBoxPopItem_ThemeSetter>();
    const bool isOffered = group->btnBonus->takesHits;
    group->ClickedBonus();
    group->ClickedBonus();
    return fmt::format("{} {}", isOffered, box().GetCoins());
  };
  // Four rescued cats are one short of the Kitchen bonus; Basil below completes it and brings 500
  // coins a single time.
  for (const char* cat : {"Mochi", "Cocoa", "Berry", "Toast"}) box().SetNewCats_Home(cat);
  EXPECT_EQ(claim(), "false 0");
  box().SetNewCats_Home("Basil");
  EXPECT_EQ(claim(), "true 500");
  EXPECT_EQ(claim(), "false 500");
}

TEST_F(FullCatBook, CatsAreDrawnByWeightAndASpecialDrawCanMiss) {
  EditSave("DELETE FROM NewCats");
  box().UpdateSyncNewCats_Default({.CatID = "Cheese", .CatType = "Fixed", .Draw = 30});
  box().UpdateSyncNewCats_Default({.CatID = "Socks", .CatType = "Fixed", .Draw = 10});
  // Leo needs more IQ than the player has, yet its weight still counts. Of a total of 40, Comet
  // takes 10, so about 250 of 1000 draws, and the other 750 miss with an empty name.
  box().UpdateSyncNewCats_Default({.CatID = "Leo", .CatType = "SP", .Draw = 30, .MoreIQ = 999});
  box().UpdateSyncNewCats_Default({.CatID = "Comet", .CatType = "SP", .Draw = 10});
  std::map<std::string, int> drawn;
  for (int round = 0; round < 1000; ++round) {
    ++drawn[DrawFixedCat()];
    ++drawn[DrawSpecialCat()];
  }
  EXPECT_EQ(drawn["Cheese"] + drawn["Socks"], 1000);
  // Socks has 10 of 40, again 250 of 1000. The standard deviation is about 13.7, so 45 allows some
  // 3.3 of them.
  EXPECT_NEAR(drawn["Socks"], 250, 45);
  EXPECT_NEAR(drawn["Comet"], 250, 45);
  EXPECT_EQ(drawn["Comet"] + drawn[""], 1000);

  // Once Leo is owned it must leave the draw along with its weight, so a single bonus is sure to
  // bring Comet.
  box().SetNewCats_Home("Leo");
  book->CallbackClickedBonus({.Item = "SPCat"});
  EXPECT_TRUE(box().IsExistNewCats("Comet"));
  EXPECT_TRUE(popups()->Child("RescuePop_Nolla"));
}

TEST_F(FullCatBook, TheClosedCardLightsTheConditionsThatAreMet) {
  box().AddUserAction(UserActionID::Failed, 30);
  box().AddUserAction(UserActionID::Challenges, 2);
  std::vector<std::string> rows;
  const auto card = OpenCard<ClosedCatPopSetter>("Ember");
  for (const auto& row : card->object().GetComponentsInChildren<ClosedCatPopItemSetter>()) {
    // The number at the end of a row is the alpha of its text: 1 for a condition that is met, 0.5
    // for one that isn't. Exactly 30 failures are enough for "Fail 30 times", while 2 challenges
    // fall short of 3.
    rows.push_back(fmt::format("{} {}", row->comment->text, row->comment->color.a));
  }
  EXPECT_THAT(rows, ElementsAre("Win it at rock-paper-scissors 1", "Fail 30 times 1",
                                "Meet 3 challenges 0.5"));
}

TEST_F(FullCatBook, TheCardListsFiveActionsAndItsBarSurvivesAMissingLimit) {
  // Leo must have more actions than the card has rows, or the count of 5 below wouldn't show that
  // the list is cut.
  ASSERT_EQ(DBManager::Instance().GetCatIdleDataList("Leo").size(), 6u);
  for (const auto& [level, width] : {std::pair(2, 314), {99, 74}}) {
    // DearExp is the same in both passes, so the two widths differ by level alone.
    EditSave(fmt::format("UPDATE NewCats SET Home = 1, DearExp = 30, DearLv = {}", level));
    const auto card = OpenCard<CatInfoPopSetter>("Leo");
    EXPECT_EQ(card->bar->transform().size().x, width);
    EXPECT_EQ(card->popupParent->childCount(), 5);
    card->ClickedClose();
  }
}

TEST_F(FullCatBook, AThumbnailStandsStillAndPlaysOnceWhenItsActionIsLearned) {
  box().SetNewCats_Home("Cheese");
  const auto card = OpenCard<CatInfoPopSetter>("Cheese");
  const auto thumbs = card->object().GetComponentsInChildren<HomeCatSetter>();
  // The second thumbnail and the second learn button further down belong together, so both are
  // picked by the same index.
  const Ref<Object> waver = &thumbs.at(1)->object();
  const auto pose = [&] {
    return Utility::FindGameObject(*waver, "PawR")->transform().anchoredPosition;
  };
  const auto breath = [&] { return Utility::FindGameObject(*waver, "Body")->transform().scale; };
  const Vec2 first = pose(), held = breath();
  EXPECT_GT(first.y, 100) << "the paw is up";
  // Before the action is learned a tap must move neither the paw nor the body, which would
  // otherwise breathe.
  Tap(waver);
  RunFor(0.3f);
  EXPECT_EQ(pose(), first);
  EXPECT_EQ(breath(), held);

  card->object().GetComponentsInChildren<CatInfoPopItemSetter>().at(1)->ClickedBtnLearn();
  Tap(waver);
  RunFor(0.3f);
  EXPECT_LT(pose().y, first.y - 20);
  // By now 1.7 seconds have passed since the tap: the action has ended, the paw is back within 2
  // units and the animator has switched itself off.
  RunFor(1.4f);
  EXPECT_NEAR(pose().y, first.y, 2);
  EXPECT_FALSE(waver->GetComponent<Animator>()->IsEnabled());
}

}  // namespace
}  // namespace ww
