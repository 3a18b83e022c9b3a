#pragma once

#include <optional>
#include <utility>

#include "engine/link/ParameterDictionary.h"
#include "game/net/ParameterTool.h"

namespace kestrom {

// Reads the parameters a reply handler takes, every one before anything is stored: the first
// one that is missing or does not decode stops the reading, and the handler then applies
// nothing (a garbled reply changes no record and no screen).
class ReplyReader {
 public:
  explicit ReplyReader(const ParameterDictionary& parameters) : parameters_(parameters) {}

  // A record, a list or a date-time sent as JSON text.
  template <typename T>
  std::optional<T> Json(ParameterCode code) {
    if (error_) return std::nullopt;
    Result<T> read = ParameterTool::GetParameter<T>(parameters_, code, true);
    if (!read) {
      error_ = read.error();
      return std::nullopt;
    }
    return std::move(read).value();
  }

  // A plain integer amount (gold, gems).
  std::optional<int> Amount(ParameterCode code) {
    if (error_) return std::nullopt;
    Result<int> read = DictTool::GetValue(parameters_, code);
    if (!read) {
      error_ = read.error();
      return std::nullopt;
    }
    return read.value();
  }

  bool ok() const { return !error_; }
  const ReadError& error() const { return *error_; }

 private:
  const ParameterDictionary& parameters_;
  std::optional<ReadError> error_;
};

}  // namespace kestrom
