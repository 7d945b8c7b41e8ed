// A full game that has entered the broadcast scene.
#pragma once

#include "broadcast/broadcast_scene_manager.h"
#include "data/box_manager.h"
#include "data/save/save_file.h"
#include "data/sql/database.h"
#include "tests/support/game_fixture.h"

namespace ww {

class BroadcastFixture : public GameFixture {
 protected:
  explicit BroadcastFixture(const BuildFlags& flags = BuildFlags::Full()) : GameFixture(flags) {}

  static BoxManager& box() { return BoxManager::Instance(); }
  static BroadcastSceneManager& scene() { return BroadcastScene(); }

  // Closes the game's own save before opening the file directly, so anything that needs the box
  // should come before this call.
  bool SaveHasTable(std::string_view table) {
    box().Close();
    return Database(device.folders().data / SaveFile::kName, Database::Mode::Write)
        .Exists("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {table});
  }

  // Reads the whole record and changes the name alone, so the other fields keep their values.
  void NameChannel(std::string_view name) {
    BroadcastInfo info = box().GetBroadcastInfo();
    info.LiveName = name;
    box().SetBroadcastInfo(info);
  }

  // Can be called again to enter the scene anew; the steps let it set itself up.
  void Enter() {
    LoadScene("BroadcastScene");
    Step(2);
  }
};

}  // namespace ww
