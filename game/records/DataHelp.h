#pragma once

#include <string>

namespace kestrom {

// One page of the help screen.
struct DataHelp {
  int id = 0;
  std::string title;
  std::string content;
  std::string pic1;
  std::string pic2;

  friend bool operator==(const DataHelp&, const DataHelp&) = default;
};

}  // namespace kestrom
