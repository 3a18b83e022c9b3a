#pragma once

#include <string>

namespace engine::window {

// Compiles and links a vertex and a fragment shader; 0, with the compiler's words in `why`,
// when either fails.
unsigned BuildProgram(const char* vertexSource, const char* fragmentSource, std::string* why);

}  // namespace engine::window
