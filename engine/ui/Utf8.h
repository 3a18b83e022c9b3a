#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

// Text from outside (typed input, the locale file, another player's name) may hold broken UTF-8.
// Each invalid byte reads as one U+FFFD, so counts and cuts never split or lose a character.
inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it.
char32_t DecodeNext(std::string_view text, std::size_t& pos);
void Append(std::string& out, char32_t codePoint);

std::size_t CodePointCount(std::string_view text);
// The first `count` code points of `text`, cut on a character boundary.
std::string_view Prefix(std::string_view text, std::size_t count);
// The same text with every invalid byte replaced by U+FFFD.
std::string Sanitize(std::string_view text);

}  // namespace engine::ui::utf8
