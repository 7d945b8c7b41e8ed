// The home of the full game, entered on a save that a test may change first.
#pragma once

#include "data/box_manager.h"
#include "data/save/save_file.h"
#include "data/sql/database.h"
#include "home/home_scene_manager.h"
#include "tests/support/game_fixture.h"

namespace ww {

class HomeFixture : public GameFixture {
 protected:
  explicit HomeFixture(const BuildFlags& flags = BuildFlags::Full()) : GameFixture(flags) {}

  static BoxManager& box() { return BoxManager::Instance(); }

  // Writes to the save file itself, the game's hold on it let go first.
  void EditSave(std::string_view sql) {
    box().Close();
    Database(device.folders().data / SaveFile::kName, Database::Mode::Write).Execute(sql);
  }

  // A placed piece in the save, as the shop and the editor leave it.
  static void Place(int itemId, std::string_view prefab, int type, int x, int y, int w, int h) {
    box().AddAndSetHomeItems({.ItemID = itemId,
                              .Thumb = std::string(prefab),
                              .Prefab = std::string(prefab),
                              .Cost = "0",
                              .TileW = w,
                              .TileH = h},
                             type, x, y);
  }

  void Enter() {
    LoadScene("HomeScene");
    RunFor(0.2f);
    home = HomeManager();
    ASSERT_TRUE(home);
    ASSERT_TRUE(home->IsInit());
  }

  Ref<HomeSceneManager> home;
};

}  // namespace ww
