/*
 * Turns GLSL text into a linked OpenGL program and needs a current context. BuildProgram passes
 * each stage through Compile, links the two results and returns a program the caller must delete.
 * Each failing path deletes what was made before it and returns 0, and the reason is written just
 * when `why` is not null.
 */
#include "engine/window/GlProgram.h"

#include <epoxy/gl.h>

namespace engine::window {

namespace {

unsigned Compile(GLenum stage, const char* source, std::string* why) {
  const unsigned shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    if (why) *why = std::string("a shader did not compile: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

unsigned BuildProgram(const char* vertexSource, const char* fragmentSource, std::string* why) {
  const unsigned vs = Compile(GL_VERTEX_SHADER, vertexSource, why);
  if (!vs) return 0;
  const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, why);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  const unsigned program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Deleting an attached shader only marks it: it lives on until the program goes, so both
  // outcomes of the link are covered here.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    if (why) *why = std::string("the shaders did not link: ") + log;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace engine::window
