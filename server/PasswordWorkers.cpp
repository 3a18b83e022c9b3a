/*
 * Runs slow jobs on worker threads and hands their completions back to the caller's thread. Submit
 * queues a job by its start time, Work runs it unlocked, and RunFinished calls its done; one mutex
 * guards the shared state.
 */
#include "server/PasswordWorkers.h"

#include <algorithm>

namespace kestrom::server {

PasswordWorkers::PasswordWorkers(std::size_t threads, std::size_t queueLimit)
    : queueLimit_(queueLimit) {
  for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i)
    threads_.emplace_back([this] { Work(); });
}

PasswordWorkers::~PasswordWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

bool PasswordWorkers::Submit(Clock::time_point notBefore, std::function<void()> work,
                             std::function<void()> done) {
  {
    std::lock_guard lock(mutex_);
    // Only waiting jobs count towards the limit, not running or finished ones.
    if (waiting_.size() >= queueLimit_) return false;
    // Kept in order of their time, so a worker takes the first one due.
    const auto at =
        std::upper_bound(waiting_.begin(), waiting_.end(), notBefore,
                         [](Clock::time_point t, const Job& job) { return t < job.notBefore; });
    waiting_.insert(at, Job{notBefore, std::move(work), std::move(done)});
  }
  wake_.notify_one();
  return true;
}

std::size_t PasswordWorkers::RunFinished() {
  std::vector<std::function<void()>> finished;
  {
    std::lock_guard lock(mutex_);
    finished.swap(finished_);
  }
  // Called without the lock, since a done that calls Submit or pending would otherwise deadlock.
  for (auto& done : finished) done();
  return finished.size();
}

std::size_t PasswordWorkers::pending() const {
  std::lock_guard lock(mutex_);
  return waiting_.size() + running_ + finished_.size();
}

void PasswordWorkers::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    // Checked before the queue, so stopping abandons waiting jobs, while one already running is
    // finished before the join.
    if (stopping_) return;
    if (waiting_.empty()) {
      wake_.wait(lock);
      continue;
    }
    if (Clock::now() < waiting_.front().notBefore) {
      wake_.wait_until(lock, waiting_.front().notBefore);
      continue;
    }
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    ++running_;
    lock.unlock();
    job.work();
    lock.lock();
    --running_;
    finished_.push_back(std::move(job.done));
  }
}

}  // namespace kestrom::server
