/*
 * Turns operation messages and parameter dictionaries into bytes and back. Encoding appends to one
 * growing vector: the message head, the entry count, then key, tag and payload for each entry.
 * Decoding checks the size limit, then passes one Reader through the nested read functions, which
 * share its position and its first error. Each step returns false on a fault and its caller stops
 * at once, so a caller gets either a complete value or a DecodeError, never a partly filled
 * dictionary.
 */
#include "engine/link/WireCodec.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <type_traits>

namespace engine::link {
namespace {

// Numbers are copied in memory order on both paths, so a big-endian build would produce a
// different wire form; it fails to compile instead.
static_assert(std::endian::native == std::endian::little,
              "the wire form is little-endian and written with memcpy");

template <typename T>
void AppendPlain(std::vector<std::uint8_t>& out, T value) {
  static_assert(std::is_trivially_copyable_v<T>);
  // An offset is kept, not a pointer, because resize may move the buffer. A u16 of 5 is appended
  // as 05 00.
  const std::size_t at = out.size();
  out.resize(at + sizeof(T));
  std::memcpy(out.data() + at, &value, sizeof(T));
}

void AppendValue(std::vector<std::uint8_t>& out, const ParameterValue& value) {
  auto tag = [&](ValueTag t) { out.push_back(static_cast<std::uint8_t>(t)); };
  // The tag is chosen by the exact type held, with no conversions, so a Byte and an Int of equal
  // value encode differently.
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, Null>) {
          tag(ValueTag::Null);
        } else if constexpr (std::is_same_v<V, std::uint8_t>) {
          tag(ValueTag::Byte);
          out.push_back(v);
        } else if constexpr (std::is_same_v<V, bool>) {
          tag(ValueTag::Bool);
          out.push_back(v ? 1 : 0);
        } else if constexpr (std::is_same_v<V, std::int16_t>) {
          tag(ValueTag::Short);
          AppendPlain(out, v);
        } else if constexpr (std::is_same_v<V, std::int32_t>) {
          tag(ValueTag::Int);
          AppendPlain(out, v);
        } else if constexpr (std::is_same_v<V, std::int64_t>) {
          tag(ValueTag::Long);
          AppendPlain(out, v);
        } else if constexpr (std::is_same_v<V, float>) {
          tag(ValueTag::Float);
          AppendPlain(out, v);
        } else if constexpr (std::is_same_v<V, double>) {
          tag(ValueTag::Double);
          AppendPlain(out, v);
        } else {
          // Makes a new alternative in ParameterValue a compile error here until it gets a branch
          // of its own; ReadValue needs the matching case.
          static_assert(std::is_same_v<V, std::string>);
          tag(ValueTag::String);
          // The length counts bytes, not characters. The text "hi" becomes 08, then 02 00 00 00,
          // then 68 69.
          AppendPlain(out, static_cast<std::uint32_t>(v.size()));
          out.insert(out.end(), v.begin(), v.end());
        }
      },
      value);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::span<const std::uint8_t> text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::uint8_t lead = text[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    // The smallest code point that needs this many bytes; a lower result means an overlong form.
    // C0 80 decodes to 0, below 0x80, and is rejected.
    std::uint32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
      length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
      // Reached by a continuation byte in lead position (0x80 to 0xBF) and by leads of 0xF8 and
      // above.
      return false;
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is rejected without reading past it.
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const std::uint8_t next = text[i + k];
      if ((next & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF) return false;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return false;
    i += length;
  }
  return true;
}

// Reads the wire form front to back; the first fault is kept and every later read fails.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  template <typename T>
  bool Read(T& value, std::string_view what) {
    // Nothing is consumed when the read fails. Because the position moves only after this check,
    // it never passes the end and remaining() can't wrap.
    if (remaining() < sizeof(T)) return Fail(fmt::format("{} runs past the end", what));
    std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return true;
  }

  bool ReadBytes(std::size_t count, std::span<const std::uint8_t>& out, std::string_view what) {
    if (remaining() < count) return Fail(fmt::format("{} runs past the end", what));
    // A view into the caller's bytes, not a copy, so it must not outlive them.
    out = bytes_.subspan(pos_, count);
    pos_ += count;
    return true;
  }

  // Returns false so that a caller can record the reason and leave in one statement. A later
  // reason does not replace the first, which is the one reported.
  bool Fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
    return false;
  }

  std::size_t remaining() const { return bytes_.size() - pos_; }
  const std::string& error() const { return error_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  std::string error_;
};

bool ReadValue(Reader& reader, std::uint8_t key, ParameterValue& value) {
  std::uint8_t tag = 0;
  if (!reader.Read(tag, fmt::format("the tag of key {}", key))) return false;
  const std::string what = fmt::format("the value of key {}", key);
  // Any byte may be cast to ValueTag because its underlying type is fixed. An unlisted one matches
  // no case and reaches the failure after the switch.
  switch (static_cast<ValueTag>(tag)) {
    case ValueTag::Null:
      value = Null{};
      return true;
    case ValueTag::Byte: {
      std::uint8_t v = 0;
      if (!reader.Read(v, what)) return false;
      value = v;
      return true;
    }
    case ValueTag::Bool: {
      std::uint8_t v = 0;
      if (!reader.Read(v, what)) return false;
      // Accepting 2 as true would give the same dictionary a second encoding.
      if (v > 1) return reader.Fail(fmt::format("the bool of key {} is neither 0 nor 1", key));
      value = v == 1;
      return true;
    }
    case ValueTag::Short: {
      std::int16_t v = 0;
      if (!reader.Read(v, what)) return false;
      value = v;
      return true;
    }
    case ValueTag::Int: {
      std::int32_t v = 0;
      if (!reader.Read(v, what)) return false;
      value = v;
      return true;
    }
    case ValueTag::Long: {
      std::int64_t v = 0;
      if (!reader.Read(v, what)) return false;
      value = v;
      return true;
    }
    case ValueTag::Float: {
      float v = 0;
      if (!reader.Read(v, what)) return false;
      value = v;
      return true;
    }
    case ValueTag::Double: {
      double v = 0;
      if (!reader.Read(v, what)) return false;
      value = v;
      return true;
    }
    case ValueTag::String: {
      std::uint32_t length = 0;
      if (!reader.Read(length, fmt::format("the text length of key {}", key))) return false;
      std::span<const std::uint8_t> text;
      // The claimed length is compared with the bytes left before any text is allocated, so a huge
      // length in a short message costs nothing.
      if (!reader.ReadBytes(length, text, fmt::format("the text of key {}", key))) return false;
      if (!IsValidUtf8(text))
        return reader.Fail(fmt::format("the text of key {} is not UTF-8", key));
      // Copied out of the view, so the value does not depend on the packet's buffer.
      value = std::string(text.begin(), text.end());
      return true;
    }
  }
  return reader.Fail(fmt::format("key {} has the unknown tag {}", key, tag));
}

bool ReadDictionary(Reader& reader, ParameterDictionary& dictionary) {
  std::uint16_t count = 0;
  if (!reader.Read(count, "the entry count")) return false;
  // One-byte keys allow 256 distinct entries, 0 to 255, so a higher count is refused before any
  // entry is read.
  if (count > 256) return reader.Fail(fmt::format("{} entries cannot have one-byte keys", count));
  // An int starting at -1 lets key 0 come first. After key 3, another 3 is reported as a duplicate
  // and a 1 as out of order.
  int previousKey = -1;
  for (std::uint16_t i = 0; i < count; ++i) {
    std::uint8_t key = 0;
    if (!reader.Read(key, "a key")) return false;
    if (key == previousKey) return reader.Fail(fmt::format("key {} appears twice", key));
    if (key < previousKey) return reader.Fail(fmt::format("key {} is out of order", key));
    previousKey = key;
    ParameterValue value;
    if (!ReadValue(reader, key, value)) return false;
    dictionary.Add(key, std::move(value));
  }
  return true;
}

bool CheckSize(std::span<const std::uint8_t> bytes, std::size_t maxBytes, std::string& error) {
  // A message of exactly maxBytes is accepted.
  if (bytes.size() <= maxBytes) return true;
  error = fmt::format("{} bytes are over the limit of {}", bytes.size(), maxBytes);
  return false;
}

// Must run after the last field has been read; until then the unread bytes would count as
// trailing.
bool CheckEnd(Reader& reader) {
  if (reader.remaining() == 0) return true;
  return reader.Fail(fmt::format("{} bytes trail the message", reader.remaining()));
}

}  // namespace

void AppendDictionary(std::vector<std::uint8_t>& out, const ParameterDictionary& dictionary) {
  // The count is written first because the reader uses it to know when to stop. Entries follow in
  // the dictionary's own iteration order, and ReadDictionary accepts them only if that order is
  // strictly ascending.
  AppendPlain(out, static_cast<std::uint16_t>(dictionary.size()));
  for (const auto& [key, value] : dictionary) {
    out.push_back(key);
    AppendValue(out, value);
  }
}

std::vector<std::uint8_t> EncodeDictionary(const ParameterDictionary& dictionary) {
  std::vector<std::uint8_t> out;
  AppendDictionary(out, dictionary);
  return out;
}

std::vector<std::uint8_t> EncodeRequest(const OperationRequest& request) {
  // Operation code 5 with no parameters encodes as 01 05 00 00.
  std::vector<std::uint8_t> out{static_cast<std::uint8_t>(MessageKind::Request),
                                request.operationCode};
  AppendDictionary(out, request.parameters);
  return out;
}

std::vector<std::uint8_t> EncodeResponse(const OperationResponse& response) {
  std::vector<std::uint8_t> out{static_cast<std::uint8_t>(MessageKind::Response),
                                response.operationCode};
  // The return code sits between the operation code and the dictionary, and DecodeMessage must
  // read it at that same place. Code 5 returning -1 with no parameters is 02 05 FF FF 00 00.
  AppendPlain(out, response.returnCode);
  AppendDictionary(out, response.parameters);
  return out;
}

Decoded<ParameterDictionary> DecodeDictionary(std::span<const std::uint8_t> bytes,
                                              std::size_t maxBytes) {
  std::string error;
  if (!CheckSize(bytes, maxBytes, error)) return DecodeError{error};
  Reader reader(bytes);
  ParameterDictionary dictionary;
  // CheckEnd runs only if the dictionary was read, so the error is the first fault and not the
  // bytes left behind by it.
  if (!ReadDictionary(reader, dictionary) || !CheckEnd(reader)) return DecodeError{reader.error()};
  return dictionary;
}

Decoded<Message> DecodeMessage(std::span<const std::uint8_t> bytes, std::size_t maxBytes) {
  std::string error;
  if (!CheckSize(bytes, maxBytes, error)) return DecodeError{error};
  Reader reader(bytes);
  std::uint8_t kind = 0;
  std::uint8_t operationCode = 0;
  // Both head bytes are read before the kind is examined, so a one-byte message is reported as
  // lacking its operation code even if its kind is unknown.
  if (!reader.Read(kind, "the message kind") || !reader.Read(operationCode, "the operation code"))
    return DecodeError{reader.error()};
  if (kind == static_cast<std::uint8_t>(MessageKind::Request)) {
    OperationRequest request{operationCode, {}};
    if (!ReadDictionary(reader, request.parameters) || !CheckEnd(reader))
      return DecodeError{reader.error()};
    return Message{std::move(request)};
  }
  if (kind == static_cast<std::uint8_t>(MessageKind::Response)) {
    OperationResponse response{operationCode, 0, {}};
    // The order of these calls is the wire order; the zero set above is only a placeholder until
    // the return code is read.
    if (!reader.Read(response.returnCode, "the return code") ||
        !ReadDictionary(reader, response.parameters) || !CheckEnd(reader))
      return DecodeError{reader.error()};
    return Message{std::move(response)};
  }
  return DecodeError{fmt::format("the message kind {} is unknown", kind)};
}

}  // namespace engine::link
