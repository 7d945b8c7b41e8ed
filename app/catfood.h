#pragma once

namespace ww {

// Shows the count in the current scene's top bar, if its manager has the message RefreshCatFood.
void ShowCatfoodCount(int count);

// Adds to the saved cat food, or takes from it, and once that is on the disk shows and gives the
// new count.
int ChangeCatfood(int amount);

}  // namespace ww
