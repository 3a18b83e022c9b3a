#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::store {

// The player's settings: a small typed key-value file, "kestrom/settings.json" under the XDG
// config directory. Every change is written at once and atomically (a temporary file renamed
// over the old one), so a crash leaves the old or the new file, never half of one. A file that
// does not read is taken as no settings at all.
//
// A password never lives here: a "Password" key is dropped when the file is read (and the file
// written again without it) and refused when set. Log lines name keys, never values.
class SettingsStore {
 public:
  // $XDG_CONFIG_HOME/kestrom/settings.json, or ~/.config/kestrom/settings.json.
  static std::filesystem::path DefaultPath();
  static constexpr std::string_view kPasswordKey = "Password";

  explicit SettingsStore(std::filesystem::path path = DefaultPath());

  bool Has(std::string_view key) const;
  // Empty when absent or of another kind (an int is not read as a float, nor the reverse).
  std::optional<int> GetInt(std::string_view key) const;
  std::optional<float> GetFloat(std::string_view key) const;
  std::optional<std::string> GetString(std::string_view key) const;

  // False when the key is refused or the file could not be written (logged); the value is kept
  // in memory either way, except for a refused key.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);
  bool Remove(std::string_view key);

  const std::filesystem::path& path() const { return path_; }

 private:
  bool Set(std::string_view key, nlohmann::json value);
  void Load();
  bool Save() const;

  std::filesystem::path path_;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine::store
