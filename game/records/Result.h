#pragma once

#include <string>
#include <utility>
#include <variant>

namespace kestrom {

// Why a record could not be read. The message names the record and the member, never the value:
// a value may be a password.
struct ReadError {
  std::string message;
};

// The outcome of reading something from outside: a whole value, or the reason there is none.
template <typename T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(ReadError error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  const T& value() const& { return std::get<T>(state_); }
  T& value() & { return std::get<T>(state_); }
  T&& value() && { return std::get<T>(std::move(state_)); }
  const ReadError& error() const { return std::get<ReadError>(state_); }

 private:
  std::variant<T, ReadError> state_;
};

}  // namespace kestrom
