#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The text of a file under tests/fixtures/records/, without its final newline.
inline std::string ReadRecordFixture(const std::string& name) {
  std::ifstream file(std::string(KESTROM_TEST_FIXTURES) + "/records/" + name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  std::string content = text.str();
  while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) content.pop_back();
  return content;
}
