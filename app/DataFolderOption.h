#pragma once

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace kestrom {

// The environment variable naming the data folder when no --data option is given.
inline constexpr const char* kDataFolderVariable = "KESTROM_DATA";

// Adds `--data DIR` to a command; what is given lands in `given` (empty when not given). The help
// names the folder used without the option.
void AddDataFolderOption(CLI::App& command, std::string& given,
                         const std::filesystem::path& builtIn);

// The data folder to use: the --data value, else $KESTROM_DATA, else the data set installed beside
// the executable (<prefix>/share/kestrom/data for <prefix>/bin/kestrom), else the folder built in
// at compile time (the source tree's data/).
std::filesystem::path ChooseDataFolder(const std::string& given,
                                       const std::filesystem::path& builtIn);

// Why `folder` cannot be the data folder (it must hold scenes/main.json), or empty when it can.
std::string DataFolderProblem(const std::filesystem::path& folder);

}  // namespace kestrom
