#include "engine/ui/LocaleTable.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/FolderListing.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

using Json = nlohmann::json;

bool LocaleTable::Load(std::string_view text, std::string_view source) {
  const JsonRead read = ReadJsonText(text);
  if (!read.ok()) {
    LogError("locale file {}: {} (or not valid UTF-8); no texts read from it", source, read.error);
    return false;
  }
  const Json& root = read.value;
  if (!root.is_object()) {
    LogError("locale file {}: not a JSON object; no texts read from it", source);
    return false;
  }
  const auto languages = root.find("languages");
  const auto texts = root.find("texts");
  if (languages == root.end() || !languages->is_array() || texts == root.end() ||
      !texts->is_object()) {
    LogError("locale file {}: needs a \"languages\" list and a \"texts\" object", source);
    return false;
  }
  std::vector<std::string> fileLanguages;
  for (const Json& language : *languages) {
    if (!language.is_string() || language.get<std::string>().empty()) {
      LogWarning("locale file {}: a language name that is not a text is ignored", source);
      continue;
    }
    fileLanguages.push_back(language.get<std::string>());
    if (!HasLanguage(fileLanguages.back())) languages_.push_back(fileLanguages.back());
  }
  for (const auto& [key, entry] : texts->items()) {
    if (!entry.is_object()) {
      LogWarning("locale file {}: key \"{}\" is not an object of texts; skipped", source, key);
      continue;
    }
    if (texts_.count(key)) {
      LogWarning("locale file {}: key \"{}\" was already defined; the new texts replace it", source,
                 key);
    }
    auto& byLanguage = texts_[key];
    byLanguage.clear();
    for (const auto& [language, value] : entry.items()) {
      if (std::find(fileLanguages.begin(), fileLanguages.end(), language) == fileLanguages.end()) {
        LogWarning("locale file {}: key \"{}\" has a text in the unlisted language \"{}\"", source,
                   key, language);
        continue;
      }
      if (!value.is_string()) {
        LogWarning("locale file {}: key \"{}\" in {} is not a text; skipped", source, key,
                   language);
        continue;
      }
      byLanguage[language] = utf8::Sanitize(value.get<std::string>());
    }
    for (const std::string& language : fileLanguages) {
      if (!byLanguage.count(language)) {
        LogWarning("locale file {}: key \"{}\" has no {} text", source, key, language);
      }
    }
  }
  return true;
}

bool LocaleTable::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  if (in) content << in.rdbuf();
  if (!in || in.bad()) {
    LogError("locale file {} cannot be read", file.string());
    return false;
  }
  return Load(content.str(), file.string());
}

bool LocaleTable::LoadFolder(const std::filesystem::path& folder) {
  const auto files = ListFiles(folder, ".json");
  if (!files) {
    LogError("locale folder {} cannot be read", folder.string());
    return false;
  }
  bool allRead = true;
  for (const auto& file : *files) allRead = LoadFile(file) && allRead;
  return allRead;
}

bool LocaleTable::HasLanguage(std::string_view language) const {
  return std::find(languages_.begin(), languages_.end(), language) != languages_.end();
}

const std::string* LocaleTable::Find(std::string_view key, std::string_view language) const {
  const auto entry = texts_.find(key);
  if (entry == texts_.end()) return nullptr;
  const auto text = entry->second.find(language);
  return text == entry->second.end() ? nullptr : &text->second;
}

std::vector<std::string> LocaleTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(texts_.size());
  for (const auto& [key, texts] : texts_) keys.push_back(key);
  return keys;
}

}  // namespace engine::ui
