/*
 * Checks how text is measured, cut and shown: by code points instead of bytes for UTF-8, and by
 * visible characters instead of tags for markup. Tables of cases cover counting and tag
 * recognition, and the single tests cover cutting, repairing and escaping, with broken input among
 * them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Markup.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

struct CountCase {
  const char* text;
  std::size_t codePoints;
};

class CodePoints : public ::testing::TestWithParam<CountCase> {};

TEST_P(CodePoints, CountsCharactersNotBytes) {
  EXPECT_EQ(utf8::CodePointCount(GetParam().text), GetParam().codePoints);
}

// Bytes that form no valid character count one each: ED A0 80 gives 3, C0 AF gives 2, and the lone
// C3 after "a" brings that text to 2.
INSTANTIATE_TEST_SUITE_P(Cases, CodePoints,
                         ::testing::Values(CountCase{"", 0}, CountCase{"Robo7", 5},
                                           CountCase{"机器人", 3}, CountCase{"铁拳Max", 5},
                                           CountCase{"小明abc12", 7},
                                           CountCase{"\xF0\x9F\xA4\x96", 1},  // one emoji
                                           CountCase{"a\xC3", 2},             // cut sequence
                                           CountCase{"\xC0\xAF", 2},          // overlong slash
                                           CountCase{"\xED\xA0\x80", 3},      // surrogate
                                           CountCase{"\x80\x80x", 3}));

TEST(Utf8, PrefixNeverSplitsACharacter) {
  EXPECT_EQ(utf8::Prefix("铁拳Max", 2), "铁拳");
  EXPECT_EQ(utf8::Prefix("铁拳Max", 3), "铁拳M");
  EXPECT_EQ(utf8::Prefix("ab", 9), "ab");
}

TEST(Utf8, SanitizeReplacesOnlyBrokenBytes) {
  // The byte FF becomes EF BF BD, the replacement character U+FFFD. The next check shows that this
  // character passes unchanged when the text already holds it.
  EXPECT_EQ(utf8::Sanitize("好\xFFok"), "好\xEF\xBF\xBDok");
  EXPECT_EQ(utf8::Sanitize("\xEF\xBF\xBD"), "\xEF\xBF\xBD");
}

struct MarkupCase {
  const char* text;
  const char* visible;
};

class MarkupText : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupText, ShowsTagsOnlyWhenTheyAreNotTags) {
  EXPECT_EQ(markup::VisibleText(GetParam().text), GetParam().visible);
}

// In "[url=a[b]c" the link tag is never closed and shows as text, yet the "[b]" inside it still
// counts as a tag and vanishes.
INSTANTIATE_TEST_SUITE_P(Cases, MarkupText,
                         ::testing::Values(MarkupCase{"[ff0000]red[-] plain", "red plain"},
                                           MarkupCase{"[FF000080]a[-]", "a"},
                                           MarkupCase{"[b]bold[/b][i]i[/i]", "boldi"},
                                           MarkupCase{"[url=x]link[/url]", "link"},
                                           MarkupCase{"[[]b]", "[b]"},            // escaped
                                           MarkupCase{"[gg0000]x", "[gg0000]x"},  // not a colour
                                           MarkupCase{"[ff00]x", "[ff00]x"},
                                           MarkupCase{"[url=a[b]c", "[url=ac"},
                                           MarkupCase{"[", "["}, MarkupCase{"a]b", "a]b"}));

TEST(Markup, EscapedTextShowsExactlyAsTyped) {
  for (const char* typed : {"[ff0000]Boss[-]", "[b]", "[[]", "]["}) {
    EXPECT_EQ(markup::VisibleText(markup::Escape(typed)), typed);
  }
}

TEST(Markup, VisiblePrefixKeepsTagsWhole) {
  const std::string text = "[ff0000]机器[-]人";
  // Tags cost nothing and come along with the cut: a prefix of 0 keeps the leading colour tag, and
  // a prefix of 2 also takes the "[-]" that follows the second character.
  EXPECT_EQ(markup::VisiblePrefix(text, 0), "[ff0000]");
  EXPECT_EQ(markup::VisiblePrefix(text, 1), "[ff0000]机");
  EXPECT_EQ(markup::VisiblePrefix(text, 2), "[ff0000]机器[-]");
  EXPECT_EQ(markup::VisiblePrefix(text, 3), text);
  EXPECT_EQ(markup::VisibleCount(text), 3u);
}

}  // namespace
}  // namespace engine::ui
