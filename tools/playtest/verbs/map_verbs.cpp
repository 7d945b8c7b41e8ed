// The verb that starts a run on the map.
#include "app/qw_scene_manager.h"
#include "data/box_manager.h"
#include "engine/templates/scenes.h"
#include "tools/playtest/player/fixture_map.h"
#include "tools/playtest/player/game_entry.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

// The words that may follow a stage count, each with the one change it makes to a plain stage.
constexpr std::pair<std::string_view, void (*)(StageData&)> kFeatures[] = {
    {"locked", [](StageData& stage) { stage.Ads = 1; }},
    {"gift", [](StageData& stage) { stage.Gift = "GiftSnack"; }},
    {"picture", [](StageData& stage) { stage.ObjImg = "Gate"; }},
    {"cat", [](StageData& stage) { stage.Rescue = "o"; }},
    {"bonus", [](StageData& stage) { stage.Bonus = 1; }},
    {"review", [](StageData& stage) { stage.Review = 1; }},
    {"limited", [](StageData& stage) { stage.Retry = 1; }},
    {"drawn", [](StageData& stage) { stage.FixedGame = 0; }},
};

std::vector<StageData> TakeStages(Words& words) {
  std::vector<StageData> stages = PlainStages(static_cast<int>(words.TakeNumber()));
  for (const auto& [feature, give] : kFeatures) {
    // A feature may be given several times and a stage may have several: `map 5 locked 2 locked 4
    // cat 2` locks stages 2 and 4 and gives stage 2 the cat as well.
    while (const auto id = words.TakeOption(feature)) {
      // Stages count from 1 and the vector from 0, so the range is checked before the index is
      // formed. On a map of five, 0 and 6 are both refused.
      if (*id < 1 || *id > stages.size()) throw Error("the map has no stage {}", *id);
      give(stages[*id - 1]);
    }
  }
  return stages;
}

void Map(Player& player, Words& words) {
  // The old run ends before its saved data is removed, and the stages are in place before the
  // engine starts again.
  player.Quit();
  const Folders& folders = player.device().folders();
  std::filesystem::remove_all(folders.data);
  // With `shipped` no stage count or feature is read, so one given anyway is left over and Perform
  // rejects the line.
  words.Take("shipped") ? UseShippedStages(folders) : UseStages(folders, TakeStages(words));
  const int won = words.TakeOption("won").value_or(0);
  std::vector<int> skipped;
  while (const auto id = words.TakeOption("skipped")) skipped.push_back(*id);
  const auto catfood = words.TakeOption("catfood");

  player.StartEngine();
  StartUp(Engine::Current(), words.Take("full") ? BuildFlags::Full() : BuildFlags::Shipped());
  BoxManager& box = BoxManager::Instance();
  box.Transaction([&] {
    for (const int id : skipped) box.SetStages_WinToSkip(id);
    for (int id = 1; id <= won; ++id) {
      // Skipped stages are left out of the wins so that they stay skipped: `won 3 skipped 2` wins
      // 1 and 3 only.
      if (std::ranges::count(skipped, id) == 0) box.SetStages_Win(id);
    }
    if (catfood) box.SetHavings(HaveID::Catfood, *catfood);
    // The prologue counts as seen unless the line asks for it.
    if (!words.Take("prologue")) box.AddPrologues(1);
  });
  // Loaded only after the save is filled, so the map opens on the state set above.
  Service<Scenes>().Load("MainScene");
  player.Step();
}

// A fresh save past the prologue, with those cats owned, and the home entered as the map's button
// enters it.
void Home(Player& player, Words& words) {
  player.Quit();
  const Folders& folders = player.device().folders();
  std::filesystem::remove_all(folders.data);
  UseShippedStages(folders);
  const bool isFull = words.Take("full");
  const std::string cats = words.Take("cats") ? words.TakeText() : "";

  player.StartEngine();
  StartUp(Engine::Current(), isFull ? BuildFlags::Full() : BuildFlags::Shipped());
  BoxManager& box = BoxManager::Instance();
  box.Transaction([&] {
    box.AddPrologues(1);
    for (const NewCats& cat : box.GetNewCats_List()) {
      // `all` takes every cat in the list; otherwise the text is split at its commas and compared
      // with each CatID. An entry that matches no cat is passed over.
      if (cats == "all" || std::ranges::count(Split(cats, ','), cat.CatID) > 0) {
        box.SetNewCats_Home(cat.CatID);
      }
    }
  });
  Global.scene = Scene::Home;
  QW_SceneManager::Instance().LoadScene(Scene::Home, false);
  for (int frames = 0; Service<Scenes>().current() != "HomeScene"; ++frames) {
    // Counted in frames, so the limit is ten seconds of steps whatever the real time.
    if (frames > 10 * kStepsPerSecond) throw Error("the home does not open");
    player.Step();
  }
  player.Step();
}

// Both verbs start the engine themselves, so Perform has to let them through while nothing is
// running.
constexpr Verb kVerbs[] = {{.name = "map", .perform = Map, .needsEngine = false},
                           {.name = "home", .perform = Home, .needsEngine = false}};

}  // namespace

std::span<const Verb> MapVerbs() { return kVerbs; }

}  // namespace ww::playtest
