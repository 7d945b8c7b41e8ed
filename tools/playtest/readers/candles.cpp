// The candle the sniffer likes, read off the face it pulls at each candle in turn.
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "tools/playtest/readers/readers.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

// Whether the figure shows that picture now.
bool Shows(std::string_view figure, std::string_view picture) {
  const Ref<Object> object = Find(figure);
  const auto image = object ? object->GetComponent<Image>() : nullptr;
  return image && object->IsActiveInTree() && image->sprite.name() == picture;
}

}  // namespace

void ReadCandleSniffs(Player& player) {
  Perform(player, "wait 1");
  for (int candle = 1; candle <= 4; ++candle) {
    // From below the candle, so that the nose passes no other on its way.
    Perform(player, "press Cat");
    const Ref<Object> shown = Find(fmt::format("Candle{}", candle));
    if (!shown) throw Error("no Candle{} is shown", candle);
    Perform(player, fmt::format("move to {},800", shown->transform().WorldBounds().centre().x));
    Perform(player, fmt::format("move to Candle{}", candle));
    Perform(player, "wait 1.5");
    const bool isLoved = Shows("Cat", "CatGood");
    Perform(player, "release");
    Perform(player, "wait 1");
    if (isLoved) return Perform(player, fmt::format("tap Candle{}", candle));
  }
  throw Error("the cat loved none of the candles");
}

}  // namespace ww::playtest
