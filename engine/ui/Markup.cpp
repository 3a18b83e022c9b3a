/*
 * Recognises inline tags and uses that to strip, count, cut and escape label text. TagLengthAt
 * alone decides what a tag is, and the functions that read markup step through the text by its
 * answer.
 */
#include "engine/ui/Markup.h"

#include <array>
#include <cctype>

#include "engine/ui/Utf8.h"

namespace engine::ui::markup {
namespace {

constexpr std::string_view kEscapedBracket = "[[]";
constexpr std::size_t kLongestLink = 512;
constexpr std::array<std::string_view, 15> kStyleTags = {
    "[b]",   "[/b]",   "[i]",   "[/i]",   "[u]", "[/u]",   "[s]", "[/s]",
    "[sub]", "[/sub]", "[sup]", "[/sup]", "[-]", "[/url]", "[/c]"};

bool IsHex(std::string_view s) {
  for (char c : s) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

std::size_t TagLengthAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || text[pos] != '[') return 0;
  const std::string_view rest = text.substr(pos);
  if (rest.starts_with(kEscapedBracket)) return kEscapedBracket.size();
  for (std::string_view tag : kStyleTags) {
    if (rest.starts_with(tag)) return tag.size();
  }
  // The brackets add two bytes: "[ff0000]" has six digits and length 8.
  for (std::size_t digits : {6u, 8u}) {
    if (rest.size() >= digits + 2 && rest[digits + 1] == ']' && IsHex(rest.substr(1, digits)))
      return digits + 2;
  }
  if (rest.starts_with("[url=")) {
    const std::size_t close = rest.find(']');
    // A link may not contain another "[" before its "]". With no further bracket `nested` is npos,
    // which is greater than any `close`.
    const std::size_t nested = rest.find('[', 1);
    if (close != std::string_view::npos && close <= kLongestLink && nested > close)
      return close + 1;
  }
  return 0;
}

std::string VisibleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t tag = TagLengthAt(text, pos);
    // Length alone does not tell the escape from a tag, as "[b]" is three bytes long too.
    if (tag == kEscapedBracket.size() && text.substr(pos).starts_with(kEscapedBracket)) {
      out += '[';
      pos += tag;
    } else if (tag > 0) {
      pos += tag;
    } else {
      out += text[pos++];
    }
  }
  return out;
}

std::size_t VisibleCount(std::string_view text) {
  return utf8::CodePointCount(VisibleText(text));
}

std::string_view VisiblePrefix(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  std::size_t shown = 0;
  while (pos < text.size()) {
    const std::size_t tag = TagLengthAt(text, pos);
    const bool escape =
        tag == kEscapedBracket.size() && text.substr(pos).starts_with(kEscapedBracket);
    if (tag > 0 && !escape) {
      pos += tag;
      continue;
    }
    // Tested after tags are skipped, so tags right behind the last visible character are included:
    // "[b]Hi[/b]!" with a count of 2 gives "[b]Hi[/b]".
    if (shown == count) break;
    if (escape) {
      pos += tag;
    } else {
      utf8::DecodeNext(text, pos);
    }
    ++shown;
  }
  return text.substr(0, pos);
}

// Only "[" can start a tag, so "]" stays as it is: "[b]" becomes "[[]b]".
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '[') {
      out += kEscapedBracket;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace engine::ui::markup
