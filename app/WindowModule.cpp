/*
 * Finds the window module, loads it at run time and calls its entry points, so the program itself
 * starts without the window's libraries. Both open functions share one loaded module, and each
 * passes back a reason when a step fails.
 */
#include "app/WindowModule.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <filesystem>
#include <system_error>

namespace kestrom {
namespace {

// Where `cmake --install` puts the module, from the folder of the installed executable.
constexpr const char* kInstalledModules = KESTROM_INSTALLED_MODULES;

// Starts from the real path of the running executable, so a start through a symbolic link still
// finds the module. A module beside the program wins over an installed one; an empty path means
// neither exists.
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
void* LoadModule(std::filesystem::path* loaded, std::string* why) {
  // These statics make loading a single attempt: success is reused, and a failure is remembered
  // and given again to later callers without a retry.
  static void* module = nullptr;
  static std::filesystem::path file;
  static std::string failure;
  if (module == nullptr && failure.empty()) {
    file = FindModule();
    // RTLD_NOW resolves the module's functions here, so a missing one fails with a reason instead
    // of at a later call.
    module = file.empty() ? nullptr : dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (file.empty()) {
      failure = fmt::format("the window module {} is not installed beside the program",
                            kWindowModuleFile);
    } else if (module == nullptr) {
      failure = fmt::format("the window module {} cannot be loaded: {}", file.string(), dlerror());
    }
  }
  if (module == nullptr) *why = failure;
  *loaded = file;
  return module;
}

// dlsym matches the name alone, so Function must agree with the signature the module defines.
template <typename Function>
Function EntryPoint(const char* name, std::string* why) {
  std::filesystem::path file;
  void* module = LoadModule(&file, why);
  if (module == nullptr) return nullptr;
  auto entry = reinterpret_cast<Function>(dlsym(module, name));
  if (entry == nullptr) *why = fmt::format("the window module {} has no {}", file.string(), name);
  return entry;
}

}  // namespace

// The returned object's code, its destructor included, lies in the module, which therefore has to
// stay loaded.
std::unique_ptr<DrawnBattle> OpenDrawnBattle(const BattleOptions& options, std::string* why) {
  const auto open = EntryPoint<OpenDrawnBattleFunction>(kOpenDrawnBattleName, why);
  if (open == nullptr) return nullptr;
  return open(options, why);
}

std::unique_ptr<DrawnGame> OpenDrawnGame(std::string* why) {
  const auto open = EntryPoint<OpenDrawnGameFunction>(kOpenDrawnGameName, why);
  if (open == nullptr) return nullptr;
  return open(why);
}

}  // namespace kestrom
