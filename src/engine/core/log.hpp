#pragma once
// Developer log lines. Nothing in the game depends on what is logged.
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { kInfo, kWarning, kError };

class Log {
 public:
  static void Write(LogLevel level, std::string_view message);
  // Tests silence the log or capture it; the default writes to stderr.
  static void SetQuiet(bool quiet);
  static int WarningCount();

  template <class... Args>
  static void Info(const Args&... args) { Write(LogLevel::kInfo, Join(args...)); }
  template <class... Args>
  static void Warn(const Args&... args) { Write(LogLevel::kWarning, Join(args...)); }
  template <class... Args>
  static void Error(const Args&... args) { Write(LogLevel::kError, Join(args...)); }

 private:
  template <class... Args>
  static std::string Join(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
  }
};

}  // namespace engine
