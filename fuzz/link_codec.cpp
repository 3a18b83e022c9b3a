// Feeds arbitrary bytes to the link's message and handshake decoders. Anything they accept must
// encode back to exactly the same bytes (the wire form has one encoding per message), and no
// input may crash, leak or read out of bounds.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/link/Handshake.h"
#include "engine/link/WireCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace engine::link;
  const std::span<const std::uint8_t> bytes(data, size);
  auto decoded = DecodeMessage(bytes, 64 * 1024);
  if (auto* message = std::get_if<Message>(&decoded)) {
    const std::vector<std::uint8_t> again =
        std::holds_alternative<OperationRequest>(*message)
            ? EncodeRequest(std::get<OperationRequest>(*message))
            : EncodeResponse(std::get<OperationResponse>(*message));
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
  }
  auto dictionary = DecodeDictionary(bytes, 64 * 1024);
  if (auto* read = std::get_if<ParameterDictionary>(&dictionary)) {
    const std::vector<std::uint8_t> again = EncodeDictionary(*read);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
  }
  (void)DecodeHello(bytes);
  (void)DecodeHelloAnswer(bytes);
  return 0;
}
