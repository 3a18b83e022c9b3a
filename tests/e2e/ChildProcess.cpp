/*
 * Forks and execs a program with its output sent to a log file, then polls waitpid for its end.
 * The first successful wait stores the result in status_, which WaitExit and Stop check first, so
 * a reaped PID is neither waited for nor signalled again.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace kestrom::e2e {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment,
                           const std::filesystem::path& log)
    : log_(log) {
  pid_ = fork();
  // The parent leaves here, and so does a failed fork: with pid_ at -1, running() is false,
  // WaitExit gives none at once and Stop does nothing.
  if (pid_ != 0) return;
  const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (out >= 0) {
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    close(out);
  }
  const int none = open("/dev/null", O_RDONLY);
  if (none >= 0) dup2(none, STDIN_FILENO);
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
  std::vector<std::string> copies{program};
  copies.insert(copies.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into copies, which must stay unchanged until execv.
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  // Reached only if execv fails; _exit skips the exit handlers and stdio buffers inherited from
  // the test.
  _exit(127);
}

ChildProcess::~ChildProcess() {
  Stop();
}

bool ChildProcess::running() {
  return pid_ > 0 && !WaitExit(std::chrono::milliseconds(0));
}

std::optional<int> ChildProcess::WaitExit(std::chrono::steady_clock::duration limit) {
  if (status_ || pid_ <= 0) return status_;
  const auto giveUp = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int raw = 0;
    // Polled before the deadline check, so the zero limit from running() still reaps an ended
    // child.
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
      // For example, death by SIGKILL (9) gives 137.
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
      return status_;
    }
    if (std::chrono::steady_clock::now() >= giveUp) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void ChildProcess::Stop() {
  if (pid_ <= 0 || status_) return;
  kill(pid_, SIGTERM);
  // A ceiling, not a pause: a sanitized program on a busy machine may need a while to wind down,
  // and a SIGKILL would turn its clean stop into a failure.
  if (WaitExit(std::chrono::seconds(60))) return;
  kill(pid_, SIGKILL);
  WaitExit(std::chrono::seconds(5));
}

std::string ChildProcess::Log() const {
  std::ifstream in(log_);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace kestrom::e2e
