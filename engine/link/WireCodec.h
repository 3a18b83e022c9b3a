#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/link/Messages.h"

namespace engine::link {

// The binary form of the dictionary and of the two operation messages. Little-endian, fixed
// widths; entries in strictly ascending key order, so each dictionary has exactly one encoding.
//   dictionary: u16 count, then per entry: u8 key, u8 tag, payload
//   payloads:   null -, byte u8, bool u8 (0 or 1), short i16, int i32, long i64, float f32,
//               double f64, string u32 length + UTF-8 bytes
//   request:    u8 kind 1, u8 operation code, dictionary
//   response:   u8 kind 2, u8 operation code, i16 return code, dictionary
// Decoding is strict: an unknown tag, a key out of order (so also a duplicate), a length past
// the end, trailing bytes, a bool other than 0 or 1, invalid UTF-8 or a message over the size
// limit rejects the whole message.

inline constexpr std::size_t kDefaultMaxMessageBytes = 4 * 1024 * 1024;

enum class ValueTag : std::uint8_t {
  Null = 0,
  Byte = 1,
  Bool = 2,
  Short = 3,
  Int = 4,
  Long = 5,
  Float = 6,
  Double = 7,
  String = 8,
};

enum class MessageKind : std::uint8_t { Request = 1, Response = 2 };

// Why a message was rejected; names the place, never a value.
struct DecodeError {
  std::string reason;
};

template <typename T>
using Decoded = std::variant<T, DecodeError>;

using Message = std::variant<OperationRequest, OperationResponse>;

void AppendDictionary(std::vector<std::uint8_t>& out, const ParameterDictionary& dictionary);
std::vector<std::uint8_t> EncodeDictionary(const ParameterDictionary& dictionary);
std::vector<std::uint8_t> EncodeRequest(const OperationRequest& request);
std::vector<std::uint8_t> EncodeResponse(const OperationResponse& response);

Decoded<ParameterDictionary> DecodeDictionary(std::span<const std::uint8_t> bytes,
                                              std::size_t maxBytes = kDefaultMaxMessageBytes);
Decoded<Message> DecodeMessage(std::span<const std::uint8_t> bytes,
                               std::size_t maxBytes = kDefaultMaxMessageBytes);

}  // namespace engine::link
