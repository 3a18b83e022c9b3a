#pragma once

#include <string>

namespace kestrom {

// What the loading scene loads; made on first use and kept for the rest of the run.
class Global {
 public:
  static Global& GetInstance() {
    static Global instance;
    return instance;
  }

  std::string loadName = "main";

 private:
  Global() = default;
};

}  // namespace kestrom
