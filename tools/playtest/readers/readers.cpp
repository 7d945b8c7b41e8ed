#include "tools/playtest/readers/readers.h"

#include <algorithm>
#include <utility>

#include "engine/core/world.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {

Reader ReaderOf(int gameId) {
  constexpr std::pair<int, Reader> kReaders[] = {
      {16, ReadOrderOfOperations}, {33, ReadHinge},     {109, ReadDigitTakenAway},
      {10054, ReadHoledRoads},     {6, ReadHintedWire}, {10006, ReadHintedWire},
  };
  const auto found = std::ranges::find(kReaders, gameId, &std::pair<int, Reader>::first);
  return found == std::end(kReaders) ? nullptr : found->second;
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
  return object->GetComponent<Label>()->text;
}

std::string PointOf(const Object& object) {
  const Vec2 at = object.transform().WorldBounds().centre();
  return fmt::format("{},{}", at.x, at.y);
}

}  // namespace ww::playtest
