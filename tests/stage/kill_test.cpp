/*
 * Replays a fixed list of purchases, hints, wins and retries while the run is killed or the growth
 * of files is capped, and checks that the save then equals one left by a number of whole actions.
 * The constructor prepares the popups and copies the save folder, and Restore puts that copy back
 * between replays. States records the save before the actions and after each in an undisturbed
 * run, and the tests look up what an interrupted run left among those dumps. The replays run in a
 * child, which reports back through files.
 */
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <set>

#include "app/popups/public_popup_manager.h"
#include "base/utility.h"
#include "data/db_manager.h"
#include "data/save/save_file.h"
#include "services/shop/packages.h"
#include "services/shop/shop_pop.h"
#include "stage/popups/fail_popups.h"
#include "stage/popups/hint_popup.h"
#include "stage/rewards.h"
#include "tests/stage/stage_fixture.h"
#include "tests/support/kills.h"
#include "tools/content/files.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

// A player in a stage, with the hints, the shop and a failed try's popup open, who buys and wins
// and fails over and over, each time as the game's own buttons and endings do it.
class KillTest : public StageFixture {
 protected:
  static constexpr int kRounds = 5;

  KillTest() : StageFixture(BuildFlags::Full()) {
    box().SetHavings(HaveID::Catfood, 50);
    // Round r clears stage r + 1, so no round replays a stage that an earlier one has won.
    for (int stage = 1; stage <= kRounds; ++stage) box().SetStages_Game(stage, kPlainGame);
    Enter(kPlainGame);
    game().ClickedHint();
    RunFor(0.4f);
    hints = FindComponent<HintPopSetter>();

    wrong = CreatePopup<WrongPopSetter>(Utility::GetPrefabs_GamePopup("WrongPop"), popups());
    wrong->Init("");
    wrong->SetCallback(&game().object(), "CallbackBtnAdsCatfood", "CallbackBtnRetry",
                       "CallbackBtnSkip");
    offer =
        CreatePopup<ChargeRetryPopSetter>(Utility::GetPrefabs_Public("ChargeRetryPop"), popups());
    offer->Init(kPlainStage);

    PublicPopupManager::Instance().OpenShop();
    RunFor(0.5f);
    catfoodRow = Find("X30")->GetComponent<ShopPopItemSetter>();
    FindComponent<ShopPopSetter>()->OnTap(1);
    packages = FindComponents<ShopPopPackageSetter>();
    RunFor(0.5f);
    EXPECT_FALSE(packages.empty());
    TakeErrors();
    // The save is closed first, so that the copy is not taken from a database still in use.
    box().Close();
    fs::copy(saveFolder(), before);
  }

  fs::path saveFolder() const { return device.folders().data; }
  fs::path saveFile() const { return saveFolder() / SaveFile::kName; }

  // What the player does, one whole action a step.
  std::vector<std::function<void()>> Actions() {
    // One action here and six more in each of five rounds make 31. Most lambdas hold this, so the
    // list must not outlive the fixture.
    std::vector<std::function<void()>> actions = {[this] { offer->ClickedBtnUseCatfood(); }};
    const GameData plain = DBManager::Instance().GetGameData(kPlainGame).value();
    for (int round = 0; round < kRounds; ++round) {
      actions.push_back([this, round] {
        GameData shown =
            DBManager::Instance().GetGameData(round % 2 ? kPlainGame : kItemGame).value();
        hints->Init(shown, false, false, false);
        hints->ClickedBtnHint(2);
      });
      actions.push_back([this] { hints->ClickedBtnHint(3); });
      actions.push_back([this] { catfoodRow->PurchaseSuccess(); });
      actions.push_back([this, round] { packages[round % packages.size()]->PurchaseSuccess(); });
      // PayClear goes by the stage in Global, so the action sets it before the call. The local
      // plain is captured by copy, as it is gone when the list runs.
      actions.push_back([plain, round] {
        Global.selectedGameMode = 0;
        Global.currentStageData = std::make_shared<Stages>(box().GetStages(round + 1).value());
        PayClear(plain, {.playTime = 3, .playCount = 2});
      });
      actions.push_back([this] { wrong->ClickedBtnRetry(); });
    }
    return actions;
  }

  // The save before the actions, and after each, as an unhindered run leaves it.
  std::vector<std::string> States(const std::vector<std::function<void()>>& actions) {
    const fs::path states = scratch / "states";
    fs::create_directories(states);
    Restore();
    TimeInChild([&] {
      WriteFile(states / "0", DumpSave(saveFile()));
      for (std::size_t i = 0; i < actions.size(); ++i) {
        actions[i]();
        // Closing the box ends its hold on the file before DumpSave reads it; the next action that
        // needs it opens it again.
        box().Close();
        WriteFile(states / ToText(i + 1), DumpSave(saveFile()));
      }
    });
    std::vector<std::string> dumps;
    // There is one dump more than there are actions: index 0 is the untouched save, index i the
    // save after i actions.
    for (std::size_t i = 0; i <= actions.size(); ++i) dumps.push_back(ReadFile(states / ToText(i)));
    return dumps;
  }

  void Restore() {
    // The folder is removed first, since fs::copy fails on a file that exists, and a journal left
    // by a killed run must not meet the restored database.
    fs::remove_all(saveFolder());
    fs::copy(before, saveFolder());
  }

  const fs::path before = scratch / "before";
  Ref<HintPopSetter> hints;
  Ref<WrongPopSetter> wrong;
  Ref<ChargeRetryPopSetter> offer;
  Ref<ShopPopItemSetter> catfoodRow;
  std::vector<Ref<ShopPopPackageSetter>> packages;
};

// The lines of the dump that differ from the known one closest to it.
std::string Nearest(const std::map<std::string, std::size_t>& known, const std::string& dump) {
  const std::vector<std::string> lines = Split(dump, '\n');
  std::string best;
  std::size_t fewest = SIZE_MAX;
  for (const auto& [text, step] : known) {
    const std::vector<std::string> other = Split(text, '\n');
    std::string differences = fmt::format("after step {}:\n", step);
    std::size_t count = 0;
    for (std::size_t i = 0; i < std::max(lines.size(), other.size()); ++i) {
      // Lines are paired by index, a missing one counting as empty, so one inserted line can make
      // those after it differ too.
      const std::string mine = i < lines.size() ? lines[i] : "",
                        theirs = i < other.size() ? other[i] : "";
      if (mine == theirs) continue;
      ++count;
      const std::size_t from = std::ranges::mismatch(mine, theirs).in1 - mine.begin();
      // Shows up to 120 characters, starting at most 40 before the first difference: a mismatch at
      // 100 prints from 60, one at 10 from 0.
      const std::size_t start = from > 40 ? from - 40 : 0;
      differences +=
          fmt::format("  was {}\n  now {}\n", theirs.substr(start, 120), mine.substr(start, 120));
    }
    if (count < fewest) fewest = count, best = differences;
  }
  return best;
}

std::string Nearest(const std::vector<std::string>& states, const std::string& dump) {
  std::map<std::string, std::size_t> known;
  // emplace ignores a dump already present, so the numbers count distinct saves: for dumps A, B,
  // B, C they are A 0, B 1, C 2.
  for (const std::string& state : states) known.emplace(state, known.size());
  return Nearest(known, dump);
}

// The save after a kill is the save after some number of whole actions, none half done. WW_KILLS
// sets how many kills.
TEST_F(KillTest, AKillKeepsEachRewardWhollyOrNotAtAll) {
  const auto actions = Actions();
  const auto play = [&] {
    for (const auto& action : actions) action();
  };
  // The first run needs no Restore, as the save is still what the constructor copied.
  double seconds = TimeInChild(play);
  std::map<std::string, std::size_t> known;
  for (const std::string& state : States(actions)) known.emplace(state, known.size());

  const int kills = KillCount(60);
  // Seeding with the count repeats the same draws for the same number of kills.
  std::mt19937 dice(kills);
  int killed = 0;
  std::set<std::size_t> reached;
  for (int kill = 0; kill < kills; ++kill) {
    Restore();
    killed += KillInChild(play, seconds, dice);
    const std::string left = DumpSave(saveFile());
    const auto found = known.find(left);
    ASSERT_NE(found, known.end()) << "kill " << kill << " left a half-done action:\n"
                                  << Nearest(known, left);
    reached.insert(found->second);
    Database db(saveFile(), Database::Mode::Write);
    ASSERT_EQ(db.Text("PRAGMA integrity_check"), "ok");
  }
  // Kills that all ended in the same one or two states would prove little.
  EXPECT_GT(reached.size(), 2u);
  std::cout << killed << " of " << kills << " kills came before the end, which left "
            << reached.size() << " of " << known.size() << " states\n";
}

// The disk fills up after some actions, with a few bytes still free. Once a write is refused, the
// save holds every action before the refused one, and none of that one. WW_KILLS sets how many
// times.
TEST_F(KillTest, AFullDiskKeepsEveryWholeActionBeforeIt) {
  const auto actions = Actions();
  const std::vector<std::string> states = States(actions);
  const fs::path refusal = scratch / "refused";
  const int fills = KillCount(20);
  std::mt19937 dice(fills);
  std::set<std::size_t> refused;
  for (int fill = 0; fill < fills; ++fill) {
    Restore();
    const std::size_t from =
        std::uniform_int_distribution<std::size_t>(0, actions.size() - 1)(dice);
    const rlim_t room = std::uniform_int_distribution<rlim_t>(0, 40000)(dice);
    TimeInChild([&] {
      for (std::size_t i = 0; i < actions.size(); ++i) {
        if (i == from) {
          std::uintmax_t largest = 0;
          for (const auto& file : fs::directory_iterator(saveFolder())) {
            largest = std::max(largest, file.file_size());
          }
          // By default a write past the limit ends the process with SIGXFSZ; with the signal
          // ignored, the write fails with an error instead.
          signal(SIGXFSZ, SIG_IGN);
          // RLIMIT_FSIZE caps each file and not the folder, so the cap is set from the largest
          // one: 100000 bytes with a room of 5000 gives 105000.
          const rlimit limit = {largest + room, RLIM_INFINITY};
          setrlimit(RLIMIT_FSIZE, &limit);
        }
        try {
          actions[i]();
        } catch (const StorageError&) {
          return WriteFile(refusal, ToText(i));
        }
      }
      // No refusal surfaced, so the index one past the last action is noted.
      WriteFile(refusal, ToText(actions.size()));
    });
    const std::size_t at = ParseInt(ReadFile(refusal)).value();
    ASSERT_GE(at, from);
    refused.insert(at);
    // A button's failure is caught where the button sends its message, so an earlier action may
    // have been refused unseen.
    const std::string left = DumpSave(saveFile());
    // With from 3 and at 5, the saves after 3, 4 and 5 actions are allowed. The range ends at + 1
    // because the save just before the refused action counts too.
    const auto found = std::find(states.begin() + from, states.begin() + at + 1, left);
    ASSERT_NE(found, states.begin() + at + 1)
        << "the disk filled at step " << from + 1 << " with " << room << " bytes free, and step "
        << at + 1 << " was refused:\n"
        << Nearest(states, left);
  }
  EXPECT_GT(refused.size(), 2u);
  std::cout << fills << " fills of the disk refused " << refused.size() << " different steps\n";
}

}  // namespace
}  // namespace ww
