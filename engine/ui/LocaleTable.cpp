/*
 * Reads locale JSON into one table of key to language to text, merging file after file. Load is
 * the tolerant path: it logs each fault and keeps what is usable. The one-language path first
 * tries ReadCleanFile, a strict simdjson pass that fills a separate result and gives up at
 * anything Load would treat specially; such a file then goes through Load. Both paths keep
 * languages_ in order of first appearance.
 */
#include "engine/ui/LocaleTable.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/FolderListing.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/SimdJsonParser.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

using Json = nlohmann::json;

namespace {

// What a clean locale file holds, in one language: its listed languages and, per key, the text
// in that language (none when the key has no text in it).
struct OneLanguageFile {
  // In file order and without repeats, so that a position here can serve as a bit number in
  // ReadCleanFile.
  std::vector<std::string> languages;
  std::vector<std::pair<std::string, std::optional<std::string>>> texts;
};

// The file read in `language` (the file's first when empty), or none when anything in it would
// make Load log a line or read it differently: malformed or escaped text, a repeated key, a
// language name that is not a text, a key that is not an object of texts, a text in an
// unlisted language or of another kind, a listed language without a text, or a key `known`
// already holds.
std::optional<OneLanguageFile> ReadCleanFile(
    std::string_view text, std::string_view language,
    const std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>&
        known) {
  // Escaped code points are where simdjson and nlohmann's reader part; the data set has none.
  if (text.find("\\u") != std::string_view::npos) return std::nullopt;
  // The parser is shared, and the elements and string views taken below point into its buffers.
  // They hold only until its next parse, so whatever leaves this function is copied into
  // OneLanguageFile.
  simdjson::dom::parser& parser = SharedJsonParser();
  // With a higher limit than kMaxJsonDepth this parser could accept nesting beyond that bound, so
  // the file is left to Load.
  if (parser.max_depth() > static_cast<std::size_t>(kMaxJsonDepth)) return std::nullopt;
  simdjson::dom::element root;
  if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
  simdjson::dom::object top;
  if (root.get_object().get(top) != simdjson::SUCCESS) return std::nullopt;
  std::optional<simdjson::dom::array> languages;
  std::optional<simdjson::dom::object> texts;
  std::set<std::string_view> topKeys;
  for (auto [key, value] : top) {
    // simdjson walks an object's members as written, repeats included, so a repeated name has to
    // be caught by hand here and in the loops below.
    if (!topKeys.insert(key).second) return std::nullopt;
    if (key == "languages") {
      simdjson::dom::array list;
      if (value.get_array().get(list) != simdjson::SUCCESS) return std::nullopt;
      languages = list;
    } else if (key == "texts") {
      simdjson::dom::object entries;
      if (value.get_object().get(entries) != simdjson::SUCCESS) return std::nullopt;
      texts = entries;
    }
  }
  if (!languages || !texts) return std::nullopt;
  OneLanguageFile file;
  for (simdjson::dom::element name : *languages) {
    std::string_view listed;
    if (name.get_string().get(listed) != simdjson::SUCCESS || listed.empty()) return std::nullopt;
    if (std::find(file.languages.begin(), file.languages.end(), listed) == file.languages.end())
      file.languages.emplace_back(listed);
  }
  // With no language asked for, the file's first one decides. From here on `language` is empty
  // only if the file lists none, and then no entry can hold a text.
  if (language.empty() && !file.languages.empty()) language = file.languages.front();
  // A text per listed language, one bit each; more languages than bits are left to Load.
  if (file.languages.size() > 64) return std::nullopt;
  // One bit per listed language: two languages give (1 << 2) - 1 = 3. Sixty-four need their own
  // case, because shifting a 64-bit value by 64 is undefined.
  const std::uint64_t all =
      file.languages.size() == 64 ? ~0ull : (1ull << file.languages.size()) - 1;
  std::set<std::string_view> fileKeys;
  for (auto [key, value] : *texts) {
    simdjson::dom::object entry;
    if (value.get_object().get(entry) != simdjson::SUCCESS) return std::nullopt;
    if (!fileKeys.insert(key).second || known.find(key) != known.end()) return std::nullopt;
    // With Chinese and English listed, a Chinese text sets bit 1 and an English one bit 2, so a
    // complete entry ends at 3. An entry with English alone ends at 2, differs from `all`, and
    // sends the file to Load.
    std::uint64_t seen = 0;
    std::optional<std::string> kept;
    for (auto [name, textValue] : entry) {
      const auto at = std::find(file.languages.begin(), file.languages.end(), name);
      if (at == file.languages.end()) return std::nullopt;
      const std::uint64_t bit = 1ull << (at - file.languages.begin());
      std::string_view textOf;
      if ((seen & bit) != 0 || textValue.get_string().get(textOf) != simdjson::SUCCESS)
        return std::nullopt;
      seen |= bit;
      // Sanitized just as Load does it, so both paths store the same text. If this file does not
      // list the wanted language, `kept` stays without a value and the key is still recorded.
      if (name == language) kept = utf8::Sanitize(textOf);
    }
    if (seen != all) return std::nullopt;
    file.texts.emplace_back(std::string(key), std::move(kept));
  }
  return file;
}

// The whole file as bytes, or none. It is opened at its end to learn the size, then read from the
// start; a file that shrank in between fails the read, and one that grew fails the end-of-file
// check.
std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(text.data(), size) || in.peek() != std::char_traits<char>::eof())
    return std::nullopt;
  return text;
}

}  // namespace

// The checks that return false all come before the first write to the table, so a rejected file
// leaves earlier texts and languages as they were.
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
  // This file's own languages, apart from the table's. A text counts as listed only if its own
  // file names the language: an English text in a file that lists just Chinese is skipped, even
  // when another file listed English.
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
    // Skipping before the entry is touched keeps the texts an earlier file gave this key.
    if (!entry.is_object()) {
      LogWarning("locale file {}: key \"{}\" is not an object of texts; skipped", source, key);
      continue;
    }
    if (texts_.count(key)) {
      LogWarning("locale file {}: key \"{}\" was already defined; the new texts replace it", source,
                 key);
    }
    auto& byLanguage = texts_[key];
    // A later file replaces a key's texts as a whole and does not merge them by language. If the
    // first file gave Chinese and English and the second gives English alone, the Chinese text is
    // gone.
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
    // A text of the wrong kind was not stored above, so it is reported here a second time, as
    // missing. Find returns null for it.
    for (const std::string& language : fileLanguages) {
      if (!byLanguage.count(language)) {
        LogWarning("locale file {}: key \"{}\" has no {} text", source, key, language);
      }
    }
  }
  return true;
}

bool LocaleTable::LoadFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFileText(file);
  if (!text) {
    LogError("locale file {} cannot be read", file.string());
    return false;
  }
  return Load(*text, file.string());
}

bool LocaleTable::LoadFolder(const std::filesystem::path& folder) {
  const auto files = ListFiles(folder, ".json");
  if (!files) {
    LogError("locale folder {} cannot be read", folder.string());
    return false;
  }
  bool allRead = true;
  // LoadFile stands before `allRead` so that it runs for each file even after one has failed; the
  // other order would stop loading at the first bad file.
  for (const auto& file : *files) allRead = LoadFile(file) && allRead;
  return allRead;
}

bool LocaleTable::LoadInOneLanguage(std::string_view json, std::string_view source,
                                    std::string_view language) {
  const std::string_view kept =
      language.empty() && !languages_.empty() ? std::string_view(languages_.front()) : language;
  std::optional<OneLanguageFile> file = ReadCleanFile(json, kept, texts_);
  // The result owns its strings by now, so the parser's buffers are no longer needed.
  TrimSharedJsonParser();
  // ReadCleanFile wrote nothing to the table, so Load starts from an unchanged state. It keeps all
  // the file's languages, so the table can then hold more than the one asked for.
  if (!file) return Load(json, source);
  for (std::string& listed : file->languages) {
    if (!HasLanguage(listed)) languages_.push_back(std::move(listed));
  }
  for (auto& [key, text] : file->texts) {
    // The entry is made even when there is no text for it, which is what lets Contains and Keys
    // still know the key.
    auto& byLanguage = texts_[std::move(key)];
    if (text)
      byLanguage.emplace(kept.empty() ? languages_.front() : std::string(kept), std::move(*text));
  }
  return true;
}

bool LocaleTable::LoadFolderInOneLanguage(const std::filesystem::path& folder,
                                          std::string_view language) {
  const auto files = ListFiles(folder, ".json");
  if (!files) {
    LogError("locale folder {} cannot be read", folder.string());
    return false;
  }
  bool allRead = true;
  for (const auto& file : *files) {
    const std::optional<std::string> text = ReadFileText(file);
    if (!text) LogError("locale file {} cannot be read", file.string());
    // An unreadable file counts as a failure but does not end the loop, and a readable one is
    // loaded whatever came before it.
    allRead = text && LoadInOneLanguage(*text, file.string(), language) && allRead;
  }
  return allRead;
}

bool LocaleTable::HasLanguage(std::string_view language) const {
  return std::find(languages_.begin(), languages_.end(), language) != languages_.end();
}

// The pointer leads into the table. Loading other keys does not move it, since map nodes stay in
// place, but loading the same key again clears the text it points to.
const std::string* LocaleTable::Find(std::string_view key, std::string_view language) const {
  const auto entry = texts_.find(key);
  if (entry == texts_.end()) return nullptr;
  const auto text = entry->second.find(language);
  return text == entry->second.end() ? nullptr : &text->second;
}

// Copies of the keys in the map's sorted order, not in file order.
std::vector<std::string> LocaleTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(texts_.size());
  for (const auto& [key, texts] : texts_) keys.push_back(key);
  return keys;
}

}  // namespace engine::ui
