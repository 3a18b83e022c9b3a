// Every input here must fail cleanly: an error naming the record and the member, no crash, no
// half-filled record, and never the text of a value (it may be a password).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/records/RecordCodec.h"

namespace kestrom {
namespace {

using Reader = std::function<std::optional<std::string>(std::string_view)>;

// Reduces a Result of whatever type to its error message, or to nullopt when the read succeeded.
// This gives the readers below one common signature, so a single table can hold cases for
// different records.
template <typename T>
std::optional<std::string> ErrorOf(const Result<T>& result) {
  if (result) return std::nullopt;
  return result.error().message;
}

// The table stores pointers to these readers, so they must live as long as it does; at namespace
// scope they last for the whole run.
const Reader kUser = [](std::string_view t) { return ErrorOf(ReadRecord<User>(t)); };
const Reader kRobot = [](std::string_view t) { return ErrorOf(ReadRecord<Robot>(t)); };
const Reader kArena = [](std::string_view t) { return ErrorOf(ReadRecord<Arena>(t)); };
const Reader kItems = [](std::string_view t) { return ErrorOf(ReadList<InventoryItemDB>(t)); };
const Reader kInts = [](std::string_view t) { return ErrorOf(ReadIntList(t)); };
const Reader kTime = [](std::string_view t) { return ErrorOf(ReadDateTimeValue(t)); };

// Builds well-formed JSON, so that depth is the one reason to refuse it: Nested(2) gives
// {"ID":1,"Extra":[[]]}. The brackets sit under a member no record knows, which shows that ignored
// members count towards the depth limit too.
std::string Nested(int depth) {
  return R"({"ID":1,"Extra":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

struct MalformedCase {
  const char* name;
  // Not owned; points at one of the readers above.
  const Reader* reader;
  // A std::string because some inputs are built at run time, such as the deep nesting and the row
  // of a million brackets.
  std::string text;
  const char* expected;  // a fragment of the error message
};

// An expected text may stop in the middle of a word, since it is only searched for within the
// message. The number rows sit on the edges of the range: 2147483648 is one above the highest int
// and -2147483649 one below the lowest. Paths in messages count list entries from zero, so the 3
// in [{"ID":1},3] is reported at [1]. The million unclosed brackets must be refused for their
// depth, before the missing end is reached.
const MalformedCase kCases[] = {
    {"StringInInt", &kUser, R"({"Gold":"12"})", "User.Gold: expected an int, got a string"},
    {"NullInInt", &kUser, R"({"Gold":null})", "User.Gold: expected an int, got null"},
    {"NullInBool", &kUser, R"({"IsVIP":null})", "User.IsVIP: expected a bool, got null"},
    {"NumberInBool", &kUser, R"({"IsVIP":1})", "User.IsVIP: expected a bool, got a number"},
    {"BoolInInt", &kRobot, R"({"Score":true})", "Robot.Score: expected an int, got a bool"},
    {"Fractional", &kRobot, R"({"Score":1.5})", "Robot.Score: expected an int, got a fractional"},
    {"JustAboveInt32", &kRobot, R"({"Score":2147483648})",
     "Robot.Score: expected an int, got a "
     "number outside the 32-bit range"},
    {"JustBelowInt32", &kRobot, R"({"If3p":-2147483649})",
     "Robot.If3p: expected an int, got a "
     "number outside the 32-bit range"},
    {"HugeFloat", &kRobot, R"({"ID":1e300})", "Robot.ID: expected an int, got a number outside"},
    {"BeyondUint64", &kRobot, R"({"ID":18446744073709551616})", "Robot.ID: expected an int"},
    {"MaxUint64", &kRobot, R"({"ID":18446744073709551615})", "Robot.ID: expected an int"},
    {"NumberInString", &kRobot, R"({"Then86":5})", "Robot.Then86: expected a string or null"},
    {"ArrayInString", &kRobot, R"({"If11":["IfPart_HPLess"]})", "Robot.If11: expected a string"},
    {"StringInUser", &kRobot, R"({"User":"hunter2"})", "Robot.User: expected an object, got a str"},
    {"BadMemberInNestedUser", &kRobot, R"({"User":{"Gold":true}})",
     "Robot.User.Gold: expected an int, got a bool"},
    {"NumberInPassword", &kUser, R"({"Password":5})", "User.Password: expected a string or null"},
    {"ArrayForRecord", &kRobot, "[]", "Robot: expected an object, got an array"},
    {"NullForRecord", &kRobot, "null", "Robot: expected an object, got null"},
    {"NumberForRecord", &kUser, "42", "User: expected an object, got a number"},
    {"Truncated", &kUser, R"({"ID":1,"Password":"hunter2)", "User: malformed JSON at byte"},
    {"TruncatedAfterComma", &kRobot, R"({"ID":1,)", "Robot: malformed JSON at byte"},
    {"Empty", &kUser, "", "User: malformed JSON at byte"},
    {"TrailingText", &kUser, R"({"ID":1} {"ID":2})", "User: malformed JSON at byte"},
    {"InvalidUtf8", &kUser, "{\"Username\":\"\xff\xfe\"}", "User: malformed JSON at byte"},
    {"SingleQuotes", &kUser, "{'ID':1}", "User: malformed JSON at byte"},
    {"DeepNesting", &kRobot, Nested(100000), "Robot: JSON nested deeper than 64 levels"},
    {"DeepUnclosed", &kUser, std::string(1'000'000, '['), "User: JSON nested deeper than"},
    {"ObjectForList", &kItems, R"({"ID":1})",
     "list of InventoryItemDB: expected an array, got an object"},
    {"NullForList", &kItems, "null", "list of InventoryItemDB: expected an array, got null"},
    {"NumberInList", &kItems, R"([{"ID":1},3])",
     "list of InventoryItemDB[1]: expected an object, got a number"},
    {"BadMemberInList", &kItems, R"([{},{"InventoryID":"x"}])",
     "list of InventoryItemDB[1].InventoryID: expected an int, got a string"},
    {"BadNestedUserInList", &kItems, R"([{"User":{"IsVIP":"yes"}}])",
     "list of InventoryItemDB[0].User.IsVIP: expected a bool, got a string"},
    {"WordForDateTime", &kArena, R"({"UploadTime":"yesterday"})",
     "Arena.UploadTime: expected an ISO 8601 date-time"},
    {"ImpossibleDate", &kArena, R"({"EnemyTime":"2023-02-29T00:00:00"})",
     "Arena.EnemyTime: expected an ISO 8601 date-time"},
    {"NullDateTime", &kArena, R"({"UploadTime":null})",
     "Arena.UploadTime: expected a date-time string, got null"},
    {"NumberForDateTime", &kTime, "20240301", "date-time: expected a date-time string, got a num"},
    {"StringInIntList", &kInts, R"([1,"2"])", "list of int[1]: expected an int, got a string"},
    {"FractionInIntList", &kInts, "[0.5]", "list of int[0]: expected an int, got a fractional"},
};

// Adds nothing to the base class; it gives TEST_P a suite name and the row as its parameter.
class MalformedInput : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedInput, FailsWithAClearError) {
  const MalformedCase& input = GetParam();
  const std::optional<std::string> error = (*input.reader)(input.text);
  // An assertion, because error is dereferenced below. The input is cut to 80 characters, since a
  // row can be a million characters long and would flood the output.
  ASSERT_TRUE(error.has_value()) << "accepted: " << input.text.substr(0, 80);
  EXPECT_NE(error->find(input.expected), std::string::npos) << *error;
  // Runs for every row, but it matters for those whose input contains this word, such as
  // StringInUser and Truncated: the message has to describe the fault without quoting the value.
  EXPECT_EQ(error->find("hunter2"), std::string::npos) << *error;
}

INSTANTIATE_TEST_SUITE_P(Records, MalformedInput, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MalformedCase>& info) {
                           // The row's name becomes part of the test's name, so googletest needs
                           // it to be unique in the table and made of ASCII letters, digits and
                           // underscores. A new row must keep to that.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kestrom
