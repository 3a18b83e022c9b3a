/*
 * Stores typed values under byte keys in an ordered map and reads them back by exact kind. The
 * typed getters go through Find and give an empty result both for an absent key and for a kind
 * they do not take, so a caller that must tell these apart uses Find itself.
 */
#include "engine/link/ParameterDictionary.h"

#include <array>

namespace engine::link {

std::string_view KindName(const ParameterValue& value) {
  // Indexed by the variant's position, so the names must keep the order of ParameterValue: a
  // std::int16_t has index 3 and reads "short".
  static constexpr std::array<std::string_view, std::variant_size_v<ParameterValue>> kNames = {
      "null", "byte", "bool", "short", "int", "long", "float", "double", "string"};
  return kNames[value.index()];
}

bool ParameterDictionary::Add(std::uint8_t key, ParameterValue value) {
  // try_emplace leaves the stored value alone when the key exists, and `second` tells whether it
  // was inserted.
  return entries_.try_emplace(key, std::move(value)).second;
}

void ParameterDictionary::Set(std::uint8_t key, ParameterValue value) {
  entries_.insert_or_assign(key, std::move(value));
}

bool ParameterDictionary::Remove(std::uint8_t key) {
  return entries_.erase(key) > 0;
}

const ParameterValue* ParameterDictionary::Find(std::uint8_t key) const {
  auto it = entries_.find(key);
  // The pointer leads into the map: adding other keys keeps it valid, removing this one does not.
  return it == entries_.end() ? nullptr : &it->second;
}

std::optional<std::int32_t> ReadInt32(const ParameterValue& value) {
  // get_if matches the exact kind, so nothing is converted between kinds: a byte 200 reads as 200,
  // while a 64-bit 5 gives an empty result even though it would fit.
  if (const auto* byte = std::get_if<std::uint8_t>(&value)) return *byte;
  if (const auto* shortValue = std::get_if<std::int16_t>(&value)) return *shortValue;
  if (const auto* intValue = std::get_if<std::int32_t>(&value)) return *intValue;
  return std::nullopt;
}

std::optional<std::int32_t> ParameterDictionary::GetInt(std::uint8_t key) const {
  const ParameterValue* value = Find(key);
  if (value == nullptr) return std::nullopt;
  return ReadInt32(*value);
}

std::optional<float> ParameterDictionary::GetFloat(std::uint8_t key) const {
  const ParameterValue* value = Find(key);
  if (value == nullptr) return std::nullopt;
  if (const auto* f = std::get_if<float>(value)) return *f;
  return std::nullopt;
}

std::optional<std::string_view> ParameterDictionary::GetString(std::uint8_t key) const {
  const ParameterValue* value = Find(key);
  if (value == nullptr) return std::nullopt;
  // The view shares the stored string's memory; it must not be used after the entry is replaced or
  // removed.
  if (const auto* text = std::get_if<std::string>(value)) return std::string_view(*text);
  return std::nullopt;
}

}  // namespace engine::link
