/*
 * Slows repeated failed sign-ins by counting failures per connection, per address and per name.
 * NotBefore turns the counts into the earliest time for an attempt, Refused tells when a
 * connection has used up its attempts, and Failed and Succeeded feed the outcome back into the
 * counts.
 */
#include "server/SignInThrottle.h"

#include <algorithm>

namespace kestrom::server {

namespace {

using std::chrono::milliseconds;

// How long a quiet record is kept.
constexpr std::chrono::minutes kForgetAfter{10};

template <typename Map, typename Key>
const auto* Lookup(const Map& map, const Key& key) {
  const auto at = map.find(key);
  return at == map.end() ? nullptr : &at->second;
}

}  // namespace

milliseconds SignInThrottle::Delay(const Record& record, milliseconds cap) const {
  if (record.failures <= limits_.freeFailures) return milliseconds(0);
  // If three failures are free and the first delay is one second, the fourth failure gives 1 s,
  // the fifth 2 s and the sixth 4 s, up to the cap. The limit of 16 keeps the shift inside an int.
  const int doublings = std::min(record.failures - limits_.freeFailures - 1, 16);
  return std::min(cap, limits_.firstDelay * (1 << doublings));
}

bool SignInThrottle::Refused(const Who& who) const {
  const Record* connection = Lookup(connections_, who.connection);
  return connection != nullptr && connection->failures >= limits_.connectionAttempts;
}

SignInThrottle::Clock::time_point SignInThrottle::NotBefore(const Who& who, Clock::time_point now) {
  Prune(now);
  Clock::time_point due = now;
  const auto wait = [&](const Record* record, milliseconds cap) {
    // The wait runs from the last failure, not from now, and the latest of the three times wins.
    if (record != nullptr) due = std::max(due, record->last + Delay(*record, cap));
  };
  wait(Lookup(connections_, who.connection), limits_.connectionCap);
  wait(Lookup(addresses_, who.address), limits_.addressCap);
  const auto name = names_.find(who.name);
  wait(name == names_.end() ? nullptr : &name->second, limits_.nameCap);
  return due;
}

void SignInThrottle::Failed(const Who& who, Clock::time_point now) {
  for (Record* record : {&connections_[who.connection], &addresses_[who.address]}) {
    ++record->failures;
    record->last = now;
  }
  auto name = names_.find(who.name);
  if (name == names_.end()) name = names_.emplace(std::string(who.name), Record{}).first;
  ++name->second.failures;
  name->second.last = now;
}

void SignInThrottle::Succeeded(const Who& who) {
  // The address keeps its count; only the connection and the name start afresh.
  connections_.erase(who.connection);
  const auto name = names_.find(who.name);
  if (name != names_.end()) names_.erase(name);
}

void SignInThrottle::Prune(Clock::time_point now) {
  if (now - prunedAt_ < std::chrono::minutes(1)) return;
  prunedAt_ = now;
  const auto stale = [&](const auto& entry) { return now - entry.second.last > kForgetAfter; };
  std::erase_if(connections_, stale);
  std::erase_if(addresses_, stale);
  std::erase_if(names_, stale);
}

}  // namespace kestrom::server
