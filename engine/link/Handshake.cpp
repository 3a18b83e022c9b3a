/*
 * Turns the handshake's messages into bytes and back. Each message is one kind byte followed by a
 * parameter dictionary, which Inner writes and Fields reads back. The decoders accept exactly the
 * expected fields, so a message with extra or missing ones yields nothing.
 */
#include "engine/link/Handshake.h"

namespace engine::link {
namespace {

std::vector<std::uint8_t> Inner(InnerKind kind, const ParameterDictionary& fields) {
  std::vector<std::uint8_t> out{static_cast<std::uint8_t>(kind)};
  AppendDictionary(out, fields);
  return out;
}

std::optional<ParameterDictionary> Fields(InnerKind kind, std::span<const std::uint8_t> plain) {
  // The emptiness test must come first, because plain[0] on an empty span is undefined.
  if (plain.empty() || plain[0] != static_cast<std::uint8_t>(kind)) return std::nullopt;
  auto decoded = DecodeDictionary(plain.subspan(1), 64 * 1024);
  if (auto* fields = std::get_if<ParameterDictionary>(&decoded)) return std::move(*fields);
  return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> EncodeHello(const Hello& hello) {
  ParameterDictionary fields;
  fields.Add(0, hello.applicationName);
  fields.Add(1, static_cast<std::int64_t>(hello.protocolVersion));
  return Inner(InnerKind::Hello, fields);
}

std::vector<std::uint8_t> EncodeWelcome() {
  return Inner(InnerKind::Welcome, {});
}

std::vector<std::uint8_t> EncodeRefuse(std::string_view reason) {
  ParameterDictionary fields;
  fields.Add(0, std::string(reason));
  return Inner(InnerKind::Refuse, fields);
}

std::optional<Hello> DecodeHello(std::span<const std::uint8_t> plain) {
  const auto fields = Fields(InnerKind::Hello, plain);
  if (!fields || fields->size() != 2) return std::nullopt;
  const auto name = fields->GetString(0);
  const ParameterValue* version = fields->Find(1);
  const auto* versionValue = version ? std::get_if<std::int64_t>(version) : nullptr;
  // The version travels as a signed 64-bit integer, so its range is checked before narrowing:
  // 4294967296 would otherwise turn into 0.
  if (!name || versionValue == nullptr || *versionValue < 0 || *versionValue > UINT32_MAX)
    return std::nullopt;
  return Hello{std::string(*name), static_cast<std::uint32_t>(*versionValue)};
}

std::optional<HelloAnswer> DecodeHelloAnswer(std::span<const std::uint8_t> plain) {
  // The first byte settles the kind, so at most one of the two branches can match. A welcome that
  // carries any field is rejected outright.
  if (auto welcome = Fields(InnerKind::Welcome, plain)) {
    if (welcome->empty()) return HelloAnswer{true, {}};
    return std::nullopt;
  }
  if (auto refuse = Fields(InnerKind::Refuse, plain)) {
    const auto reason = refuse->GetString(0);
    if (refuse->size() == 1 && reason) return HelloAnswer{false, std::string(*reason)};
  }
  return std::nullopt;
}

}  // namespace engine::link
