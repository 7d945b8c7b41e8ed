/*
 * Opens the stage's popups over a running game and checks their texts, pictures, charges and
 * rewards. A test sets up the save, Global or the outcome of the ads, creates or finds a popup,
 * then taps or calls its buttons. Step and RunFor move time on, so a popup needs such a run before
 * its opening has finished and its buttons are tapped. Popups made with Create are new each time,
 * while the hint popup is found in the scene and used again.
 */
#include <set>

#include "app/popups/public_popup_manager.h"
#include "base/utility.h"
#include "data/db_manager.h"
#include "stage/popups/clear_popups.h"
#include "stage/popups/dialogue.h"
#include "stage/popups/fail_popups.h"
#include "stage/popups/hint_popup.h"
#include "stage/popups/speakers.h"
#include "tests/stage/stage_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;

// Its briefing offers three goals and a dialogue of several lines, which the tests below count on.
constexpr int kTalkativeGame = 90010;

class StagePopups : public StageFixture {
 protected:
  StagePopups() { Enter(kTalkativeGame); }

  template <class Setter>
  Ref<Setter> Create(std::string_view name) {
    return CreatePopup<Setter>(Utility::GetPrefabs_GamePopup(name), popups());
  }

  std::vector<std::string> Goals(const GameData& data) {
    const auto quiz = Create<QuizPopSetter>("QuizPop");
    quiz->Init(data);
    std::vector<std::string> lines;
    // Only the goals under this new popup are read, as the popups of earlier calls are left
    // standing.
    for (const auto& goal : quiz->object().GetComponentsInChildren<ChallengeItem>()) {
      lines.push_back(goal->comment->text);
    }
    return lines;
  }

  HintPopSetter& OpenHints() {
    game().ClickedHint();
    RunFor(0.4f);
    return *FindComponent<HintPopSetter>();
  }

  static Ref<Object> Part(const Component& of, std::string_view name) {
    return Utility::FindGameObject(of.object(), name);
  }
};

TEST_F(StagePopups, TheBriefingListsWhatCanStillBeEarned) {
  GameData data = *game().data;
  EXPECT_THAT(Goals(data),
              ElementsAre("Win by try #1: bonus IQ +5", "Win within 20 seconds: bonus IQ +3",
                          "Win in 4 touches or fewer: bonus IQ +2"));

  // Cheese is now home, so a stage that offers Cheese promises nothing.
  box().SetNewCats_Home("Cheese");
  // Rescue x means no cat whatever IfCat says, and a name means that cat unless it is home. Rescue
  // o defers to IfCat, where x still promises a cat but Cheese, already home, does not.
  const struct {
    const char *rescue, *ifCat;
    bool promisesCat;
  } cases[] = {{"x", "Stray", false}, {"Stray", "x", true}, {"Cheese", "x", false},
               {"o", "x", true},      {"o", "Stray", true}, {"o", "Cheese", false}};
  for (const auto& [rescue, ifCat, promisesCat] : cases) {
    Global.currentStageData->Rescue = rescue;
    data.IfCat = ifCat;
    EXPECT_EQ(Goals(data).size(), 3u + promisesCat) << rescue << " " << ifCat;
  }

  Global.currentStageData->Win = 1;
  EXPECT_THAT(Goals(data), ElementsAre());
}

TEST_F(StagePopups, TheBriefingHidesACaptionThatItWouldHalfCoverUntilItCloses) {
  const Ref<Object> caption = FindWithTag("Caption");
  const Vec2 top = caption->transform().position();
  // The caption's own height is clear of the briefing; at 196 the briefing would cover part of it,
  // so it must hide.
  for (const float y : {top.y, 196.0f}) {
    SCOPED_TRACE(y);
    caption->transform().SetPosition({top.x, y});
    const auto quiz = Create<QuizPopSetter>("QuizPop");
    quiz->Init(*game().data);
    quiz->Open();
    RunFor(0.6f);
    EXPECT_EQ(caption->IsActive(), y == top.y);
    // The popup is destroyed without its closing button, so the caption has to come back on that
    // path too.
    quiz->object().Destroy();
    Step();
    EXPECT_TRUE(caption->IsActive());
  }
}

TEST_F(StagePopups, TheSpeakerIsLitAndTheListenerGrey) {
  const auto quiz = Create<QuizPopSetter>("QuizPop");
  const auto isLit = [](const Portrait& side) {
    // Color() is the untinted picture; any other tint counts as grey here.
    return Part(side, "Body")->GetComponent<Image>()->color == Color();
  };
  quiz->Init(*game().data);
  quiz->ClickedNext();
  EXPECT_EQ(quiz->nameText->text, "NoLLa");
  EXPECT_TRUE(isLit(*quiz->rightChar));
  EXPECT_FALSE(isLit(*quiz->leftChar));
  EXPECT_EQ(quiz->rightChar->transform().scale.x, -1);

  quiz->ClickedNext();
  EXPECT_FALSE(quiz->nameText->IsLive() || quiz->leftChar->IsLive() || quiz->rightChar->IsLive());

  quiz->ClickedNext();
  // The step lets the swap of speakers on the left finish before the parts are looked up.
  Step();
  EXPECT_TRUE(Part(*quiz->leftChar, "Boss"));
  EXPECT_FALSE(Part(*quiz->leftChar, "DurivAda"));
  EXPECT_TRUE(isLit(*quiz->leftChar));
  EXPECT_TRUE(quiz->rightChar->IsLive());
  EXPECT_FALSE(isLit(*quiz->rightChar));
}

TEST_F(StagePopups, EverySpeakerShowsEveryEmotion) {
  Portrait& portrait = *Create<ClearTalkPopSetter>("ClearTalkPop")->leftChar;
  const auto pictureOf = [&](const char* part) {
    return Part(portrait, part)->GetComponent<Image>()->sprite.name();
  };
  for (const SpeakerName& speaker : kSpeakers) {
    std::set<std::string> looks;
    for (const std::string_view emotion : kEmotions) {
      portrait.Speak({.CharID = std::string(speaker.id), .Emotion = std::string(emotion)});
      Step(2);
      // Two emotions may share eyes or a face, so the pair is compared; the set stays smaller than
      // kEmotions if any pair repeats.
      looks.insert(pictureOf("Eyes") + pictureOf("Face"));
    }
    EXPECT_EQ(looks.size(), std::size(kEmotions)) << speaker.id;
  }
}

TEST_F(StagePopups, TheClearPopupAddsUpTheGains) {
  const auto plain = Create<NoCoinCorrectPopSetter>("NoCoinCorrectPop");
  plain->Init("", 100, 10, 0, "", true);
  // 100 held, 10 added and no bonus give 110; below, 100, 0 and 5 give 105.
  EXPECT_EQ(plain->nextPoint->text, "110");
  EXPECT_FALSE(plain->objBonusIQ->IsActive() || plain->rescueBox->IsActive());

  const auto rich = Create<CorrectPopSetter>("CorrectPop");
  // The coins come as text beyond the range of 32 bits, and adding 1 carries into a twelfth digit.
  // The gain of 0 hides plusPoint.
  rich->Init("", 100, 0, 5, "99999999999", 1, "Cheese");
  EXPECT_EQ(rich->nextPoint->text, "105");
  EXPECT_EQ(rich->nextCoin->text, "100000000000");
  EXPECT_FALSE(rich->plusPoint->IsLive());
  EXPECT_GT(rich->objBonusIQ->transform().size().x, rich->objIQ->transform().size().x);
  EXPECT_TRUE(rich->cat->IsLive());
  EXPECT_GT(rich->popBgPanel->transform().size().y, plain->popBgPanel->transform().size().y);
}

TEST_F(StagePopups, NextMovesTheMapOnOnlyAfterAFirstClear) {
  Global.currentStageData->Review = 1;
  // The 0 comes last because it is the one expected to set the flags, and nothing in the loop
  // clears them.
  for (const int win : {1, 2, 0}) {
    Global.currentStageData->Win = win;
    Create<NoCoinCorrectPopSetter>("NoCoinCorrectPop")->ClickedBtnNextLv();
    EXPECT_EQ(Global.isNextMove, win == 0);
    EXPECT_EQ(Global.isReviewOn, win == 0);
  }
}

TEST_F(StagePopups, AnOfferTakesNoInputBetweenAnAdAndItsReward) {
  box().SetHavings(HaveID::Catfood, 5);
  box().SetStages_ChargeRetry(kPlainStage, 0);
  const auto offer =
      CreatePopup<ChargeRetryPopSetter>(Utility::GetPrefabs_Public("ChargeRetryPop"), popups());
  offer->Init(kPlainStage);
  offer->Open();
  RunFor(0.4f);

  Tap(Part(*offer, "Ad"));
  // This wait ends after the ad was asked for but before its reward, the gap in which Pay and
  // Close must do nothing.
  RunFor(0.25f);
  Tap(Part(*offer, "Pay"));
  Tap(Part(*offer, "Close"));
  EXPECT_TRUE(offer->GetComponent<NoticePop>()->isOpend());
  EXPECT_EQ(box().GetStages_Retry(kPlainStage), 0);

  RunFor(0.5f);
  EXPECT_EQ(box().GetStages_Retry(kPlainStage), 3);
  EXPECT_EQ(box().GetHavings(HaveID::Catfood), 5);
}

TEST_F(StagePopups, EachHintReadUnveilsTheNextAndIsPaidForOnce) {
  // One catfood pays for the second hint and leaves nothing for the third.
  box().SetHavings(HaveID::Catfood, 1);
  HintPopSetter& hints = OpenHints();
  EXPECT_EQ(hints.hintCost1->text, "FREE");
  EXPECT_EQ(hints.hintCost2->text, "<sprite=0>-1");
  EXPECT_TRUE(hints.cover2->IsActive() && hints.cover3->IsActive());
  const auto read = [&](std::string_view card, const Ref<Object>& panel) {
    Tap(Part(hints, card));
    // card.substr(4) turns Hint2 into 2, giving Question2. When a card puts up no question, the
    // lookup gives null and the panel is expected straight away.
    if (const Ref<Object> question = Part(hints, Format("Question{0}", card.substr(4)))) {
      RunFor(0.4f);
      Tap(Utility::FindGameObject(*question, "Yes"));
    }
    RunFor(0.4f);
    EXPECT_TRUE(panel->IsActive()) << card;
    Tap(Utility::FindGameObject(*panel, "OK"));
    EXPECT_FALSE(panel->IsActive()) << card;
    RunFor(0.4f);
  };

  read("Hint1", hints.hint1);
  EXPECT_FALSE(hints.cover2->IsActive());
  read("Hint2", hints.hint2);
  EXPECT_FALSE(hints.cover3->IsActive());
  EXPECT_EQ(box().GetHavings(HaveID::Catfood), 0);
  // The balance is 0 now, so a second charge for the same hint could not be met.
  read("Hint2", hints.hint2);
  EXPECT_EQ(hints.hintCost2->text, DBManager::Instance().GetUIText("Hint_See"));

  Tap(Part(hints, "Hint3"));
  RunFor(0.4f);
  Tap(Utility::FindGameObject(*Part(hints, "Question3"), "Yes"));
  EXPECT_FALSE(hints.hint3->IsActive());
  EXPECT_TRUE(Find("ChargePop"));
}

TEST_F(StagePopups, EveryAdButtonIsAnsweredByItsOwnReplyAndKeepsTheRules) {
  // A row describes one button that shows an ad. gains is read before and after the reply, so only
  // its growth matters.
  struct Case {
    const char* name;
    const char* unit;
    // Opens the popup, presses its ad button and gives the requester.
    std::function<Ref<Component>()> press;
    // What the player has gained from it so far.
    std::function<int(const Component&)> gains;
  };
  const auto catfood = [](const Component&) { return box().GetHavings(HaveID::Catfood); };
  const auto offer = [](const char* name) {
    return CreatePopup<OfferPopSetter>(Utility::GetPrefabs_Public(name), popups());
  };
  const Case cases[] = {
      {"clear popup", "roulette",
       [&] {
         const auto clear = Create<NoCoinCorrectPopSetter>("NoCoinCorrectPop");
         clear->Init("", 10, 5, 0, "", false);
         clear->ClickedBtnRoulette();
         return Ref<Component>(clear.get());
       },
       catfood},
      {"fail popup", "fail",
       [&] {
         const auto fail = Create<WrongPopSetter>("WrongPop");
         fail->Init("");
         fail->ClickedBtnAdsCatfood();
         return Ref<Component>(fail.get());
       },
       catfood},
      {"retry popup", "retry",
       [&] {
         // Emptied on each press, so that the tries can rise in either pass.
         box().SetStages_ChargeRetry(kPlainStage, 0);
         const auto retry = offer("ChargeRetryPop");
         static_cast<ChargeRetryPopSetter&>(*retry).Init(kPlainStage);
         retry->ClickedBtnAdsFree();
         return Ref<Component>(retry.get());
       },
       [](const Component&) { return box().GetStages_Retry(kPlainStage); }},
      {"hard-mode try popup", "retry",
       [&] {
         const auto hard = offer("HardModeTryPop");
         static_cast<HardModeTryPopSetter&>(*hard).Init();
         // This popup has no balance to measure: its closing is the gain, so it must be open
         // before the ad is asked for.
         hard->Open();
         RunFor(0.4f);
         hard->ClickedBtnAdsFree();
         return Ref<Component>(hard.get());
       },
       [](const Component& hard) { return hard.GetComponent<NoticePop>()->isOpend() ? 0 : 1; }},
      {"hint popup", "hint",
       [&] {
         HintPopSetter& hints = OpenHints();
         hints.ClickedBtnAdsHintCatfood();
         return Ref<Component>(&hints);
       },
       catfood},
      {"hint popup's shop row", "shop",
       [&] {
         HintPopSetter& hints = OpenHints();
         hints.CallbackSuccess("Ads");
         return Ref<Component>(&hints);
       },
       catfood},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool fails : {true, false}) {
      // When the fallback ad fails to show too, ShowFail is answered.
      device.ads().outcome = device.fallbackAds().outcome =
          fails ? AdOutcome::ShowFailure : AdOutcome::RewardThenClose;
      // Cleared before the press, so that the one load found later is the reload that goes with
      // this show.
      device.ads().loads.clear();
      const Ref<Component> requester = c.press();
      // Read after the press, since the press itself may reset the balance, and before the time in
      // which the reply arrives.
      const int before = c.gains(*requester);
      EXPECT_EQ(device.ads().shows.back(), c.unit);
      RunFor(1.5f);
      EXPECT_EQ(c.gains(*requester) > before, !fails);
      EXPECT_THAT(device.ads().loads, ElementsAre(c.unit));
      const Ref<Object> notice = Find("AdsNoticePop");
      EXPECT_EQ(notice.get() != nullptr, fails);
      if (notice) notice->Destroy();
      if (const Ref<Object> gift = Find("GotItemPop")) gift->Destroy();
      // The hint popup is shared and opened again by later rows, so it is closed; the others were
      // made by press and are destroyed.
      if (auto* hints = dynamic_cast<HintPopSetter*>(requester.get())) {
        hints->ClickedClose();
      } else {
        requester->object().Destroy();
      }
      RunFor(1);
    }
  }
}

TEST_F(StagePopups, AHeldItemOpensItsHintForNothing) {
  box().SetHavings(HaveID::Catfood, 0);
  HintPopSetter& hints = OpenHints();
  // The item arrives while the popup is already open, so the popup has to notice it by itself
  // within the 0.25 seconds.
  box().AddHavings(HaveID::MysteryHint, 1);
  RunFor(0.25f);
  EXPECT_EQ(hints.hintCost3->text, "Unlimited");
  EXPECT_FALSE(hints.cover3->IsActive());
  EXPECT_TRUE(hints.cover2->IsActive());
  Tap(Part(hints, "Hint3"));
  EXPECT_TRUE(hints.hint3->IsActive());
}

TEST_F(StagePopups, TheShopsAdRowReloadsThePlacementThatWasShown) {
  OpenHints().CallbackSuccess("Ads");
  device.ads().loads.clear();
  RunFor(1);
  ASSERT_EQ(device.ads().shows.size(), 1u);
  // Comparing with shows ties the reload to whichever placement was shown, without naming it.
  EXPECT_EQ(device.ads().loads, device.ads().shows);
}

TEST_F(StagePopups, APictureAnswerClosesTheHintsAndLeavesNothingBehind) {
  box().SetHavings(HaveID::Catfood, 1);
  HintPopSetter& hints = OpenHints();
  hints.ClickedBtnHint(2);
  RunFor(0.5f);
  Tap(&hints.btnImg2->object());
  EXPECT_FALSE(hints.imgSub2->IsLive()) << "only game 95 is answered here";

  Global.currentGameID = game().gameID = 95;
  Tap(&hints.btnImg2->object());
  EXPECT_TRUE(hints.imgSub2->IsLive() && hints.popBlock->IsActive());
  RunFor(2);
  EXPECT_EQ(game().ending(), Ending::Clear);
  EXPECT_FALSE(hints.IsLive());
  EXPECT_FALSE(Part(PublicPopupManager::Instance(), "ResultEffect"));

  // The same popup object serves the next game, so its texts must be replaced, and the block and
  // the open hint of the last one cleared.
  Enter(kPlainGame);
  OpenHints();
  EXPECT_EQ(hints.comment1->text, "Look left.");
  EXPECT_FALSE(hints.popBlock->IsActive() || hints.hint2->IsActive());
  Tap(Part(hints, "Close"));
  EXPECT_FALSE(game().IsGamePause());
}

TEST_F(StagePopups, TheClearPopupStaysDimmedFromItsAdUntilThePopupOfTheReward) {
  // An ad of 30 steps leaves frames between the press and the reward, where a lapse in the dimming
  // would show.
  device.ads().showSteps = 30;
  box().SetHavings(HaveID::Catfood, 3);
  const auto clear = Create<NoCoinCorrectPopSetter>("NoCoinCorrectPop");
  clear->Init("", 10, 5, 0, "", false);
  clear->Open();
  RunFor(1);
  // A spot of the clear popup's card that the reward's popup leaves in view, even as it springs up.
  const Vec2 spot{720, Part(*clear, "Sheet")->transform().WorldBounds().min.y + 30};
  const auto drawnBrightness = [&] {
    engine->Step(true);
    const Viewport view = device.viewport();
    const float density = static_cast<float>(view.width) / kScreenSize.x;
    // World y grows upwards and pixel rows downwards, hence the flip. At a density of 0.5, x 720
    // is column 360; stride, not width, separates the rows.
    const std::uint32_t pixel =
        view.pixels[static_cast<int>((kScreenSize.y - spot.y) * density) * view.stride +
                    static_cast<int>(spot.x * density)];
    return (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF);
  };
  // Taken with the popup open and before the press, as the measure for the rest: a lit sum of 600
  // asks for less than 360.
  const std::uint32_t lit = drawnBrightness();
  clear->ClickedBtnRoulette();
  const std::uint32_t dimmed = drawnBrightness();
  EXPECT_LT(dimmed, lit * 0.6);
  // Each frame of three seconds is checked, so one bright flash as the ad gives way to the reward
  // fails the test.
  for (int frame = 0; frame < 3 * kStepsPerSecond; ++frame) {
    EXPECT_LT(drawnBrightness(), lit * 0.6) << "frame " << frame;
  }
  const Ref<Object> reward = Find("GotItemPop");
  ASSERT_TRUE(reward);
  EXPECT_TRUE(reward->GetComponent<UI_PopupBehaviour>()->isOpend());
  EXPECT_EQ(box().GetHavings(HaveID::Catfood), 4);
}

TEST_F(StagePopups, AnEndingPopupLeavesTheCaptionWholeOrHidesItWhole) {
  // Measured before a popup opens, because a popup may hide the caption.
  const Rect caption = FindWithTag("Caption")->transform().WorldBounds();
  const auto check = [&](UI_PopupBehaviour& popup, std::string_view kind) {
    SCOPED_TRACE(kind);
    RunFor(0.6f);
    const Ref<Object> sheet = popup.popupPanel->object().Child("Sheet");
    const Rect card = sheet->Child("Card")->transform().WorldBounds();
    const Rect ribbon = sheet->Child("Ribbon")->transform().WorldBounds();
    // The higher top of card and ribbon must stay under the caption; failing that, the card alone
    // must span the caption's whole height.
    const bool isBelow = std::max(card.max.y, ribbon.max.y) < caption.min.y;
    const bool hidesIt = card.max.y >= caption.max.y && card.min.y <= caption.min.y;
    EXPECT_TRUE(isBelow || hidesIt) << card.max.y << " " << ribbon.max.y;
    EXPECT_GT(card.min.y, 0);
    popup.object().Destroy();
    Step();
  };
  const auto fail = Create<WrongPopSetter>("WrongPop");
  fail->Init(
      "The ledge gave way, and the kitten tumbled off down the beach. Too slow! Next time, be "
      "quick.");
  fail->Open();
  check(*fail->GetComponent<UI_PopupBehaviour>(), "fail");

  const auto bonus = Create<IQBonusPopSetter>("IQBonusPop");
  bonus->Init(5);
  bonus->Open();
  check(*bonus->GetComponent<UI_PopupBehaviour>(), "bonus");

  for (const char* cat : {"", "Cheese"}) {
    const auto clear = Create<NoCoinCorrectPopSetter>("NoCoinCorrectPop");
    clear->Init("Done.", 10, 5, 2, cat, false);
    clear->Open();
    check(*clear->GetComponent<UI_PopupBehaviour>(), *cat ? "clear with a cat" : "clear");
  }

  game().ClickedHint();
  // The hint popup comes from the manager and is used again, so it does not go through check,
  // which destroys what it is given.
  const Ref<UI_PopupBehaviour> hints = PublicPopupManager::Instance().hint;
  RunFor(0.6f);
  const Rect card = hints->popupPanel->object().Child("Sheet/Ribbon")->transform().WorldBounds();
  EXPECT_LT(card.max.y, caption.min.y) << "hints";
}

}  // namespace
}  // namespace ww
