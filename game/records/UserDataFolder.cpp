#include "game/records/UserDataFolder.h"

#include <cstdlib>

namespace kestrom {

std::filesystem::path UserDataFolder() {
  // The XDG rules ignore relative values: they would depend on the working folder.
  if (const char* dataHome = std::getenv("XDG_DATA_HOME")) {
    const std::filesystem::path folder(dataHome);
    if (folder.is_absolute()) return folder / "kestrom";
  }
  if (const char* home = std::getenv("HOME")) {
    const std::filesystem::path folder(home);
    if (folder.is_absolute()) return folder / ".local" / "share" / "kestrom";
  }
  return {};
}

}  // namespace kestrom
