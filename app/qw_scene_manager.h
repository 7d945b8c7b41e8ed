#pragma once

#include "base/global.h"
#include "engine/engine.h"

namespace ww {

// Moves the game to another scene, directly or through the loading scene, and blocks the old
// scene's input meanwhile. The caller sets `Global.scene`.
class QW_SceneManager final : public Singleton<QW_SceneManager> {
 public:
  static constexpr const char* kObjectName = "[SceneManager]";

  // Where each scene is.
  struct BuildIndex {
    static constexpr std::string_view mainScene = "Scenes/MainScene";
    static constexpr std::string_view gameScene = "Scenes/GameScene";
    static constexpr std::string_view loadingScene = "Scenes/LoadScene";
    static constexpr std::string_view titleScene = "Scenes/TitleScene";
    static constexpr std::string_view homeScene = "Scenes/HomeScene";
    static constexpr std::string_view broadcastScene = "Scenes/BroadcastScene";
  };

  // Any target but the main, home, game and broadcast scenes gives the title.
  void LoadScene(Scene targetScene, bool isDirect);

  // Of the target alone: 0 while the loading scene itself comes in.
  float GetProgress() const { return isLoding_ ? 0 : progress_; }
  bool IsLoding() const { return isLoding_; }
  bool IsDirect() const { return isDirect_; }

  void OnAppEvent(AppEvent event) override;

 private:
  Routine SceneMove(std::string_view scene);

  std::string_view loadingTargetScene_;
  float progress_ = 0;
  bool isLoding_ = false;
  bool isDirect_ = false;
};

}  // namespace ww
