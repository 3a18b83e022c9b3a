/*
 * Holds the settings as one JSON object in memory and mirrors it to a file. The constructor loads
 * the file, getters read memory only, and a change updates memory first and then rewrites the
 * whole file through `Save`. `values_` is an object at all times, which the lookups and `Set` rely
 * on.
 */
#include "engine/store/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace engine::store {
namespace {

// A settings file is a handful of short values; anything larger is not ours.
constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

// Booleans, null, arrays and objects fail this test, as no getter could return them.
bool IsTyped(const nlohmann::json& value) {
  return value.is_number_integer() || value.is_number_float() || value.is_string();
}

// `write` may take only part of the text, so the loop goes on from `done`. An interrupted call is
// repeated; a result of 0 counts as failure, so the loop cannot spin.
bool WriteWhole(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::filesystem::path SettingsStore::DefaultPath() {
  std::filesystem::path base;
  // A relative `XDG_CONFIG_HOME` is ignored, as the XDG specification asks, and `HOME` is tried
  // next.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    base = std::filesystem::path(home) / ".config";
  } else {
    base = std::filesystem::current_path();
  }
  return base / "kestrom" / "settings.json";
}

SettingsStore::SettingsStore(std::filesystem::path path) : path_(std::move(path)) {
  Load();
}

void SettingsStore::Load() {
  std::error_code error;
  // A missing file is the normal first run, so it passes without a log line.
  if (!std::filesystem::exists(path_, error)) return;
  const auto size = std::filesystem::file_size(path_, error);
  if (error || size > kMaxFileBytes) {
    LogWarning("settings: {} is unreadable or too large; defaults are used", path_.string());
    return;
  }
  std::ifstream in(path_, std::ios::binary);
  // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
  nlohmann::json read = nlohmann::json::parse(in, nullptr, false);
  if (read.is_discarded() || !read.is_object()) {
    LogWarning("settings: {} does not hold settings; defaults are used", path_.string());
    return;
  }
  bool dropped = false;
  for (auto it = read.begin(); it != read.end();) {
    if (it.key() == kPasswordKey) {
      LogWarning("settings: the key \"{}\" was dropped: passwords live in the credential store",
                 kPasswordKey);
      // `erase` returns the next element, so the iterator moves on only in the last branch.
      it = read.erase(it);
      dropped = true;
    } else if (!IsTyped(it.value())) {
      LogWarning("settings: the key \"{}\" holds no number or text; it is ignored", it.key());
      // This does not set `dropped`, so the entry stays on disk until the next save, which writes
      // only what memory holds.
      it = read.erase(it);
    } else {
      ++it;
    }
  }
  // Must come before `Save`, which writes `values_`; the other way round would write an empty
  // object.
  values_ = std::move(read);
  // A password found on disk is gone from it too, not only from memory.
  if (dropped) Save();
}

bool SettingsStore::Save() const {
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  // The temporary file sits in the same directory because a rename is atomic only within one file
  // system. The process id, as in "settings.json.tmp1234", keeps two processes off each other's
  // file.
  const std::filesystem::path temporary =
      path_.parent_path() / (path_.filename().string() + ".tmp" + std::to_string(::getpid()));
  // Mode 0600 lets only the owner read or write the new file.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    LogWarning("settings: cannot write {}: {}", temporary.string(), std::strerror(errno));
    return false;
  }
  // `fsync` comes before the rename, so the final name cannot point at data that has not reached
  // the disk. The `replace` handler swaps invalid UTF-8 for a replacement character where `dump`
  // would otherwise throw.
  const bool written =
      WriteWhole(fd,
                 values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n") &&
      ::fsync(fd) == 0;
  ::close(fd);
  // After a failed write the rename is skipped and the old file stays untouched.
  if (!written || std::rename(temporary.c_str(), path_.c_str()) != 0) {
    LogWarning("settings: cannot write {}", path_.string());
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

bool SettingsStore::Has(std::string_view key) const {
  return values_.contains(key);
}

std::optional<int> SettingsStore::GetInt(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->is_number_integer()) return std::nullopt;
  // Read as 64 bits first, so 3000000000 is found to be out of range and gives nothing, not a
  // wrapped number.
  const auto value = it->get<std::int64_t>();
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<float> SettingsStore::GetFloat(std::string_view key) const {
  auto it = values_.find(key);
  // A file edited by hand to hold 1 gives nothing here; 1.0 is read. `SetFloat` writes whole
  // values with the ".0", so they read back.
  if (it == values_.end() || !it->is_number_float()) return std::nullopt;
  return it->get<float>();
}

std::optional<std::string> SettingsStore::GetString(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

bool SettingsStore::Set(std::string_view key, nlohmann::json value) {
  // Refused before memory is touched, so no later save can carry it to disk.
  if (key == kPasswordKey) {
    LogWarning("settings: the key \"{}\" is refused: passwords live in the credential store",
               kPasswordKey);
    return false;
  }
  values_[std::string(key)] = std::move(value);
  return Save();
}

bool SettingsStore::SetInt(std::string_view key, int value) {
  return Set(key, value);
}

bool SettingsStore::SetFloat(std::string_view key, float value) {
  return Set(key, value);
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
  return Set(key, std::string(value));
}

bool SettingsStore::Remove(std::string_view key) {
  auto it = values_.find(key);
  // Removing an absent key succeeds without writing the file.
  if (it == values_.end()) return true;
  values_.erase(it);
  return Save();
}

}  // namespace engine::store
