// The heart rounds. A round lasts five minutes of the wall clock; its end and the cats that still
// wait for a rub are kept in the save, so that coming back within it shows the same hearts.
#include <chrono>

#include "base/dates.h"
#include "base/global.h"
#include "data/box_manager.h"
#include "home/cats/heart.h"
#include "home/cats/home_cat.h"
#include "home/home_scene_manager.h"

namespace ww {
namespace {

std::chrono::seconds RoundLength() {
  return std::chrono::seconds(Global.isDearTimeTest ? 10 : 5 * 60);
}

std::string RoundEnd() {
  return DateText(std::chrono::floor<std::chrono::seconds>(Now()) + RoundLength());
}

}  // namespace

int HeartCount(int ownedCats) {
  if (ownedCats <= 0) return 0;
  return ownedCats < 6 ? 1 : ownedCats / 5;
}

void HomeSceneManager::StartDearRound(const std::vector<NewCats>& owned) {
  nextDearTime_.clear();
  const std::vector<DearCats> rows = BoxManager::Instance().GetDearCatsList();
  if (!rows.empty() && Now() < Utility::ReturnDate(rows.front().DearTime)) {
    nextDearTime_ = rows.front().DearTime;
    durivAdas_.clear();
    // Rows beyond those of the last round may name a cat again: each is taken once.
    for (const DearCats& row : rows) {
      if (row.UsedDear == 1 && !std::ranges::count(durivAdas_, row.CatID)) {
        durivAdas_.push_back(row.CatID);
      }
    }
  } else {
    OpenDearRound(owned);
  }
  PlaceHearts();
  WriteDearRows();
  coDearCheck_ = StartRoutine(DearCheckTimer());
}

void HomeSceneManager::OpenDearRound(const std::vector<NewCats>& owned) {
  nextDearTime_ = RoundEnd();
  durivAdas_.clear();
  std::vector<std::string> candidates;
  for (const NewCats& cat : owned) candidates.push_back(cat.CatID);
  for (int i = HeartCount(static_cast<int>(owned.size())); i > 0; --i) {
    const int pick = Random::Int(0, static_cast<int>(candidates.size()));
    durivAdas_.push_back(candidates[pick]);
    candidates.erase(candidates.begin() + pick);
  }
}

void HomeSceneManager::PlaceHearts() {
  if (!catHeart) return;
  for (const Ref<HomeCatSetter>& cat : catRoot->GetComponentsInChildren<HomeCatSetter>()) {
    Object& figure = cat->object();
    if (!std::ranges::count(durivAdas_, figure.name())) continue;
    const Ref<Object> heart = Instantiate(*catHeart, &figure);
    heart->transform().anchoredPosition = Vec2(0);
    heart->GetComponent<CatHeartSetter>()->Init(&figure);
  }
}

void HomeSceneManager::WriteDearRows() {
  BoxManager& box = BoxManager::Instance();
  box.Transaction([&] {
    for (int i = 0; i < static_cast<int>(durivAdas_.size()); ++i) {
      box.SetDearCats(i, durivAdas_[i], nextDearTime_);
    }
  });
}

Routine HomeSceneManager::DearCheckTimer() {
  for (;;) {
    co_await Seconds(1);
    if (Now() < Utility::ReturnDate(nextDearTime_)) continue;
    for (const Ref<CatHeartSetter>& heart : catRoot->GetComponentsInChildren<CatHeartSetter>()) {
      heart->object().Destroy();
    }
    const std::vector<NewCats> owned = BoxManager::Instance().GetNewCats_List_InHome();
    OpenDearRound(owned);
    if (owned.empty()) continue;
    PlaceHearts();
    WriteDearRows();
  }
}

}  // namespace ww
