// The game's one random source, seeded by the device.
#pragma once

#include <iterator>
#include <utility>

namespace ww::Random {

// Never `top`, unless the range is empty.
int Int(int bottom, int top);
// Either bound may come up, and they may be given in either order.
float Float(float a, float b);

template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(std::size(list)); i > 1; --i)
    std::swap(list[i - 1], list[Int(0, i)]);
}

}  // namespace ww::Random
