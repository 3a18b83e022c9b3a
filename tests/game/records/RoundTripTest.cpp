// Every record kind survives write and read with every member set to a value of its own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "game/records/RecordCodec.h"

namespace kestrom {
namespace {

// Derives the nested account from one number: seed 5 gives ID 5, Gold 1005 and Environment -5. The
// members not set here keep their defaults.
User SampleUser(int seed) {
  User user;
  user.ID = seed;
  user.Username = "player " + std::to_string(seed);
  user.Gold = 1000 + seed;
  user.IsOpenArena = true;
  user.Environment = -seed;
  return user;
}

// The value member `index` gets, distinct for every member so that two members sharing storage
// or trading places show up.
nlohmann::json ExpectedValue(const FieldRef& ref, int index) {
  // The reference holds a pointer to the member, and the type it points to picks the branch.
  // Nothing is read through the pointer, so any record of the right kind will do.
  return std::visit(
      [&](auto member) -> nlohmann::json {
        using Member = std::remove_pointer_t<decltype(member)>;
        // Index 0 gives -300 and index 43 gives 1. No index gives 0, as 300 is not a multiple of
        // 7, so an int left at zero cannot pass for a filled one.
        if constexpr (std::is_same_v<Member, int>) return index * 7 - 300;
        if constexpr (std::is_same_v<Member, bool>) return index % 2 == 0;
        if constexpr (std::is_same_v<Member, std::optional<std::string>>) {
          return "member \"" + std::to_string(index) + "\" 名";
        }
        if constexpr (std::is_same_v<Member, std::optional<User>>) return index;  // the user's ID
        if constexpr (std::is_same_v<Member, DateTime>) {
          // The index goes into both the year and the last member: index 3 gives year 2003 and a
          // final 3.
          return FormatDateTime(DateTime{2000 + index, 2, 28, 23, 59, 58, index});
        }
        // Reached for a discarded string, which has no value of its own and is written as null.
        return nullptr;
      },
      ref);
}

// Writes through the pointer the values that ExpectedValue predicts. The formulas in the two
// functions must stay the same, or the comparison by index fails for a correct codec.
void Fill(const FieldRef& ref, int index) {
  std::visit(
      [&](auto member) {
        using Member = std::remove_pointer_t<decltype(member)>;
        if constexpr (std::is_same_v<Member, int>) *member = index * 7 - 300;
        if constexpr (std::is_same_v<Member, bool>) *member = index % 2 == 0;
        if constexpr (std::is_same_v<Member, std::optional<std::string>>) {
          *member = "member \"" + std::to_string(index) + "\" 名";
        }
        if constexpr (std::is_same_v<Member, std::optional<User>>) *member = SampleUser(index);
        if constexpr (std::is_same_v<Member, DateTime>) {
          *member = DateTime{2000 + index, 2, 28, 23, 59, 58, index};
        }
      },
      ref);
}

template <typename Record>
Record Filled() {
  Record record;
  int index = 0;
  for (const Field<Record>& field : RecordFields<Record>()) {
    const FieldRef ref = field.access.locate(record, field.slot);
    // A discarded string has no storage to write to and is skipped, yet the index still advances.
    // That keeps it equal to the position in the field table, which the tests use to work out each
    // expected value.
    if (!std::holds_alternative<DiscardedString>(ref)) Fill(ref, index);
    ++index;
  }
  return record;
}

template <typename Record>
class RoundTrip : public testing::Test {};

using RecordKinds =
    testing::Types<User, Robot, AIBuild, Bag, GearBuild, InventoryItemDB, RobotDB, ArenaReplay,
                   UserTime, ShopPart, ShopAIPart, ShopPlan, TempShopPart, TempShopAIPart,
                   TempShopPlan, Arena, Challenge, FriendList>;
// Every typed test below runs once for each kind in the list, so a new record kind is covered by
// adding it to RecordKinds.
TYPED_TEST_SUITE(RoundTrip, RecordKinds);

TYPED_TEST(RoundTrip, EveryMemberCarriesItsOwnValue) {
  const TypeParam original = Filled<TypeParam>();
  const std::string text = WriteRecord(original);
  // The ordered parser keeps members as they appear in the text; the plain json type sorts them by
  // name and would hide a wrong order.
  const auto members = nlohmann::ordered_json::parse(text);
  const FieldTable<TypeParam>& fields = RecordFields<TypeParam>();
  ASSERT_EQ(members.size(), fields.size());
  std::set<std::string> names;
  // Serves only to find out which type each field has; its values are never looked at.
  TypeParam scratch;
  int index = 0;
  for (auto member = members.begin(); member != members.end(); ++member, ++index) {
    const Field<TypeParam>& field = fields[index];
    EXPECT_EQ(member.key(), field.name);
    EXPECT_TRUE(names.insert(field.name).second) << "twice: " << field.name;
    const FieldRef ref = field.access.locate(scratch, field.slot);
    if (std::holds_alternative<DiscardedString>(ref)) {
      EXPECT_TRUE(member.value().is_null());
    } else if (std::holds_alternative<std::optional<User>*>(ref)) {
      // The account is an object in the text, so its ID, which SampleUser took from the index,
      // stands for the whole. The other members are covered by the equality after reading back.
      EXPECT_EQ(member.value()["ID"], index) << field.name;
    } else {
      // The conversion turns the ordered value into the plain json type that ExpectedValue
      // returns.
      EXPECT_EQ(nlohmann::json(member.value()), ExpectedValue(ref, index)) << field.name;
    }
  }

  const Result<TypeParam> read = ReadRecord<TypeParam>(text);
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value(), original);
  // Writing the record just read must give the same text again, so neither direction alters a
  // value on the way.
  EXPECT_EQ(WriteRecord(read.value()), text);
}

TYPED_TEST(RoundTrip, ListsKeepOrderAndEmptiness) {
  // A filled record followed by a new one lets a reversed list show, and puts unset members next
  // to set ones.
  const std::vector<TypeParam> records = {Filled<TypeParam>(), TypeParam{}};
  const Result<std::vector<TypeParam>> read = ReadList<TypeParam>(WriteList<TypeParam>(records));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value(), records);

  const Result<std::vector<TypeParam>> empty = ReadList<TypeParam>("[]");
  ASSERT_TRUE(empty) << empty.error().message;
  EXPECT_TRUE(empty.value().empty());
}

// The tree the writer once built before dumping it; the direct writer must give its bytes.
template <typename Record>
nlohmann::ordered_json ReferenceTree(const Record& record) {
  // Starting from an explicit object matters for a kind without fields: it dumps as {}, while a
  // default json value would dump as null.
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const Field<Record>& field : RecordFields<Record>()) {
    object[field.name] = std::visit(
        [](auto member) -> nlohmann::ordered_json {
          using Member = std::remove_cvref_t<std::remove_pointer_t<decltype(member)>>;
          if constexpr (std::is_same_v<Member, std::optional<std::string>>) {
            return *member ? nlohmann::ordered_json(**member) : nullptr;
          } else if constexpr (std::is_same_v<Member, std::optional<User>>) {
            // The nested account goes through the same function with its own field table, so its
            // members follow their own order.
            return *member ? ReferenceTree(**member) : nullptr;
          } else if constexpr (std::is_same_v<Member, DateTime>) {
            return FormatDateTime(*member);
          } else if constexpr (std::is_same_v<Member, DiscardedString>) {
            return nullptr;
          } else {
            return *member;
          }
        },
        field.access.read(record, field.slot));
  }
  return object;
}

std::string ReferenceDump(const nlohmann::ordered_json& tree) {
  // Indent -1 gives the compact form, false leaves non-ASCII characters as UTF-8 instead of
  // escapes, and replace puts U+FFFD for invalid bytes where the default handler would throw.
  return tree.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

TYPED_TEST(RoundTrip, WrittenTextIsTheTreesCompactDumpByteForByte) {
  // Texts that need escaping or replacing, spread over every text member in turn.
  const std::string texts[] = {"plain",
                               "a \"quote\"",
                               "a back\\slash",
                               "tab\t line\n bell\x07",
                               "del \x7f, \x1f",
                               "名字 and ü",
                               std::string("bad \xff\xc3", 6),
                               ""};
  TypeParam record = Filled<TypeParam>();
  int index = 0;
  for (const Field<TypeParam>& field : RecordFields<TypeParam>()) {
    const FieldRef ref = field.access.locate(record, field.slot);
    // The counter moves only on text members, so they take the samples in turn and the ninth
    // starts again with "plain". A kind with fewer than eight text members meets only the first
    // samples.
    if (auto* text = std::get_if<std::optional<std::string>*>(&ref)) {
      **text = texts[index++ % std::size(texts)];
    }
  }
  EXPECT_EQ(WriteRecord(record), ReferenceDump(ReferenceTree(record)));
  // The new record adds the null members that the filled one lacks.
  const std::vector<TypeParam> records = {record, TypeParam{}};
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const TypeParam& r : records) array.push_back(ReferenceTree(r));
  EXPECT_EQ(WriteList<TypeParam>(records), ReferenceDump(array));
  EXPECT_EQ(WriteList<TypeParam>(std::vector<TypeParam>{}), "[]");
}

// A new record of the shop, arena, challenge and friend kinds, written out member by member in the
// wire order: every int 0, every bool false, every string and nested account null, every
// date-time the zero one.
TEST(RoundTripValues, NewRecordsWriteTheirMembersInWireOrder) {
  const std::string zero = R"("0001-01-01T00:00:00")";
  // The literals stand apart from the field table. The typed tests take names and order from
  // RecordFields itself, so a renamed or moved entry there would satisfy them but not these lines.
  EXPECT_EQ(WriteRecord(ShopPart{}), R"({"ID":0,"Type":0,"ItemID":0,"Price":0,"Sold":false})");
  EXPECT_EQ(WriteRecord(ShopAIPart{}), R"({"ID":0,"Type":0,"ItemID":0,"Price":0,"Sold":false})");
  EXPECT_EQ(WriteRecord(ShopPlan{}), R"({"ID":0,"ItemID":0,"Price":0,"Sold":false,"Star":0})");
  EXPECT_EQ(WriteRecord(TempShopPart{}),
            R"({"ID":0,"Type":0,"ItemID":0,"Price":0,"Sold":false,"User":null})");
  EXPECT_EQ(WriteRecord(TempShopAIPart{}),
            R"({"ID":0,"Type":0,"ItemID":0,"Price":0,"Sold":false,"User":null})");
  EXPECT_EQ(WriteRecord(TempShopPlan{}),
            R"({"ID":0,"ItemID":0,"Price":0,"Sold":false,"User":null})");
  EXPECT_EQ(WriteRecord(Arena{}),
            R"({"ID":0,"User":null,"UserID":0,"Status":0,"RobotID":0,"RobotID2":0,)"
            R"("OwnerBonus":0,"WinnerBonus":0,"EnemyTime":)" +
                zero + R"(,"UploadTime":)" + zero +
                R"(,"EnemyID":0,"WinID":0,"Name":null,"SuccessTime":0,"Score":0,"WinUserID":0})");
  EXPECT_EQ(WriteRecord(Challenge{}),
            R"({"ID":0,"UserID":0,"UserName":null,"WinTimes":0,"Robot1ID":0,"Robot2ID":0,)"
            R"("Robot3ID":0,"IsWin":false,"UserScore":0})");
  // UserID is null here but 0 in Arena and Challenge, so in this kind it is not an int; the int
  // form is FriendIDint.
  EXPECT_EQ(WriteRecord(FriendList{}),
            R"({"ID":0,"UserID":null,"FriendID":null,"FriendIDint":0,"FriendName":null,)"
            R"("Status":0})");
}

TEST(RoundTripValues, IntListAndDateTime) {
  // The two ends of the 32-bit range. The lowest is written as a subtraction because 2147483648 by
  // itself does not fit an int.
  const std::vector<int> ids = {0, -1, 2147483647, -2147483647 - 1};
  const Result<std::vector<int>> read = ReadIntList(WriteIntList(ids));
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read.value(), ids);

  const DateTime time{2024, 12, 31, 23, 59, 59, 1};
  const Result<DateTime> readTime = ReadDateTimeValue(WriteDateTimeValue(time));
  ASSERT_TRUE(readTime) << readTime.error().message;
  EXPECT_EQ(readTime.value(), time);
}

TEST(RoundTripValues, InvalidUtf8InPlayerTextIsReplacedNotFatal) {
  GearBuild build;
  build.Name = std::string("ab\xff", 3);
  const std::string text = WriteRecord(build);
  const Result<GearBuild> read = ReadRecord<GearBuild>(text);
  ASSERT_TRUE(read) << read.error().message;
  // The single bad byte comes back as the three bytes of U+FFFD, so the three-byte name is five
  // bytes long after the trip.
  EXPECT_EQ(read.value().Name, "ab\xEF\xBF\xBD");
}

}  // namespace
}  // namespace kestrom
