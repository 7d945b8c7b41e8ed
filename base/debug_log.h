#pragma once

#include "base/global.h"
#include "engine/core/log.h"

namespace ww {

// A diagnostic line, written only while `Global.isDebug` is on.
template <class... Args>
void DebugLog(fmt::format_string<Args...> format, Args&&... args) {
  if (Global.isDebug) Log(format, std::forward<Args>(args)...);
}

}  // namespace ww
