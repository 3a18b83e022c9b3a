#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {
class World;
}

namespace kestrom {

// The game's data folder is the parent of the resource store's template folder. A file of it is
// named, never given as a path: names with separators are refused (with a log line).
std::optional<std::filesystem::path> DataFolder(const engine::World& world);
std::optional<std::filesystem::path> DataFile(const engine::World& world, std::string_view name);

}  // namespace kestrom
