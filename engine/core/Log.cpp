/*
 * Sends each log line to a coloured stderr logger, which filters by level, and then unfiltered to
 * the captures alive at that moment. Captures enter a shared list when constructed and leave it
 * when destroyed, with one mutex guarding the list and another guarding each capture's entries.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {

std::shared_ptr<spdlog::logger> GameLogger() {
  // Built once, on first use: spdlog throws when a logger name is registered twice.
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto made = spdlog::stderr_color_mt("kestrom");
    made->set_pattern("[%l] %v");
    made->set_level(spdlog::level::info);
    return made;
  }();
  return logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

std::mutex& CapturesMutex() {
  static std::mutex mutex;
  return mutex;
}
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}

}  // namespace

void LogLine(LogLevel level, std::string_view text) {
  GameLogger()->log(ToSpd(level), "{}", text);
  // Held for the whole delivery, so a capture cannot be destroyed while it is being written to.
  // Record() must therefore never log: it would lock this mutex again on the same thread. The
  // order is list mutex first, then the capture's own.
  std::lock_guard lock(CapturesMutex());
  for (LogCapture* capture : Captures()) capture->Record(level, text);
}

void SetConsoleLogLevel(LogLevel level) {
  GameLogger()->set_level(ToSpd(level));
}

LogCapture::LogCapture() {
  std::lock_guard lock(CapturesMutex());
  Captures().push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(CapturesMutex());
  auto& all = Captures();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void LogCapture::Record(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  entries_.push_back({level, std::string(text)});
}

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

int LogCapture::Count(std::string_view fragment, LogLevel atLeast) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level >= atLeast && e.text.find(fragment) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace engine
