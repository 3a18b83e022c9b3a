#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/TextFormat.h"

namespace engine::ui {
namespace {

struct FormatCase {
  const char* pattern;
  std::vector<FormatArg> args;
  const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
  *out << '"' << c.pattern << '"';
}

class FormatText_ : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatText_, FillsPlaceholders) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatText(c.pattern, c.args), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatText_,
    ::testing::Values(
        // The forms the screens use.
        FormatCase{"{0} and {1}", {7, "x"}, "7 and x"}, FormatCase{"{1}{0}{1}", {1, 2}, "212"},
        FormatCase{"{0:F1} m", {12.345f}, "12.3 m"}, FormatCase{"{0:F1}", {3.14159f}, "3.1"},
        FormatCase{"{0:f1}", {5}, "5.0"}, FormatCase{"{0:F}", {1.0f}, "1.00"},
        FormatCase{"{0:F0}", {2.5f}, "3"},
        // Ties go away from zero, on the value the float really holds.
        FormatCase{"{0:F1}", {2.25f}, "2.3"}, FormatCase{"{0:F1}", {-2.25f}, "-2.3"},
        FormatCase{"{0:F1}", {9.95}, "9.9"},  // 9.95 is below the tie as a double
        FormatCase{"{0:F1}", {9.75f}, "9.8"}, FormatCase{"{0:F0}", {9.5f}, "10"},
        FormatCase{"{0:F0}", {-0.5f}, "-1"},
        // A float prints as the shortest text that reads back as the same float.
        FormatCase{"{0}", {30.0f}, "30"}, FormatCase{"{0}", {0.1f}, "0.1"},
        FormatCase{"{0}", {12.345f}, "12.345"}, FormatCase{"{0}", {-1.5f}, "-1.5"},
        FormatCase{"{0}", {true}, "True"},
        // Chinese text around placeholders and as an argument.
        FormatCase{"敌人距离：{0}米", {"三"}, "敌人距离：三米"},
        FormatCase{"{0}小时{1}分钟", {10, 60}, "10小时60分钟"}, FormatCase{"｛0｝", {1}, "｛0｝"},
        // Escaped braces.
        FormatCase{"{{0}} is {0}", {4}, "{0} is 4"},
        // Broken placeholders stay as written.
        FormatCase{"{2}", {1, 2}, "{2}"}, FormatCase{"{0}", {}, "{0}"}, FormatCase{"{", {1}, "{"},
        FormatCase{"}", {1}, "}"}, FormatCase{"{0", {1}, "{0"}, FormatCase{"{{0}", {1}, "{0}"},
        FormatCase{"{ 0}", {1}, "{ 0}"}, FormatCase{"{-1}", {1}, "{-1}"},
        FormatCase{"{x}", {1}, "{x}"}, FormatCase{"{}", {1}, "{}"},
        FormatCase{"{0:N2}", {1.5f}, "{0:N2}"}, FormatCase{"{0:F99}", {1.5f}, "{0:F99}"},
        FormatCase{"{0,5}", {1}, "{0,5}"},
        FormatCase{"{99999999999999999999}", {1}, "{99999999999999999999}"},
        FormatCase{"{0{1}}", {"a", "b"}, "{0b}"},
        // printf directives mean nothing here.
        FormatCase{"%s%n%d {0}", {"%s"}, "%s%n%d %s"},
        // An argument is inserted as it is, never read as a pattern.
        FormatCase{"{0}", {"{1}{0}"}, "{1}{0}"}, FormatCase{"{0}{1}", {"{", "1}"}, "{1}"}));

TEST(FormatText, HugeAndOddNumbersPrintSafely) {
  const float big = std::numeric_limits<float>::max();
  EXPECT_EQ(FormatText("{0}", {big}), "3.4028235e+38");
  EXPECT_EQ(FormatText("{0:F1}", {big}).size(), 41u);
  EXPECT_EQ(FormatText("{0}", {std::numeric_limits<long long>::min()}), "-9223372036854775808");
  EXPECT_EQ(FormatText("{0:F1}", {std::numeric_limits<unsigned long long>::max()}),
            "18446744073709551615.0");
  EXPECT_EQ(FormatText("{0}", {std::numeric_limits<float>::quiet_NaN()}), "nan");
  EXPECT_EQ(FormatText("{0:F1}", {std::numeric_limits<float>::infinity()}), "inf");
}

TEST(FormatText, NotesEachBrokenPlaceholder) {
  std::vector<std::string> problems;
  const std::vector<FormatArg> args{1};
  EXPECT_EQ(FormatText("{0} {1} {x", args, &problems), "1 {1} {x");
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("missing argument"), std::string::npos);
  EXPECT_NE(problems[1].find("unclosed"), std::string::npos);
}

}  // namespace
}  // namespace engine::ui
