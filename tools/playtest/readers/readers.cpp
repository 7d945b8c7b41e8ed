/*
 * Finds the reader of a game by its id and gives the readers their common ways of looking at the
 * screen. One constant table pairs ids with functions, and both the lookup and the list of games
 * come from it. The label helpers pass over or refuse what is not active in the tree, so a reader
 * acts on shown text only.
 */
#include "tools/playtest/readers/readers.h"

#include <algorithm>
#include <utility>

#include "engine/core/world.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {

namespace {

// One a line, in order of game id.
// clang-format off
constexpr std::pair<int, Reader> kReaders[] = {
    {6, ReadHintedWire},
    {16, ReadOrderOfOperations},
    {33, ReadHinge},
    {46, ReadCandleSniffs},
    {47, ReadHoopWheels},
    {56, ReadNumberBubbles},
    {67, ReadLadder},
    {96, ReadNameTag},
    {98, ReadTrashToss},
    {109, ReadDigitTakenAway},
    {10006, ReadHintedWire},
    {10012, ReadChairCats},
    {10019, ReadMeows},
    {10046, ReadDevilsCandle},
    {10054, ReadHoledRoads},
    {10056, ReadNumberBubbles},
    {10098, ReadShutTheLid},
};
// clang-format on

}  // namespace

Reader ReaderOf(int gameId) {
  const auto found = std::ranges::find(kReaders, gameId, &std::pair<int, Reader>::first);
  // The null for an unlisted game has to be tested before the call. The search is linear and takes
  // the first match, so it does not depend on the table's order.
  return found == std::end(kReaders) ? nullptr : found->second;
}

std::vector<int> GamesWithReaders() {
  std::vector<int> games;
  for (const auto& [game, read] : kReaders) games.push_back(game);
  return games;
}

std::vector<Ref<Label>> ShownLabels(std::string_view name, std::string_view text) {
  std::vector<Ref<Label>> found;
  for (const Ref<Label>& label : FindComponents<Label>()) {
    if (label->name() == name && label->object().IsActiveInTree() && label->text == text)
      found.push_back(label);
  }
  return found;
}

std::string ShownText(std::string_view label) {
  const Ref<Object> object = Find(label);
  if (!object || !object->IsActiveInTree()) throw Error("no {} is shown", label);
  // The object found must carry a Label itself; one on a child is not looked for.
  return object->GetComponent<Label>()->text;
}

std::string PointOf(const Object& object) {
  const Vec2 at = object.transform().WorldBounds().centre();
  return fmt::format("{},{}", at.x, at.y);
}

}  // namespace ww::playtest
