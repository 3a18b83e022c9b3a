#pragma once

#include <fstream>
#include <set>
#include <string>

namespace kestrom::testing {

// The classes tests/fixtures/unbuilt-components.txt still lists: the data set names them, the
// code does not build them yet.
inline std::set<std::string> UnbuiltComponents() {
  std::set<std::string> names;
  std::ifstream in(std::string(KESTROM_TEST_FIXTURES) + "/unbuilt-components.txt");
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.front() != '#') names.insert(line);
  }
  return names;
}

}  // namespace kestrom::testing
