/*
 * Routes each log line to the one current sink, or to standard error while none is set.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace ww {
namespace {

LogCapture::Sink currentSink;

}  // namespace

LogCapture::LogCapture(Sink sink) : previous_(std::exchange(currentSink, std::move(sink))) {}

// Captures nest, so they must end in the reverse order of their making.
LogCapture::~LogCapture() { currentSink = std::move(previous_); }

void WriteLog(LogLevel level, const std::string& line) {
  if (currentSink) return currentSink(level, line);
  std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line.c_str());
}

}  // namespace ww
