#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/ui/LocaleTable.h"
#include "engine/ui/TextFormat.h"

namespace engine {
class World;
}

namespace engine::ui {

// The world's localization: the locale table and the current language. Every user text goes
// through it; switching the language tells every object, shown or hidden, with "OnLocalize".
class Localization : public Service {
 public:
  static constexpr std::string_view kChinese = "Chinese";
  static constexpr std::string_view kEnglish = "English";
  static constexpr std::string_view kLanguageChanged = "OnLocalize";

  explicit Localization(World& world) : world_(world) {}

  // Loads the locale files; the first language of the table becomes current if none is yet.
  bool LoadFolder(const std::filesystem::path& folder);
  bool LoadFile(const std::filesystem::path& file);
  bool LoadText(std::string_view json, std::string_view source);
  // LoadFolder keeping the texts of the current language only (the table's first if none is
  // yet), for a run that never switches. Should it switch, the folder is read again whole.
  bool LoadFolderInLanguageInUse(const std::filesystem::path& folder);
  const LocaleTable& table() const { return table_; }

  // Empty until a table with a language is loaded.
  const std::string& language() const { return language_; }
  // Broadcasts "OnLocalize" when the language changes; a name the table lacks changes
  // nothing and is reported.
  bool SetLanguage(std::string_view language);

  bool Has(std::string_view key) const { return table_.Contains(key); }
  // The key's text in the current language; a missing text reads as the key itself.
  std::string Get(std::string_view key) const;
  // Get, then the placeholders filled; a broken pattern is reported once per key.
  std::string Format(std::string_view key, std::span<const FormatArg> args) const;
  std::string Format(std::string_view key, std::initializer_list<FormatArg> args) const {
    return Format(key, std::span<const FormatArg>(args.begin(), args.size()));
  }

 private:
  void AfterLoad();
  void ReportOnce(std::string_view key, std::string_view what) const;

  World& world_;
  LocaleTable table_;
  std::string language_;
  // The folder read in one language only, until a switch reads it whole.
  std::optional<std::filesystem::path> oneLanguageFolder_;
  // Labels redraw often; each missing key or broken text is reported once, not every frame.
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine::ui
