/*
 * Picks the folder a command reads its data set from, the most explicit source first. A folder
 * named by the option or the environment is returned untested, so the caller runs
 * DataFolderProblem on the result; the installed folder must pass that same test before it is
 * chosen.
 */
#include "app/DataFolderOption.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <system_error>

#include "engine/core/LogText.h"

namespace kestrom {
namespace {

// Where `cmake --install` puts the data set, from the folder of the installed executable.
constexpr const char* kInstalledData = KESTROM_INSTALLED_DATA;

std::filesystem::path InstalledDataFolder() {
  std::error_code error;
  // The link gives the running executable's own path, so neither the working directory nor PATH
  // matters. An unreadable link yields an empty path, which HoldsDataSet refuses.
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return (executable.parent_path() / kInstalledData).lexically_normal();
}

bool HoldsDataSet(const std::filesystem::path& folder) {
  std::error_code error;
  return !folder.empty() &&
         std::filesystem::is_regular_file(folder / "scenes" / "main.json", error);
}

}  // namespace

void AddDataFolderOption(CLI::App& command, std::string& given,
                         const std::filesystem::path& builtIn) {
  // Nothing is parsed yet, so an empty value is passed to show what the fallbacks give now.
  command.add_option("--data", given,
                     fmt::format("the data folder; without it ${}, else the data set installed "
                                 "beside the program, else the built-in one (now: {})",
                                 kDataFolderVariable, ChooseDataFolder({}, builtIn).string()));
}

std::filesystem::path ChooseDataFolder(const std::string& given,
                                       const std::filesystem::path& builtIn) {
  if (!given.empty()) return given;
  // A variable set to an empty string counts as unset.
  if (const char* variable = std::getenv(kDataFolderVariable); variable && *variable)
    return variable;
  if (const std::filesystem::path installed = InstalledDataFolder(); HoldsDataSet(installed))
    return installed;
  return builtIn;
}

std::string DataFolderProblem(const std::filesystem::path& folder) {
  if (HoldsDataSet(folder)) return {};
  return fmt::format("the data folder {} holds no data set (no scenes/main.json)",
                     engine::Quoted(folder.string()));
}

}  // namespace kestrom
