/*
 * Checks the binary message format from both sides: what the encoder writes must decode to equal
 * values of the same kinds, and a table of damaged messages must be rejected with a reason. The
 * typed getters, duplicate keys and the size limit are covered as well. No network or sealing is
 * involved, since the tests pass byte vectors straight from encoder to decoder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/link/WireCodec.h"

namespace engine::link {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Uses the extremes of several kinds, an empty text and one with multi-byte characters. NaN sits
// under key 255, so tests that compare values can skip or remove it by key.
ParameterDictionary EveryKind() {
  ParameterDictionary d;
  d.Add(0, Null{});
  d.Add(1, std::uint8_t{255});
  d.Add(2, true);
  d.Add(3, false);
  d.Add(4, std::int16_t{-32768});
  d.Add(5, std::int32_t{std::numeric_limits<std::int32_t>::min()});
  d.Add(6, std::int64_t{std::numeric_limits<std::int64_t>::max()});
  d.Add(7, 0.5f);
  d.Add(8, -1.0e300);
  d.Add(9, std::string("机器人 Kestrom"));
  d.Add(10, std::string());
  d.Add(255, std::numeric_limits<float>::quiet_NaN());
  return d;
}

template <typename T>
T Holds(Decoded<T> decoded) {
  if (const auto* error = std::get_if<DecodeError>(&decoded)) {
    // Records the failure without ending the test and returns an empty value, so the caller's
    // later checks still run. T must therefore be default-constructible.
    ADD_FAILURE() << "rejected: " << error->reason;
    return T{};
  }
  return std::get<T>(std::move(decoded));
}

TEST(WireCodecTest, EveryKindRoundTripsWithItsKindIntact) {
  const ParameterDictionary sent = EveryKind();
  const Bytes bytes = EncodeDictionary(sent);
  const ParameterDictionary got = Holds(DecodeDictionary(bytes));
  ASSERT_EQ(got.size(), sent.size());
  for (const auto& [key, value] : sent) {
    const ParameterValue* back = got.Find(key);
    ASSERT_NE(back, nullptr) << int(key);
    // Comparing the variant index catches a value that comes back as another kind, and it also
    // covers the NaN entry, which the equality check has to leave out.
    EXPECT_EQ(back->index(), value.index()) << int(key);
    if (key != 255) {
      EXPECT_EQ(*back, value) << int(key);
    }
  }
  EXPECT_TRUE(std::isnan(std::get<float>(*got.Find(255))));
  // One encoding per dictionary: decoding and encoding again gives the same bytes.
  EXPECT_EQ(EncodeDictionary(got), bytes);
}

TEST(WireCodecTest, RequestsAndResponsesRoundTrip) {
  OperationRequest request{37, EveryKind()};
  request.parameters.Remove(255);  // NaN never equals itself
  const Message asRequest = Holds(DecodeMessage(EncodeRequest(request)));
  EXPECT_EQ(std::get<OperationRequest>(asRequest), request);

  // A negative return code shows that the sign survives. The parameters are the request's, from
  // which NaN is already removed.
  OperationResponse response{40, -2, request.parameters};
  const Message asResponse = Holds(DecodeMessage(EncodeResponse(response)));
  EXPECT_EQ(std::get<OperationResponse>(asResponse), response);

  const OperationRequest empty{2, {}};
  EXPECT_EQ(std::get<OperationRequest>(Holds(DecodeMessage(EncodeRequest(empty)))), empty);
}

TEST(WireCodecTest, IntegerReadsTakeSmallIntegerKindsOnly) {
  ParameterDictionary d;
  d.Add(0, std::uint8_t{7});
  d.Add(1, std::int16_t{-300});
  d.Add(2, std::int32_t{123456});
  d.Add(3, std::int64_t{5});
  d.Add(4, 5.0f);
  d.Add(5, std::string("5"));
  d.Add(6, true);
  d.Add(7, 0.5f);
  EXPECT_EQ(d.GetInt(0), 7);
  EXPECT_EQ(d.GetInt(1), -300);
  EXPECT_EQ(d.GetInt(2), 123456);
  // Key 3 holds a 64-bit 5 that would fit, but the kind decides and not the value. Keys 4 to 6 are
  // a float, a text and a bool, and key 9 is absent.
  for (std::uint8_t key : {3, 4, 5, 6, 9}) EXPECT_EQ(d.GetInt(key), std::nullopt) << int(key);
  EXPECT_EQ(d.GetFloat(7), 0.5f);
  // No conversion the other way either: an integer is not read as a float.
  EXPECT_EQ(d.GetFloat(2), std::nullopt);
  EXPECT_EQ(d.GetString(5), "5");
  EXPECT_EQ(d.GetString(2), std::nullopt);
}

TEST(WireCodecTest, AddRefusesAKeyAlreadyThere) {
  ParameterDictionary d;
  EXPECT_TRUE(d.Add(50, std::int32_t{1}));
  // The refused call leaves the first value in place, so the key still reads 1.
  EXPECT_FALSE(d.Add(50, std::int32_t{2}));
  EXPECT_EQ(d.GetInt(50), 1);
}

struct Malformed {
  const char* name;
  Bytes bytes;
};

// Each case is a whole response message: kind 2, operation 0, return code 0, then a dictionary.
Bytes Response(Bytes dictionary) {
  const std::uint8_t header[] = {2, 0, 0, 0};
  // The parameter is a copy, so the header can be put in front of it without touching the caller's
  // bytes.
  dictionary.insert(dictionary.begin(), std::begin(header), std::end(header));
  return dictionary;
}

class MalformedMessageTest : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedMessageTest, IsRejectedWhole) {
  // The limit of 64 bytes matters to the last row only: 4 header bytes and 61 more make 65. The
  // other rows are shorter and have to fail on their own fault.
  const auto decoded = DecodeMessage(GetParam().bytes, 64);
  ASSERT_TRUE(std::holds_alternative<DecodeError>(decoded)) << GetParam().name;
  EXPECT_FALSE(std::get<DecodeError>(decoded).reason.empty());
}

// Rows stay close to a valid message, each with the fault its name gives. In "int cut" one entry
// is counted, with key 1 and tag 4, but three bytes follow where a 32-bit integer needs four. In
// "more entries than keys" the count reads 257, while a one-byte key allows 256. Without a name
// generator the cases are numbered, so the row's name appears in the failure text instead.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedMessageTest,
    testing::Values(
        Malformed{"empty", {}}, Malformed{"kind only", {2}},
        Malformed{"unknown kind", {9, 0, 0, 0}}, Malformed{"return code cut", {2, 0, 0}},
        Malformed{"count cut", Response({1})},
        Malformed{"fewer entries than counted", Response({2, 0, 1, 0, 0})},
        Malformed{"unknown tag", Response({1, 0, 1, 9})},
        Malformed{"duplicate key", Response({2, 0, 1, 0, 1, 0})},
        Malformed{"keys out of order", Response({2, 0, 5, 0, 4, 0})},
        Malformed{"int cut", Response({1, 0, 1, 4, 1, 2, 3})},
        Malformed{"text length past the end", Response({1, 0, 1, 8, 5, 0, 0, 0, 'a', 'b'})},
        Malformed{"trailing bytes", Response({1, 0, 1, 0, 0xFF})},
        Malformed{"trailing bytes after a request", {1, 3, 0, 0, 0}},
        Malformed{"bool of 2", Response({1, 0, 1, 2, 2})},
        Malformed{"bad UTF-8 lead", Response({1, 0, 1, 8, 1, 0, 0, 0, 0xFF})},
        Malformed{"overlong UTF-8", Response({1, 0, 1, 8, 2, 0, 0, 0, 0xC0, 0x80})},
        Malformed{"UTF-8 surrogate", Response({1, 0, 1, 8, 3, 0, 0, 0, 0xED, 0xA0, 0x80})},
        Malformed{"UTF-8 cut", Response({1, 0, 1, 8, 2, 0, 0, 0, 0xE6, 0x9C})},
        Malformed{"more entries than keys", Response({0x01, 0x01})},
        Malformed{"over the size limit", Response(Bytes(61, 0))}));

TEST(WireCodecTest, SizeLimitCountsTheWholeMessage) {
  ParameterDictionary d;
  d.Add(1, std::string(100, 'x'));
  const Bytes bytes = EncodeResponse({0, 0, d});
  // The limit is inclusive: a message of exactly that size passes, and a limit one byte lower
  // rejects it.
  EXPECT_TRUE(std::holds_alternative<Message>(DecodeMessage(bytes, bytes.size())));
  EXPECT_TRUE(std::holds_alternative<DecodeError>(DecodeMessage(bytes, bytes.size() - 1)));
}

}  // namespace
}  // namespace engine::link
