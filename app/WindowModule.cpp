#include "app/WindowModule.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <filesystem>
#include <system_error>

namespace kestrom {
namespace {

// Where `cmake --install` puts the module, from the folder of the installed executable.
constexpr const char* kInstalledModules = KESTROM_INSTALLED_MODULES;

std::filesystem::path FindModule() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path folder = executable.parent_path();
  for (const std::filesystem::path& candidate :
       {folder / kWindowModuleFile, (folder / kInstalledModules / kWindowModuleFile)}) {
    if (std::filesystem::is_regular_file(candidate, error)) return candidate.lexically_normal();
  }
  return {};
}

// The module stays loaded for the life of the process: the window's libraries (the GL driver
// above all) keep state until exit.
OpenDrawnBattleFunction LoadModule(std::string* why) {
  static OpenDrawnBattleFunction entry = nullptr;
  static std::string failure;
  if (entry == nullptr && failure.empty()) {
    const std::filesystem::path file = FindModule();
    void* module = file.empty() ? nullptr : dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (file.empty()) {
      failure = fmt::format("the window module {} is not installed beside the program",
                            kWindowModuleFile);
    } else if (module == nullptr) {
      failure = fmt::format("the window module {} cannot be loaded: {}", file.string(), dlerror());
    } else {
      entry = reinterpret_cast<OpenDrawnBattleFunction>(dlsym(module, kOpenDrawnBattleName));
      if (entry == nullptr) {
        failure =
            fmt::format("the window module {} has no {}", file.string(), kOpenDrawnBattleName);
      }
    }
  }
  if (entry == nullptr) *why = failure;
  return entry;
}

}  // namespace

std::unique_ptr<DrawnBattle> OpenDrawnBattle(const BattleOptions& options, std::string* why) {
  const OpenDrawnBattleFunction open = LoadModule(why);
  if (open == nullptr) return nullptr;
  return open(options, why);
}

}  // namespace kestrom
