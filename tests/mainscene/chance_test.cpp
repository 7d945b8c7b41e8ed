/*
 * Tests the chance games, their offers and prize popups, both for the odds they keep and for what
 * they pay, say and sound like. Most tests open a popup directly with Open, which has its answers
 * sent to a ChanceListener, and then compare what was heard with the save, the pictures and the
 * sounds. Two go through the game scene instead, from the offer to the prize. Results are random,
 * so shares are checked over many rounds with ExpectShare, and tests that need a certain ending
 * play until it comes.
 */
#include <cmath>
#include <functional>
#include <set>

#include "app/sound/sound_code.h"
#include "base/utility.h"
#include "data/db_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "mainscene/chance/offers.h"
#include "mainscene/chance/prize_popups.h"
#include "mainscene/chance/rps_game.h"
#include "mainscene/chance/wheel.h"
#include "tests/stage/stage_fixture.h"

namespace ww {

// Stands in for whoever opened the popup. Popups call back by object and message name, so the two
// methods must be registered in Describe under the names that Open passes on.
class ChanceListener final : public Component {
 public:
  std::vector<std::string> heard;

  static void Describe(Type<ChanceListener>& type) {
    type.Message("Hear", &ChanceListener::Hear);
    type.Message("HearAd", &ChanceListener::HearAd);
  }

  void Hear(const std::string& answer) { heard.push_back(answer); }
  // The message for an ad carries no answer, so a word of its own is stored to keep its place
  // among the others in heard.
  void HearAd() { heard.push_back("ad"); }
};

WW_COMPONENT(ChanceListener);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Chance : public StageFixture {
 protected:
  Chance() : StageFixture(BuildFlags::Full()) {}

  template <class Setter, class... Arguments>
  Ref<Setter> Open(std::string_view name, Arguments... arguments) {
    const auto popup = CreatePopup<Setter>(Utility::GetPrefabs_GamePopup(name), popups());
    popup->Init(arguments...);
    // An offer can also be accepted by watching an ad and so takes a second message name; the
    // other popups have just one. The callback is set before Open, so no answer can come too early
    // to be heard.
    if constexpr (std::derived_from<Setter, ChanceOfferSetter>) {
      popup->SetCallback(&listener->object(), "Hear", "HearAd");
    } else {
      popup->SetCallback(&listener->object(), "Hear");
    }
    popup->Open();
    return popup;
  }

  static Ref<Object> Part(const Component& of, std::string_view name) {
    return Utility::FindGameObject(of.object(), name);
  }
  static int Catfood() { return box().GetHavings(HaveID::Catfood); }
  static int IQ() { return box().GetHavings(HaveID::IQ); }
  static DBManager& data() { return DBManager::Instance(); }

  // Taps through five hurried turns, and gives the number that were won.
  int PlayTurns(RPSGamePopSetter& duel) {
    // At 1000 times the speed a turn is over within the three steps that follow each tap.
    for (const auto& clips : {duel.gameAction, duel.priceOK, duel.priceX}) clips->speed = 1000;
    const std::map<std::string, std::string> beats = {
        {"Rock", "Scissors"}, {"Scissors", "Paper"}, {"Paper", "Rock"}};
    int wins = 0;
    for (int turn = 0; turn < 5; ++turn) {
      // The map is sorted by key, so the hands come as Paper, Rock, Scissors, Paper, Rock.
      const std::string hand = std::next(beats.begin(), turn % 3)->first;
      Tap(&*Part(duel, hand));
      Step(3);
      // The turn's icon tells who won, and the other signs are then checked against it.
      const bool isWon = duel.icons[turn]->sprite == duel.iconImgs[0];
      wins += isWon;
      EXPECT_TRUE(duel.icons[turn]->object().IsActive());
      EXPECT_EQ(duel.nollaHand->sprite.name(), hand);
      // A lost turn must show the hand that beats the player's, found by following the map twice:
      // Rock beats Scissors, Scissors beats Paper, and Paper beats Rock. There are no draws.
      EXPECT_EQ(duel.satanHand->sprite.name(),
                "Boss" + (isWon ? beats.at(hand) : beats.at(beats.at(hand))));
      const int chance = data().GetRPSGiftRate(wins);
      EXPECT_EQ(duel.winRate->text, fmt::format("Prize chance {}%", chance));
      // The gauge doesn't run from 0 to 1: a chance of 0 fills 0.172 of it, 50 fills 0.5 and 100
      // fills 0.828.
      EXPECT_NEAR(duel.gauge->fillAmount, 0.172 + 0.00656 * chance, 1e-5);
    }
    Step(3);
    // A lost duel stays open until this button is pressed, so it is pressed here to let the duel
    // give its answer too.
    if (duel.btnFailDone->IsActive()) Tap(&*duel.btnFailDone);
    return wins;
  }

  // Within three and a half standard deviations.
  static void ExpectShare(int count, int rounds, double share, std::string_view what) {
    // The deviation is that of a binomial count. For 2000 rounds and a share of 0.2 it is about
    // 17.9, so 400 may be off by some 63. A share of 0 or 1 leaves no room at all and must be met
    // exactly.
    EXPECT_NEAR(count, rounds * share, 3.5 * std::sqrt(rounds * share * (1 - share))) << what;
  }

  Ref<ChanceListener> listener =
      Spawn("{components: [ChanceListener]}")->GetComponent<ChanceListener>();
};

TEST_F(Chance, DuelsAreWonAndPaidAsTheTablesSay) {
  constexpr int kRounds = 600;
  std::array<int, 6> ended{}, paid{};
  int allWins = 0;
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    const auto duel = Open<RPSGamePopSetter>("RPSGamePop", true);
    const int wins = PlayTurns(*duel);
    // Each duel must answer exactly once, won or lost; this also makes back() below the answer of
    // this duel.
    ASSERT_EQ(listener->heard.size(), round + 1u);
    allWins += wins;
    ++ended[wins];
    paid[wins] += listener->heard.back() == "OK";
    duel->object().Destroy();
    Step();
  }
  EXPECT_EQ(box().GetUserAction(UserActionID::MiniWins), allWins);

  // shares[w] is the probability of having w wins so far; before the first turn it is all on 0
  // wins.
  std::array<double, 6> shares{1};
  for (int turn = 1; turn <= 5; ++turn) {
    // Goes from many wins to few, so that what has just risen to wins + 1 isn't raised again in
    // the same turn. With a first rate of 40, turn 1 leaves 0.6 at no wins and 0.4 at one.
    for (int wins = turn - 1; wins >= 0; --wins) {
      const double rising = shares[wins] * data().GetRPSWinRate(turn, wins) / 100;
      shares[wins + 1] += rising;
      shares[wins] -= rising;
    }
  }
  for (int wins = 0; wins <= 5; ++wins) {
    SCOPED_TRACE(wins);
    ExpectShare(ended[wins], kRounds, shares[wins], "games");
    // Measured against the duels that ended with this many wins, not against all rounds, because
    // the prize rate depends on the wins.
    ExpectShare(paid[wins], ended[wins], data().GetRPSGiftRate(wins) / 100.0, "prizes");
  }
}

TEST_F(Chance, PrizesAreDrawnAsTheirRowsSay) {
  constexpr int kRounds = 4000;
  const auto expectShares = [](ChancePrize (*draw)(), const std::vector<RPSResult>& rows,
                               const std::string& inPlaceOfACat) {
    // Gives rows and drawn prizes the same names, so both can be counted in one way. A special cat
    // goes under the name of its substitute, and the empty result and the box have no amount.
    const auto name = [&](const auto& prize) -> std::string {
      if (prize.Item == "SPCat") return inPlaceOfACat;
      return prize.Item == "x" || prize.Item == "RandomBox" ? prize.Item
                                                            : prize.Item + ToText(prize.EA);
    };
    std::map<std::string, int> counts, percents;
    for (int round = 0; round < kRounds; ++round) ++counts[name(draw())];
    int below = 0;
    for (const RPSResult& row : rows) {
      // RateCode is a running total, so a row's own percentage is the step from the row before:
      // 20, 50, 100 mean 20, 30 and 50. Rows with the same name are added together.
      percents[name(row)] += row.RateCode - std::exchange(below, row.RateCode);
    }
    for (const auto& [prize, percent] : percents) {
      ExpectShare(counts[prize], kRounds, percent / 100.0, prize);
    }
  };
  // A new player meets no special cat's needs.
  expectShares(DrawChancePrize, data().GetRPSResultList(), "RandomBox");
  expectShares(DrawBoxPrize, data().GetRandomBoxResultList(), "x");
}

TEST_F(Chance, AHandCountsNeitherDuringATurnNorAfterTheLast) {
  const auto duel = Open<RPSGamePopSetter>("RPSGamePop", true);
  for (int turn = 0; turn < 5; ++turn) {
    duel->ClickedRock();
    // This press comes while the turn for Rock is still running. Rock must stay the pressed
    // button, and the turn must not be counted twice.
    duel->ClickedPaper();
    EXPECT_EQ(duel->btnRockImg->sprite, duel->rockImgs[1]);
    RunFor(2);
  }
  // All five turns are over, so the press must change neither the hand shown nor the button's
  // picture.
  duel->ClickedPaper();
  EXPECT_EQ(duel->nollaHand->sprite.name(), "Rock");
  EXPECT_EQ(duel->btnPaperImg->sprite, duel->paperImgs[0]);
}

TEST_F(Chance, AnOfferAnswersOnceAndOnlyForWhatWasGiven) {
  box().SetHavings(HaveID::Catfood, 0);
  device.ads().outcome = AdOutcome::CloseOnly;
  const auto offer = Open<TryRoulettePopSetter>("TryRoulettePop");
  RunFor(1);
  // Neither way in may work yet: there is no cat food to pay with, and the ad is closed without a
  // reward.
  Tap(&*Part(*offer, "Pay"));
  Tap(&*Part(*offer, "Ad"));
  RunFor(6);
  EXPECT_THAT(listener->heard, IsEmpty());

  device.ads().outcome = AdOutcome::RewardThenClose;
  Tap(&*Part(*offer, "Ad"));
  // Cleared after the tap on the ad button, so the list holds only what follows it.
  device.speaker().sounds.clear();
  for (int frame = 0; frame < 6 * kStepsPerSecond; ++frame) {
    // Presses the pay button in each frame for six seconds, during the ad and after the offer has
    // closed. It calls the handler directly, so the offer itself has to ignore presses that come
    // at the wrong time.
    offer->ClickedBtnCatfoodRoulette();
    Step();
  }
  EXPECT_THAT(listener->heard, ElementsAre("ad"));
  EXPECT_FALSE(offer->object().IsActive());
  std::vector<std::string> sounds;
  for (const auto& sound : device.speaker().sounds) sounds.push_back(sound.file.stem().string());
  EXPECT_THAT(sounds, ElementsAre("5. popup cencel", "3. touch failed", "5. popup cencel"));
}

TEST_F(Chance, TheGameScenePaysWhatTheOfferOrTheBoxShowed) {
  std::set<std::string> endings;
  for (int round = 0; round < 60 && !HasFailure(); ++round) {
    // Set anew each round so that the cat food won can be worked out from a known start. Coins
    // pile up over the rounds, which is why their old amount is noted instead.
    box().SetHavings(HaveID::Catfood, 5);
    const int coins = ParseInt(box().GetCoins()).value();
    Enter(kPlainGame);
    game().object().Send("CallbackBtnMiniGame");
    const auto offer = FindComponent<TryRPSGamePopSetter>();
    const bool isBox = offer->randomBox->IsActive();
    const std::string promised = offer->catfood->text + offer->coin->text;
    // Every fourth round is entered by an ad, which must cost nothing; the others pay 1 cat food,
    // hence the 4 further down.
    const bool isAd = round % 4 == 0;
    RunFor(1);
    Tap(&*Part(*offer, isAd ? "Ad" : "Pay"));
    RunFor(isAd ? 6 : 0.5f);
    const auto duel = FindComponent<RPSGamePopSetter>();
    PlayTurns(*duel);
    RunFor(4);

    const int catfoodWon = Catfood() - (isAd ? 5 : 4);
    const int coinsWon = ParseInt(box().GetCoins()).value() - coins;
    EXPECT_EQ(game().catFoodCount->text, "<sprite=0>" + ToText(Catfood()));
    const auto bonus = FindComponent<NollaBonusPopSetter>();
    if (!bonus) {
      EXPECT_EQ(catfoodWon + coinsWon, 0);
      const bool isEmptyBox = FindComponent<RandomBoxPopSetter>();
      // Without a bonus, the duel may have been won only if the prize was a box with nothing in
      // it.
      EXPECT_EQ(duel->priceOK->object().IsActive(), isEmptyBox);
      endings.insert(isEmptyBox ? "empty box" : "lost");
      continue;
    }
    const Label& shown = coinsWon ? *bonus->bonusCoin : *bonus->bonusCatfood;
    EXPECT_TRUE(shown.object().IsActive());
    EXPECT_EQ(shown.text, fmt::format("<sprite=0>+{}", catfoodWon + coinsWon));
    // A box doesn't tell what it holds, so it promises no text; otherwise the bonus must be word
    // for word what the offer showed.
    EXPECT_EQ(promised, isBox ? "" : shown.text);
    endings.insert(isBox ? "box" : coinsWon ? "coins" : "cat food");
  }
  // The set is sorted, so the endings are listed by alphabet. It also proves that 60 rounds
  // reached all five.
  EXPECT_THAT(endings, ElementsAre("box", "cat food", "coins", "empty box", "lost"));
  EXPECT_EQ(box().GetUserAction(UserActionID::MiniPlays), 60);
}

TEST_F(Chance, AButtonThatClosesAPrizeOrAnOfferPlaysItsOwnSoundsBeforeThePopups) {
  box().SetHavings(HaveID::Catfood, 5);
  const struct {
    const char* what;
    // Opening and pressing are separate steps, so the sounds and answers of the opening can be
    // cleared in between. The returned press holds its own Ref to the popup.
    std::function<std::function<void()>()> open;  // Gives the press that closes it.
    const char* answer;
  } cases[] = {
      {"bonus",
       [this] {
         const auto bonus = Open<NollaBonusPopSetter>("NollaBonusPop", std::string("Catfood"), 3);
         return [bonus] { bonus->ClickedBtnClose(); };
       },
       ""},
      {"empty box",
       [this] {
         const auto box = Open<RandomBoxPopSetter>("RandomBoxPop", false);
         return [box] { box->ClickedBtnClose(); };
       },
       "close"},
      {"paid duel",
       [this] {
         const auto offer =
             Open<TryRPSGamePopSetter>("TryRPSGamePop", std::string("Catfood"), 2, std::string());
         return [offer] { offer->ClickedBtnCatfoodGame(); };
       },
       ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    const auto press = test.open();
    RunFor(1);
    listener->heard.clear();
    device.speaker().sounds.clear();
    press();
    std::vector<std::string> played;
    // No frame is run between the press and this list, so all four sounds must be started by the
    // press itself, in this order.
    for (const auto& sound : device.speaker().sounds) played.push_back(sound.file.stem());
    EXPECT_THAT(played, ElementsAre(SoundCode::SFX_2, SoundCode::SFX_5, SoundCode::SFX_3,
                                    SoundCode::SFX_5));
    EXPECT_THAT(listener->heard, ElementsAre(test.answer));
    RunFor(1.5f);
  }
}

TEST_F(Chance, TheOfferedSpecialCatIsOwnedOnceItIsWon) {
  // Plenty of IQ lets the player meet a special cat's needs, and the cat food pays for the many
  // duels it can take to win one.
  box().SetHavings(HaveID::IQ, 1000);
  box().SetHavings(HaveID::Catfood, 100);
  const NewCats cat = box().GetNewCats_List_SP().at(0);
  const Sprite picture = LoadSprite("Sprites/CatBig/" + data().GetCatImgData(cat.CatID)->Rescue);
  for (int round = 0; round < 1000 && !box().IsExistNewCats(cat.CatID); ++round) {
    Enter(kPlainGame);
    game().object().Send("CallbackBtnMiniGame");
    const auto offer = FindComponent<TryRPSGamePopSetter>();
    // Offers of anything else are left unpaid, and the next round enters the scene again.
    if (offer->spCat->sprite != picture) continue;
    RunFor(0.5f);
    Tap(&*Part(*offer, "Pay"));
    RunFor(0.5f);
    const auto duel = FindComponent<RPSGamePopSetter>();
    PlayTurns(*duel);
    // The cat must be owned right after a won duel and must not be after a lost one.
    ASSERT_EQ(box().IsExistNewCats(cat.CatID), duel->priceOK->object().IsActive());
  }
  EXPECT_TRUE(Find("RescuePop_Nolla"));
}

TEST_F(Chance, TheWheelPaysAsItsRowSays) {
  constexpr int kRounds = 2000;
  // Enough for every spin to take its 1 cat food even if none of them paid anything back.
  box().SetHavings(HaveID::Catfood, kRounds);
  // With every special cat owned, their share is split between 1 cat food and 10 IQ.
  for (const NewCats& cat : box().GetNewCats_ListAll()) box().SetNewCats_Home(cat.CatID);
  const auto wheel = Open<RoulettePopSetter>("RoulettePop", 5, true);
  std::map<std::pair<int, int>, int> counts;
  for (int round = 0; round < kRounds; ++round) {
    // One is taken off beforehand for the price, so the counts hold the prize alone: a spin that
    // pays 2 is counted as {2, 0} and a loss as {0, 0}. Init must have settled everything by the
    // time it returns.
    const int catfood = Catfood() - 1, iq = IQ();
    wheel->Init(5, false);
    ++counts[{Catfood() - catfood, IQ() - iq}];
  }
  const RouletteRate row = data().GetRouletteRate(5).value();
  // Has to come before the lookups below, because counts[...] would add a missing prize and change
  // the size. The fifth entry is the loss.
  EXPECT_EQ(counts.size(), 5u);
  ExpectShare(counts[{2, 0}], kRounds, row.CatfoodX2 / 100.0, "2 cat food");
  ExpectShare(counts[{1, 0}], kRounds, (row.CatfoodX1 + row.SPCat / 2.0) / 100, "1 cat food");
  // The column names don't give the amounts: IQX50 pays 10 IQ and IQX10 pays 5.
  ExpectShare(counts[{0, 10}], kRounds, (row.IQX50 + row.SPCat / 2.0) / 100, "10 IQ");
  ExpectShare(counts[{0, 5}], kRounds, row.IQX10 / 100.0, "5 IQ");
}

TEST_F(Chance, TheWheelClosesWithItsOwnSoundBeforeThePopups) {
  const auto wheel = Open<RoulettePopSetter>("RoulettePop", 5, true);
  wheel->wheelSpeed = 100;
  RunFor(1.5f);
  ASSERT_EQ(listener->heard.size(), 1u);
  std::vector<std::string> played;
  for (const auto& sound : device.speaker().sounds) played.push_back(sound.file.stem());
  // Keeps end() - 3 below within the list.
  ASSERT_GE(played.size(), 3u);
  EXPECT_THAT(std::vector(played.end() - 3, played.end()),
              ElementsAre(SoundCode::SFX_5, SoundCode::SFX_3, SoundCode::SFX_5));
}

TEST_F(Chance, TheWheelStopsOnThePictureOfItsAnswer) {
  const std::map<std::string, std::string> pictures = {
      {"IQX50", "brain+10"},      {"IQX10", "brain+5"}, {"CatfoodX2", "Catfood+2"},
      {"CatfoodX1", "Catfood+1"}, {"SPCat", "SPCat"},   {"Lose", "dashing-away"}};
  box().SetHavings(HaveID::IQ, 1000);
  std::set<std::string> codes;
  // Spins until each of the six answers has come up, with 1000 rounds as a limit.
  for (int round = 0; round < 1000 && codes.size() < pictures.size(); ++round) {
    const int unowned = box().GetNewCats_SumDraw_SP();
    const auto wheel = Open<RoulettePopSetter>("RoulettePop", 5, true);
    wheel->wheelSpeed = 100;
    RunFor(1.5f);
    ASSERT_EQ(listener->heard.size(), round + 1u);
    const std::string code = listener->heard.back();
    codes.insert(code);
    // The summed weight of the special cats still to be won must drop when a cat is the answer,
    // and stay the same for the others.
    EXPECT_EQ(box().GetNewCats_SumDraw_SP() < unowned, code == "SPCat");

    auto icons = wheel->resultBoard->GetComponentsInChildren<Image>(Search::IncludeInactive);
    std::erase_if(icons, [](const Ref<Image>& image) { return image->object().name() != "Icon"; });
    // Finds the icon nearest to straight up from the centre of the board. The value is the cosine
    // of the angle from upright: an icon at (0, 200) gives 1, one at (173, 100) about 0.5,
    // whatever its distance.
    const auto top = std::ranges::max(icons, {}, [&](const Ref<Image>& icon) {
      const Vec2 out = CentreOf(&icon->object()) - CentreOf(&*wheel->resultBoard);
      return out.y / std::hypot(out.x, out.y);
    });
    const auto amount =
        top->object().parent()->GetComponentInChildren<Label>(Search::IncludeInactive);
    // Not every picture has an amount beside it, so the label may be missing; "brain" with "+10"
    // makes "brain+10".
    EXPECT_EQ(std::string(top->sprite.name()) + (amount ? amount->text : ""), pictures.at(code));
    wheel->object().Destroy();
  }
  EXPECT_EQ(codes.size(), pictures.size());
}

TEST_F(Chance, AWheelWithoutRatesTakesNothingAndCloses) {
  box().SetHavings(HaveID::Catfood, 3);
  // There are no rates for 99, so the wheel must close by itself before it takes the price or
  // sends an answer.
  const auto wheel = Open<RoulettePopSetter>("RoulettePop", 99, false);
  RunFor(1);
  EXPECT_FALSE(wheel->object().IsActive());
  EXPECT_EQ(Catfood(), 3);
  EXPECT_THAT(listener->heard, IsEmpty());
}

}  // namespace
}  // namespace ww
