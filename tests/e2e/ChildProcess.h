#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrom::e2e {

// A program the test started, its standard output and error in one log file. Stopped by its own
// PID only.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::map<std::string, std::string>& environment,
               const std::filesystem::path& log);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool running();
  // Its exit status once it has exited within `limit` (a safety net against a hang); a death by
  // a signal reads as 128 plus the signal. None while it still runs.
  std::optional<int> WaitExit(std::chrono::steady_clock::duration limit);
  // SIGTERM, then SIGKILL if it will not go.
  void Stop();
  std::string Log() const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::filesystem::path log_;
};

}  // namespace kestrom::e2e
