#pragma once

#include <deque>
#include <functional>

#include "data/box_manager.h"

namespace ww {

// Brings the save up to date at a scene's start: fills a new one, upgrades an old one, and adds the
// tables of the features that are on. Cut off anywhere, the next run ends with the same save.
//
//   SaveSetup setup;
//   while (setup.Step()) co_await NextFrame();
class SaveSetup {
 public:
  SaveSetup() = default;
  SaveSetup(const SaveSetup&) = delete;

  // Does a frame's worth, and says whether to call again in the next frame.
  bool Step();

  bool isFirstStart() const { return isFirstStart_; }
  bool isUpdated() const { return isUpdated_; }
  // It stopped short. The cause was logged and went to BoxManager's error listener.
  bool hasFailed() const { return hasFailed_; }

 private:
  using TableMaker = TableCreation (BoxManager::*)();

  void Plan();
  void PlanFill();
  void PlanUpgrade(int code);
  void PlanOldCats();
  void FinishFill();
  void FinishUpgrade(int code);
  void MakeTable(TableMaker maker);
  void MakeFeatureTables();

  BoxManager& box_ = BoxManager::Instance();
  std::deque<std::function<void()>> steps_;
  bool isPlanned_ = false;
  bool isFirstStart_ = false;
  bool isUpdated_ = false;
  bool hasFailed_ = false;
};

}  // namespace ww
