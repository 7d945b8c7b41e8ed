/*
 * Pays out wins through PayClear and checks the figures it returns, the IQ, coins, cats and tries
 * in the save, and Global.firstClearStageID. Pay hands a game over, sets which cat the stage and
 * the game offer, and pays. Payments in one test build on each other, as a stage already won or a
 * hard game already paid gives less the next time.
 */
#include "stage/rewards.h"

#include "data/db_manager.h"
#include "data/save/save_file.h"
#include "tests/stage/stage_fixture.h"

namespace ww {
namespace {

class RewardsTest : public StageFixture {
 protected:
  // Only the two cats added here are left to rescue, and a draw can give only "Drawn".
  RewardsTest() : StageFixture(BuildFlags::Full()) {
    box().Transaction([] {
      for (const NewCats& cat : box().GetNewCats_List()) box().SetNewCats_Home(cat.CatID);
    });
    // Draw 0 keeps Named out of the draw, so it can be rescued only by name.
    box().UpdateSyncNewCats_Default({.CatID = "Named", .CatType = "Fixed", .Draw = 0});
    box().UpdateSyncNewCats_Default({.CatID = "Drawn", .CatType = "Fixed", .Draw = 2});
  }

  static ClearRewards Pay(int gameId, const std::string& rescue = "x",
                          const std::string& ifCat = "x") {
    HandOver(gameId);
    Global.currentStageData->Rescue = rescue;
    GameData game = DBManager::Instance().GetGameData(gameId).value();
    game.IfCat = ifCat;
    return PayClear(game, {});
  }

  static int IQ() { return box().GetHavings(HaveID::IQ); }
};

TEST_F(RewardsTest, ASkippedStagePaysInFullAndAWonOneOnlyRefillsItsTries) {
  box().SetStages_WinToSkip(kPlainStage);
  box().AddGames_GameTry(kPlainGame);
  const int before = IQ();
  const ClearRewards first = Pay(kPlainGame);
  EXPECT_EQ(std::tie(first.prevIQ, first.addedIQ, first.bonusIQ, first.addedCoin),
            std::tuple(before, 5, 3, 100));
  EXPECT_EQ(box().GetStages(kPlainStage)->Win, 1);
  // Reading and resetting in one go lets the end of the test see that the second clear left it at
  // -1.
  EXPECT_EQ(std::exchange(Global.firstClearStageID, -1), kPlainStage);

  box().SetStages_ChargeRetry(kPlainStage, 0);
  const ClearRewards second = Pay(kPlainGame, "Named");
  EXPECT_EQ(second.addedIQ + second.bonusIQ + second.addedCoin, 0);
  EXPECT_FALSE(box().IsExistNewCats("Named"));
  EXPECT_EQ(IQ(), before + 8);
  EXPECT_EQ(box().GetCoins(), "100");
  EXPECT_EQ(box().GetUserAction(UserActionID::Challenges), 1);
  EXPECT_EQ(box().GetStages_Retry(kPlainStage), 3);
  EXPECT_EQ(Global.firstClearStageID, -1);
}

TEST_F(RewardsTest, AMissedChallengePaysNoBonus) {
  // Two tries miss the challenge that one try met above, where the bonus was 3.
  box().AddGames_GameTry(kPlainGame);
  box().AddGames_GameTry(kPlainGame);
  EXPECT_EQ(Pay(kPlainGame).bonusIQ, 0);
  EXPECT_EQ(box().GetUserAction(UserActionID::Challenges), 0);
}

TEST_F(RewardsTest, TheStageSaysWhichCatIsRescued) {
  // Rescue x, even between spaces, or an empty one gives no cat. Rescue o asks ifCat, whose x
  // means a draw; a named cat already owned gives a draw as well; and with Drawn owned the draw
  // finds nothing.
  const struct {
    std::string rescue, ifCat, owned, rescued;
  } kRows[] = {
      {" x ", "Named", "", ""},    {"", "Named", "", ""},   {"Named", "x", "", "Named"},
      {"o", "Named", "", "Named"}, {"o", "x", "", "Drawn"}, {"Named", "x", "Named", "Drawn"},
      {"o", "x", "Drawn", ""},
  };
  struct Undo {};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.rescue + "/" + row.ifCat + "/" + row.owned);
    const auto check = [&] {
      box().SetNewCats_Home(row.owned);
      EXPECT_EQ(Pay(kPlainGame, row.rescue, row.ifCat).resquedCat, row.rescued);
      EXPECT_EQ(box().IsExistNewCats(row.rescued), !row.rescued.empty());
      // The throw rolls the transaction back, so each row starts from the same save with neither
      // cat owned.
      throw Undo{};
    };
    EXPECT_THROW(box().Transaction(check), Undo);
  }
}

TEST_F(RewardsTest, AHardGamePaysItsLevelAgainOnlyAfterALoss) {
  const int before = IQ();
  EXPECT_EQ(Pay(kHardGame, "Named").addedIQ, 15);
  EXPECT_FALSE(box().IsExistNewCats("Named"));
  EXPECT_EQ(Pay(kHardGame).addedIQ, 0);
  RecordHardLoss(kHardGame);
  EXPECT_EQ(box().GetGameModeWins_GameWin(kHardGame), 2);
  Pay(kHardGame);
  EXPECT_EQ(box().GetGameModeWins_GameWin(kHardGame), 1);
  // 15 for the first win, 0 for the second and 15 for the one after the loss.
  EXPECT_EQ(IQ(), before + 30);
  EXPECT_EQ(box().GetCoins(), "300");
}

TEST_F(RewardsTest, AClearWhoseLastWriteFailsKeepsNothing) {
  const int before = IQ();
  // The trigger is added over a second connection, so the box lets go of the file first.
  box().Close();
  // Refusing updates of Retry stops the clear at its last write, when the others have been made
  // and must be undone.
  Database(device.folders().data / SaveFile::kName, Database::Mode::Write)
      .Execute(
          "CREATE TRIGGER Refuse BEFORE UPDATE OF Retry ON Stages "
          "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  EXPECT_ANY_THROW(Pay(kPlainGame, "Named"));
  EXPECT_EQ(IQ(), before);
  EXPECT_EQ(box().GetCoins(), "0");
  EXPECT_EQ(box().GetStages(kPlainStage)->Win, 0);
  EXPECT_EQ(box().GetUserAction(UserActionID::Challenges), 0);
  EXPECT_FALSE(box().IsExistNewCats("Named"));
  EXPECT_EQ(Global.firstClearStageID, -1);
}

}  // namespace
}  // namespace ww
