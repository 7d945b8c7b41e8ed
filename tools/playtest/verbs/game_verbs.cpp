// The verbs that set a run up. This is the one file of the player that may know the game itself.
#include "engine/templates/scenes.h"
#include "tools/playtest/player/pictures.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

void Seed(Player& player, Words& words) {
  const std::optional<int> seed = ParseInt(words.TakeText());
  if (!seed) throw Error("a seed is a whole number");
  if (player.IsRunning()) throw Error("the seed must be set before the start");
  player.device().SetSeed(*seed);
}

void Language(Player& player, Words& words) {
  if (player.IsRunning()) throw Error("the language must be set before the start");
  player.SetLanguage(words.TakeText());
}

void Scene(Player& player, Words& words) {
  player.StartEngine();
  Service<Scenes>().Load(words.TakeText());
  player.Step();
}

void Template(Player& player, Words& words) {
  player.StartEngine();
  Exhibit(words.TakeText());
  player.Step();
}

constexpr Verb kVerbs[] = {
    {.name = "seed", .perform = Seed, .needsEngine = false},
    {.name = "language", .perform = Language, .needsEngine = false},
    {.name = "scene", .perform = Scene, .needsEngine = false},
    {.name = "template", .perform = Template, .needsEngine = false},
};

}  // namespace

std::span<const Verb> GameVerbs() { return kVerbs; }

}  // namespace ww::playtest
