#include "engine/assets/DataFile.h"

#include <fmt/format.h>

#include <system_error>

namespace engine {

JsonRead ReadDataFile(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::is_regular_file(file, error)) {
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > kMaxDataFileBytes) {
      return {{},
              fmt::format("is {} bytes, larger than the {} MiB a data file may hold", size,
                          kMaxDataFileBytes >> 20)};
    }
  }
  // Anything else (missing, a folder, unreadable) is told apart by the reading itself.
  return ReadJsonFile(file);
}

}  // namespace engine
