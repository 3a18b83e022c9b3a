#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/JsonRead.h"

namespace engine {

// The largest data file read: far above anything the data set holds (its largest file is a few
// hundred kilobytes), far below what would take the memory of a phone. A larger file is refused
// before it is read.
inline constexpr std::uintmax_t kMaxDataFileBytes = std::uintmax_t{16} << 20;

// Reads and parses a data file (a template, a scene, the catalogue, a level ...) as ReadJsonFile
// does, refusing one larger than kMaxDataFileBytes.
JsonRead ReadDataFile(const std::filesystem::path& file);

}  // namespace engine
