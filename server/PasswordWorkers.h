#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kestrom::server {

// Runs password hashes on a few threads of their own, so the server's thread keeps serving the
// link while a login or registration is checked. A job may wait for its turn (a growing delay
// after failed attempts); its result is handed back on the server's thread, in `RunFinished`.
class PasswordWorkers {
 public:
  using Clock = std::chrono::steady_clock;

  PasswordWorkers(std::size_t threads, std::size_t queueLimit);
  ~PasswordWorkers();
  PasswordWorkers(const PasswordWorkers&) = delete;
  PasswordWorkers& operator=(const PasswordWorkers&) = delete;

  // `work` runs on a worker not before `notBefore`; `done` runs later on the thread that calls
  // RunFinished. False, and nothing runs, when the queue is full.
  bool Submit(Clock::time_point notBefore, std::function<void()> work, std::function<void()> done);
  // Runs the `done` of every finished job; the number run.
  std::size_t RunFinished();
  // Jobs submitted whose `done` has not run yet.
  std::size_t pending() const;

 private:
  struct Job {
    Clock::time_point notBefore;
    std::function<void()> work;
    std::function<void()> done;
  };

  void Work();

  const std::size_t queueLimit_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> waiting_;
  std::vector<std::function<void()>> finished_;
  std::size_t running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace kestrom::server
