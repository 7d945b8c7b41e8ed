#include "app/base/language.h"
#include "app/base/utility.h"
#include "tests/data/data_fixture.h"

namespace ww {
namespace {

using BuiltDataTest = EngineFixture;

TEST_F(BuiltDataTest, TheHoldersStartANewSaveInWhichEveryGameHasItsTexts) {
  ResetGlobal();
  for (const char* holder : {DBManager::kObjectName, BoxManager::kObjectName}) {
    const Ref<Object> first = Instantiate(*Utility::GetPrefabs(holder));
    const Ref<Object> second = Instantiate(*Utility::GetPrefabs(holder));
    Step();
    EXPECT_TRUE(first && first->IsKept() && !second) << holder;
  }
  SaveSetup setup;
  while (setup.Step()) continue;
  ASSERT_TRUE(setup.isFirstStart());

  DBManager& data = DBManager::Instance();
  EXPECT_GT(data.GetLvToIQ(1), 0);
  for (const TextLanguage& language : kTextLanguages) {
    Global.LANGUAGE = language.code;
    for (const GameData& game : data.GetGameDataListAll()) {
      SCOPED_TRACE(fmt::format("game {} in {}", game.GameID, language.code));
      EXPECT_EQ(BoxManager::Instance().GetGames_GameLv(game.GameID), game.Lv);
      EXPECT_NE(data.GetGameData(game.GameID)->Hint3, "");
      EXPECT_TRUE(data.IsExistTalkQuiz(game.GameID));
    }
  }
}

}  // namespace
}  // namespace ww
