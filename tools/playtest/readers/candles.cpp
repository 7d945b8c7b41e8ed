// The candle the sniffer likes, read off the face it pulls at each candle in turn.
#include <functional>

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

// Holds the sniffer's nose at each candle in turn, coming up from below so that it passes no other,
// and lights the first at which `liked` shows, by `light`.
void SniffAndLight(Player& player, std::string_view sniffer, const std::function<bool()>& liked,
                   std::string_view light) {
  Perform(player, "wait 1");
  for (int candle = 1; candle <= 4; ++candle) {
    const Ref<Object> shown = Find(fmt::format("Candle{}", candle));
    if (!shown) throw Error("no Candle{} is shown", candle);
    Perform(player, fmt::format("press {}", sniffer));
    Perform(player, fmt::format("move to {},800", shown->transform().WorldBounds().centre().x));
    Perform(player, fmt::format("move to Candle{}", candle));
    Perform(player, "wait 1.5");
    const bool isLiked = liked();
    Perform(player, "release");
    Perform(player, "wait 1");
    if (isLiked) return Perform(player, fmt::format(fmt::runtime(light), candle));
  }
  throw Error("{} liked none of the candles", sniffer);
}

}  // namespace

void ReadCandleSniffs(Player& player) {
  SniffAndLight(
      player, "Cat", [] { return Shows("Cat", "CatGood"); }, "tap Candle{}");
}

void ReadDevilsCandle(Player& player) {
  const auto isHappy = [] {
    const Ref<Object> mark = Find("HappyMark");
    return mark && mark->IsActiveInTree();
  };
  SniffAndLight(player, "Devil", isHappy, "drag Match to Candle{}");
}

}  // namespace ww::playtest
