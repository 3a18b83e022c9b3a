#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrom {

// A record that the scene checks of `kestrom battle` passed on a data folder: every file the
// scene's build read, each with its file system identity (device, inode, kind, size, and the
// modification and change times in nanoseconds), and the executable that checked it. While it
// holds, a headless battle can leave the screens it never shows unbuilt and skip those checks.
//
// It lives in the user's cache folder ($XDG_CACHE_HOME, else ~/.cache, then kestrom/), one file
// per data folder. A stamp that cannot be read, is damaged, comes from another folder, another
// version or another build, or names a file that changed, does not hold: the full check runs.

// The stamp's file for the data folder; empty when there is no cache folder to keep it in.
std::filesystem::path CheckStampFile(const std::filesystem::path& dataDir);

// Whether the stamp of the data folder holds. `why` says why not (for a debug line).
bool CheckStampHolds(const std::filesystem::path& dataDir, std::string* why = nullptr);

// Records a clean check of the data folder over `files`. Written whole to a temporary file and
// renamed over the stamp, so a battle running meanwhile reads the old stamp or the new one.
// False (with `why`) when it could not be written: that only costs the next battle its speed.
bool WriteCheckStamp(const std::filesystem::path& dataDir,
                     const std::vector<std::filesystem::path>& files, std::string* why = nullptr);

// The screen templates a headless battle leaves unbuilt (data/scenes/headless.json); none
// (with `why`) when the file is missing or malformed.
std::optional<std::vector<std::string>> HeadlessUnbuiltScreens(const std::filesystem::path& dataDir,
                                                               std::string* why = nullptr);

}  // namespace kestrom
