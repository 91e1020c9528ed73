/*
 * Writes prefixed lines to stderr and counts those above info level, with both shared values
 * atomic.
 */
#include "engine/core/log.hpp"

#include <atomic>
#include <cstdio>

namespace engine {
namespace {
std::atomic<bool> g_quiet{false};
std::atomic<int> g_warnings{0};
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  // Counted before the quiet check, so silenced warnings and errors still show up in WarningCount.
  if (level != LogLevel::kInfo) ++g_warnings;
  if (g_quiet) return;
  const char* prefix = level == LogLevel::kInfo ? "info" : level == LogLevel::kWarning ? "warning" : "error";
  // The length is passed explicitly because a string_view need not end in a zero.
  std::fprintf(stderr, "[%s] %.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }
int Log::WarningCount() { return g_warnings; }

}  // namespace engine
