#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/records/DateTime.h"
#include "game/records/User.h"

namespace kestrom {

// A wire member that is type-checked on read and dropped, and written as null: the received
// password, which the client must never hold.
struct DiscardedString {};

// Where one wire member lives in a record, by its type.
using FieldRef = std::variant<int*, bool*, std::optional<std::string>*, std::optional<User>*,
                              DateTime*, DiscardedString>;
using ConstFieldRef = std::variant<const int*, const bool*, const std::optional<std::string>*,
                                   const std::optional<User>*, const DateTime*, DiscardedString>;

template <typename Record>
struct FieldAccess {
  FieldRef (*locate)(Record& record, int slot);
  ConstFieldRef (*read)(const Record& record, int slot);
};

// One wire member of a record. `slot` picks the rule (or rule and action) for the repeated
// properties; single properties ignore it.
template <typename Record>
struct Field {
  std::string name;
  int slot = 0;
  FieldAccess<Record> access;
};

// Every wire member of a record, in wire order.
template <typename Record>
using FieldTable = std::vector<Field<Record>>;

// Both accessors from one generic lambda `[](auto& record, int slot) -> auto& { ... }`, so the
// mutable and the const path can never point at different members.
template <typename Record, typename Locate>
FieldAccess<Record> Access(Locate) {
  static_assert(std::is_empty_v<Locate>, "the locator must not capture");
  return {[](Record& record, int slot) -> FieldRef { return &Locate{}(record, slot); },
          [](const Record& record, int slot) -> ConstFieldRef { return &Locate{}(record, slot); }};
}

template <typename MemberPointer>
struct MemberOwner;
template <typename Owner, typename Value>
struct MemberOwner<Value Owner::*> {
  using type = Owner;
};

// A single property stored in the record member `Member`.
template <auto Member>
Field<typename MemberOwner<decltype(Member)>::type> Property(std::string_view name) {
  using Record = typename MemberOwner<decltype(Member)>::type;
  return {std::string(name), 0,
          Access<Record>([](auto& record, int) -> auto& { return record.*Member; })};
}

template <typename Record>
Field<Record> DiscardedProperty(std::string_view name) {
  return {std::string(name),
          0,
          {[](Record&, int) -> FieldRef { return DiscardedString{}; },
           [](const Record&, int) -> ConstFieldRef { return DiscardedString{}; }}};
}

}  // namespace kestrom
