#pragma once

#include <string>

#include "engine/engine.h"
#include "platform/services/analytics.h"

namespace ww {

// Sends the game's usage events. Those that come before analytics has started are dropped.
class FirebaseManager final : public Singleton<FirebaseManager> {
 public:
  static constexpr const char* kObjectName = "FirebaseManager";

  // Starts analytics, unless it runs. A failed start is tried again at the next call.
  void Init(std::string sign_type, bool is_autoJoin, bool is_update);

  void Join();
  void AppUpdate(const std::string& to_version) { Send("AppUpdate", "toVersion", to_version); }
  void Starting() { Send({Analytics::kEventLogin}); }
  void GameStart(const std::string& content);
  void StageStart(const std::string& stage_id) { Send("StageStart", "stageID", stage_id); }
  void GameFail(const std::string& game_id) { Send("GameFail", "gameID", game_id); }
  void GameContinue(const std::string& game_id) { Send("GameContinue", "gameID", game_id); }
  void RoulettePlay(bool isCatfood);
  void CatCollect(const std::string& cat_id) { Send("CatCollect", "catID", cat_id); }
  // The source and the amount: "Gift_2".
  void AddCatfood(const std::string& action_ea) { Send("AddCatfood", "action_ea", action_ea); }
  void InAppBuy(const std::string& buy_type) { Send("InAppBuy", "buyType", buy_type); }
  void AdsView(const std::string& position) { Send("AdsView", "adsPosition", position); }
  void AdsRewarded(const std::string& position) { Send("AdsRewarded", "adsPosition", position); }

 private:
  void InitializeFirebase();
  bool IsRunning() const;
  void Send(const AnalyticsEvent& event);
  void Send(const char* event, const char* parameter, const std::string& value);

  bool firebaseInitialized_ = false;
  std::string signType_ = "Normal";
  bool isAutoJoin_ = false;
  bool isUpdate_ = false;
  Ticket check_;
};

}  // namespace ww
