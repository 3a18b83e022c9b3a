#pragma once

#include <filesystem>

namespace kestrom {

// The folder for files the game keeps for this user: $XDG_DATA_HOME/kestrom, else
// ~/.local/share/kestrom; empty when neither variable gives an absolute folder.
std::filesystem::path UserDataFolder();

}  // namespace kestrom
