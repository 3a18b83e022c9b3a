/*
 * Keeps the current language beside the locale table and answers text lookups from the two. The
 * load methods all end in AfterLoad, which picks a language only if none is set. Get and Format
 * always return something to show and pass problems to ReportOnce.
 */
#include "engine/ui/Localization.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::ui {

bool Localization::LoadFolder(const std::filesystem::path& folder) {
  const bool ok = table_.LoadFolder(folder);
  AfterLoad();
  return ok;
}

bool Localization::LoadFolderInLanguageInUse(const std::filesystem::path& folder) {
  const bool ok = table_.LoadFolderInOneLanguage(folder, language_);
  AfterLoad();
  oneLanguageFolder_ = folder;
  return ok;
}

bool Localization::LoadFile(const std::filesystem::path& file) {
  const bool ok = table_.LoadFile(file);
  AfterLoad();
  return ok;
}

bool Localization::LoadText(std::string_view json, std::string_view source) {
  const bool ok = table_.Load(json, source);
  AfterLoad();
  return ok;
}

void Localization::AfterLoad() {
  if (language_.empty() && !table_.languages().empty()) language_ = table_.languages().front();
}

bool Localization::SetLanguage(std::string_view language) {
  if (!table_.HasLanguage(language)) {
    LogWarning("no language \"{}\" in the locale table; staying with \"{}\"", language, language_);
    return false;
  }
  // Choosing the current language again succeeds without a broadcast.
  if (language_ == language) return true;
  if (oneLanguageFolder_) {
    table_ = LocaleTable();
    table_.LoadFolder(*oneLanguageFolder_);
    oneLanguageFolder_.reset();
  }
  language_ = std::string(language);
  for (Object* root : world_.Roots()) world_.Broadcast(*root, kLanguageChanged);
  return true;
}

std::string Localization::Get(std::string_view key) const {
  if (const std::string* text = table_.Find(key, language_)) return *text;
  ReportOnce(key, fmt::format("has no {} text; the key is shown",
                              language_.empty() ? "loaded" : language_));
  return std::string(key);
}

// When the text is missing, Get hands back the key, and the key is then formatted as the pattern.
// Of several problems only the first is logged.
std::string Localization::Format(std::string_view key, std::span<const FormatArg> args) const {
  std::vector<std::string> problems;
  std::string text = FormatText(Get(key), args, &problems);
  if (!problems.empty()) ReportOnce(key, fmt::format("is formatted with {}", problems.front()));
  return text;
}

// The id joins language, key and message, so the same key is reported again under another language
// or for a different problem.
void Localization::ReportOnce(std::string_view key, std::string_view what) const {
  std::string id = fmt::format("{}\n{}\n{}", language_, key, what);
  if (!reported_.insert(std::move(id)).second) return;
  LogWarning("locale key \"{}\" {}", key, what);
}

}  // namespace engine::ui
