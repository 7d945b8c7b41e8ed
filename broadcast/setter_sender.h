// What the setup popup answers, held by the scene for a whole broadcast and handed to its result.
#pragma once

#include <string>

namespace ww {

struct BroadcastSetterSender {
  std::string subject = "0";  // The chosen subject's id.
  std::string catID;          // Empty for no cat.
  int satisfy = 0;            // The satisfaction a broadcast starts with.
};

}  // namespace ww
