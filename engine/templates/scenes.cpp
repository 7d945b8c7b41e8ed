/*
 * Queues scene loads and swaps the scene one load at a time: LoadAsync builds the template and
 * queues the load, RunPendingLoad takes the one at the front, and Activate replaces the old scene
 * with a clone.
 */
#include "engine/templates/scenes.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/templates/templates.h"
#include "platform/device.h"

namespace ww {
namespace {

constexpr std::string_view kFolder = "Scenes/";
constexpr float kLoaded = 0.9f;

Ref<Object> LoadSceneTemplate(std::string_view name) {
  return LoadTemplate(fmt::format("{}{}", kFolder, name));
}

}  // namespace

void Scenes::Load(std::string_view name) {
  // Starting at 0.9 passes the test in RunPendingLoad at once, whereas a load from LoadAsync
  // spends its first call there rising from 0 to 0.9.
  LoadAsync(name)->progress = kLoaded;
  if (!Engine::Current().IsInStep()) RunPendingLoad();
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  if (name.starts_with(kFolder)) name.remove_prefix(kFolder.size());
  if (!LoadSceneTemplate(name)) throw Error("there is no scene {}", name);
  return queue_.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::string(name)}));
}

void Scenes::RunPendingLoad() {
  if (queue_.empty() || isActivating_) return;
  // This copy keeps the load alive after the pop, as Activate takes its name by reference.
  const std::shared_ptr<SceneLoad> load = queue_.front();
  if (std::exchange(load->progress, kLoaded) < kLoaded || !load->allowsActivation) return;
  queue_.pop_front();
  // A load asked for during activation stays queued until a later call.
  isActivating_ = true;
  Activate(load->name);
  isActivating_ = false;
  load->progress = 1;
  load->isDone = true;
}

void Scenes::Activate(const std::string& name) {
  World& world = Service<World>();
  world.DestroyScene();
  CurrentDevice().StandUpright();
  CurrentDevice().SetTorch(false);
  current_ = name;
  const Ref<Object> holder = Instantiate(*LoadSceneTemplate(name), &world.shelf());
  world.MakeRootsOfChildren(*holder);
  holder->Destroy();
}

}  // namespace ww
