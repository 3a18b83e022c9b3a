#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui::markup {

// Labels of our own texts understand a small inline markup: colours "[rrggbb]" / "[rrggbbaa]"
// closed by "[-]", styles "[b] [i] [u] [s] [sub] [sup]" with their closing forms, links
// "[url=...]...[/url]", and "[[]" for a literal "[". Anything else in brackets is shown as typed.
// Text that someone else wrote is shown on labels with markup off, or escaped first.

// Length of the tag (or escape) starting at `pos`, 0 when the text there is not one.
std::size_t TagLengthAt(std::string_view text, std::size_t pos);
// What a reader sees: tags removed, escapes resolved.
std::string VisibleText(std::string_view text);
std::size_t VisibleCount(std::string_view text);
// The shortest prefix of `text` showing `count` visible code points, with tags kept whole.
std::string_view VisiblePrefix(std::string_view text, std::size_t count);
// Makes any text show literally on a label with markup on.
std::string Escape(std::string_view text);

}  // namespace engine::ui::markup
