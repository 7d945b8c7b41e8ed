/*
 * Passes changes of the saved cat food on to the scene on the screen; without a current scene
 * manager, the count is saved but not shown.
 */
#include "app/catfood.h"

#include "app/app_manager.h"
#include "data/box_manager.h"

namespace ww {

void ShowCatfoodCount(int count) {
  const Ref<Object> manager = AppManager::Instance().sceneManager();
  if (manager) manager->TrySend("RefreshCatFood", count);
}

int ChangeCatfood(int amount) {
  const int count = BoxManager::Instance().AddHavings(HaveID::Catfood, amount);
  BoxManager::Instance().WaitForDisk();
  ShowCatfoodCount(count);
  return count;
}

}  // namespace ww
