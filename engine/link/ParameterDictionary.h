#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::link {

// An absent value that was sent on purpose.
struct Null {
  friend constexpr bool operator==(Null, Null) = default;
};

// One value of a parameter dictionary. The kind travels with the value, so a 32-bit int and a
// 16-bit short are different things on the wire.
using ParameterValue = std::variant<Null, std::uint8_t, bool, std::int16_t, std::int32_t,
                                    std::int64_t, float, double, std::string>;

// The kind names of ParameterValue, in variant order; for log lines and error texts.
std::string_view KindName(const ParameterValue& value);

// A byte-keyed dictionary of typed values: each key at most once.
class ParameterDictionary {
 public:
  using Entries = std::map<std::uint8_t, ParameterValue>;

  // Adds `value` under `key`; false (and nothing changes) when the key is already there.
  bool Add(std::uint8_t key, ParameterValue value);
  // Adds or replaces.
  void Set(std::uint8_t key, ParameterValue value);
  bool Remove(std::uint8_t key);

  bool Contains(std::uint8_t key) const { return entries_.contains(key); }
  const ParameterValue* Find(std::uint8_t key) const;
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // Typed reads: empty when the key is absent or holds another kind. An integer read takes
  // any integer kind of 32 bits or fewer (byte, short, int), never a bool, float or text.
  std::optional<std::int32_t> GetInt(std::uint8_t key) const;
  std::optional<float> GetFloat(std::uint8_t key) const;
  std::optional<std::string_view> GetString(std::uint8_t key) const;

  // In ascending key order.
  Entries::const_iterator begin() const { return entries_.begin(); }
  Entries::const_iterator end() const { return entries_.end(); }

  friend bool operator==(const ParameterDictionary&, const ParameterDictionary&) = default;

 private:
  Entries entries_;
};

// The same integer rule for a single value.
std::optional<std::int32_t> ReadInt32(const ParameterValue& value);

}  // namespace engine::link
