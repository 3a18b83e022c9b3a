#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace kestrom::server {

struct SignInLimits {
  // Failures before the delay starts; each further one doubles it, up to the caps.
  int freeFailures = 3;
  std::chrono::milliseconds firstDelay{250};
  std::chrono::milliseconds connectionCap{8000};
  std::chrono::milliseconds addressCap{4000};
  std::chrono::milliseconds nameCap{1000};
  // Failures after which a connection's further attempts are refused without a check.
  int connectionAttempts = 10;
};

// Slows guessing: each failed login or registration of a connection, an address or a name makes
// the next attempt there wait longer. A connection is refused after too many failures; a name
// only ever waits (a short while), so nobody can lock a named player out.
class SignInThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  explicit SignInThrottle(SignInLimits limits = {}) : limits_(limits) {}

  struct Who {
    std::uint64_t connection = 0;
    std::uint32_t address = 0;
    std::string_view name;
  };

  bool Refused(const Who& who) const;
  // When the next attempt of `who` may be checked.
  Clock::time_point NotBefore(const Who& who, Clock::time_point now);
  void Failed(const Who& who, Clock::time_point now);
  void Succeeded(const Who& who);
  void Forget(std::uint64_t connection) { connections_.erase(connection); }

 private:
  struct Record {
    int failures = 0;
    Clock::time_point last{};
  };

  std::chrono::milliseconds Delay(const Record& record, std::chrono::milliseconds cap) const;
  // Drops records quiet for a long while, so the tables do not grow without bound.
  void Prune(Clock::time_point now);

  SignInLimits limits_;
  std::map<std::uint64_t, Record> connections_;
  std::map<std::uint32_t, Record> addresses_;
  std::map<std::string, Record, std::less<>> names_;
  Clock::time_point prunedAt_{};
};

}  // namespace kestrom::server
