#pragma once

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Writes one line through the game's logger. The text is never used as a format string.
void LogLine(LogLevel level, std::string_view text);

template <typename... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

struct LogEntry {
  LogLevel level;
  std::string text;
};

// While alive, records every log line so tests can assert on what the game reported.
// Captures nest: each one sees the lines written during its own lifetime.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  // Lines at `level` or above whose text contains `fragment`.
  int Count(std::string_view fragment, LogLevel atLeast = LogLevel::Debug) const;
  bool Contains(std::string_view fragment, LogLevel atLeast = LogLevel::Debug) const {
    return Count(fragment, atLeast) > 0;
  }
  void Clear();

  void Record(LogLevel level, std::string_view text);

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

// Lowest level written to the console (captures see every level).
void SetConsoleLogLevel(LogLevel level);

}  // namespace engine
