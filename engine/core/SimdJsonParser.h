#pragma once

// GCC 12 warns falsely of dangling pointers and unset members inside simdjson's inline code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <simdjson.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace engine {

// The thread's one simdjson parser, held to the nesting limit of every JSON read (kMaxJsonDepth):
// every fast reader shares its buffers. A parser
// allowing deeper nesting (its allocation failed) is never to be used.
simdjson::dom::parser& SharedJsonParser();
// Gives back the parser's buffers when a large document grew them; what it parsed is gone then.
void TrimSharedJsonParser();

}  // namespace engine
