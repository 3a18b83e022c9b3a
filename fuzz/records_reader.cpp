// Feeds arbitrary text to the record readers. The first byte picks the reader. A read may fail,
// but never crash; and whatever it accepts must write out and read back to the same value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/records/RecordCodec.h"

namespace {

using namespace kestrom;

// Reads the text, writes the result out and reads that again. The two values are compared, not the
// two texts, so input that spells a record in an unusual way passes as long as its value survives.
// The trap stops the process, which the fuzzer reports as a crash.
template <typename Record>
void CheckRecord(std::string_view text) {
  const Result<Record> read = ReadRecord<Record>(text);
  if (!read) return;
  const Result<Record> again = ReadRecord<Record>(WriteRecord(read.value()));
  if (!again || !(again.value() == read.value())) __builtin_trap();
}

// The same round trip for a whole list, so the number and order of the entries must survive too.
template <typename Record>
void CheckList(std::string_view text) {
  const Result<std::vector<Record>> read = ReadList<Record>(text);
  if (!read) return;
  const Result<std::vector<Record>> again = ReadList<Record>(WriteList<Record>(read.value()));
  if (!again || !(again.value() == read.value())) __builtin_trap();
}

// Both readers try the same text, each on its own: a text that one rejects still reaches the
// other.
void CheckLoneValues(std::string_view text) {
  if (const Result<std::vector<int>> ids = ReadIntList(text)) {
    const Result<std::vector<int>> again = ReadIntList(WriteIntList(ids.value()));
    if (!again || again.value() != ids.value()) __builtin_trap();
  }
  if (const Result<DateTime> time = ReadDateTimeValue(text)) {
    const Result<DateTime> again = ReadDateTimeValue(WriteDateTimeValue(time.value()));
    if (!again || !(again.value() == time.value())) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The picker byte is not part of the text, so a one-byte input tests its reader with empty text.
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  // The remainder lets every byte value pick a reader: 17 gives 7, the GearBuild list, and 9 falls
  // to the default.
  switch (data[0] % 10) {
    case 0:
      CheckRecord<User>(text);
      break;
    case 1:
      CheckRecord<Robot>(text);
      break;
    case 2:
      CheckRecord<AIBuild>(text);
      break;
    case 3:
      CheckRecord<Bag>(text);
      break;
    case 4:
      CheckRecord<Arena>(text);
      break;
    case 5:
      CheckList<InventoryItemDB>(text);
      break;
    case 6:
      CheckList<FriendList>(text);
      break;
    case 7:
      CheckList<GearBuild>(text);
      break;
    case 8:
      CheckList<TempShopPlan>(text);
      break;
    default:
      CheckLoneValues(text);
      break;
  }
  return 0;
}
