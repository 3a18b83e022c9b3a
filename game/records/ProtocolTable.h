#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "game/records/ProtocolCodes.h"

namespace kestrom {

// A short list held inline, so the whole protocol table is constant data.
template <typename T, std::size_t Capacity>
class FixedList {
 public:
  constexpr FixedList() = default;
  constexpr FixedList(std::initializer_list<T> items) {
    for (const T& item : items) items_[size_++] = item;
  }
  constexpr std::span<const T> items() const { return {items_.data(), size_}; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr void push_back(T item) { items_[size_++] = item; }
  constexpr bool contains(T item) const {
    for (std::size_t i = 0; i < size_; ++i) {
      if (items_[i] == item) return true;
    }
    return false;
  }

 private:
  std::array<T, Capacity> items_{};
  std::size_t size_ = 0;
};

// What travels under a parameter code.
enum class ParameterValue {
  Int,
  Float,
  String,
  Json,    // JSON text of a record, a list or a date-time, sent as a string
  Unused,  // named in the shared table, never sent or read by the client
};

struct ParameterSpec {
  ParameterCode code;
  std::string_view name;
  ParameterValue value;
  std::string_view holds;  // for Json: what the text holds ("Robot", "list of Arena", ...)
};

// When a reply handler takes a parameter, beyond the operation's accepted return codes.
enum class ReadWhen {
  Always,
  OutsideTutorial,  // Login: only when the received User's IsInTutorial is false
  OnRefresh,        // EnterShop: only with return code Refresh
  WithSecondRobot,  // arena fight and replay: only for an entry with two robots
  WithEnemyArena,   // ArenaEnter: absent with return code ArenaNoEnemy
  UnlessTodayDone,  // GameWin: absent with return code TodayDone
  WithItemWon,      // GameWin: return codes Success and GetItem
  WithGoldWon,      // GameWin: return code GetGold
  WithGemsWon,      // GameWin: return codes GetGem and TodayDone
};

struct ReplyRead {
  ParameterCode code;
  ReadWhen when = ReadWhen::Always;

  friend constexpr bool operator==(const ReplyRead&, const ReplyRead&) = default;
};

struct OperationSpec {
  OperationCode code;
  std::string_view name;
  std::string_view requestComponent;  // empty: the client has no request for it
  bool developerTool = false;         // started from a scene button; sends no UserID
  FixedList<ParameterCode, 8> sends;  // empty: the request goes out with an empty dictionary
  FixedList<ReplyRead, 8> reads;      // empty: only the return code is used
  // The return codes on which the reply's parameters are taken; empty means whatever the code.
  FixedList<ReturnCode, 6> readOn = {ReturnCode::Success};
};

// Every operation and parameter code in code order; the gaps have no entry.
std::span<const OperationSpec> Operations();
std::span<const ParameterSpec> Parameters();

// Nothing for a value outside the table (only reachable through a cast).
const OperationSpec* FindOperation(OperationCode code);
const ParameterSpec* FindParameter(ParameterCode code);

// The parameters a reply with `returnCode` carries for its handler, in table order. Conditions on
// the reply's content (tutorial, second robot) count as carried; empty when the handler takes
// nothing on that code.
FixedList<ParameterCode, 8> RepliedParameters(const OperationSpec& operation,
                                              ReturnCode returnCode);

std::string_view NameOf(OperationCode code);
std::string_view NameOf(ParameterCode code);
std::string_view NameOf(ReturnCode code);
std::string_view NameOf(SubCode code);

// One request component serves each pair of codes; these are the codes it sends (and the local
// server answers). The part purchase buys from the full part list, like BuyAllAIPart for cards.
inline constexpr OperationCode kBuyPartOperation = OperationCode::BuyAllPart;
inline constexpr OperationCode kReconnectOperation = OperationCode::ReconnectNew;

}  // namespace kestrom
