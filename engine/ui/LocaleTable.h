#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// Key -> text per language, read from locale files of this form:
//   { "languages": ["Chinese", "English"],
//     "texts": { "UI_MusicON": { "Chinese": "...", "English": "..." }, ... } }
// Several files merge into one table. The files come from outside the code, so every fault is
// reported with a log line and the rest of the file is still used.
class LocaleTable {
 public:
  // False when the text is not a locale table at all; bad entries are skipped with a line each.
  bool Load(std::string_view json, std::string_view source);
  bool LoadFile(const std::filesystem::path& file);
  // Every "*.json" in the folder, in name order. False when the folder cannot be read or a
  // file is not a table.
  bool LoadFolder(const std::filesystem::path& folder);
  // The same reading, keeping the texts of one language only: `language`, or when empty the one
  // the table lists first. Every language stays listed and every key known; the others' texts
  // read as missing. A file whose reading would log a line is read by Load instead, so damaged
  // data gives the same lines as a whole reading.
  bool LoadInOneLanguage(std::string_view json, std::string_view source, std::string_view language);
  bool LoadFolderInOneLanguage(const std::filesystem::path& folder, std::string_view language);

  std::span<const std::string> languages() const { return languages_; }
  bool HasLanguage(std::string_view language) const;
  bool Contains(std::string_view key) const { return texts_.find(key) != texts_.end(); }
  // Null when the key or its text in that language is missing.
  const std::string* Find(std::string_view key, std::string_view language) const;
  std::vector<std::string> Keys() const;

 private:
  std::vector<std::string> languages_;
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> texts_;
};

}  // namespace engine::ui
