/*
 * Reads a JSON style table and answers lookups of styles, digits and text keys by atlas and name.
 * Load resolves each style after its base: FromEntry starts from a copy of the base and overlays
 * what the entry sets. A faulty value is logged and the one before it kept, so only a document
 * that is not a JSON object makes Load fail. The lookups share Find and return pointers into the
 * tables.
 */
#include "engine/ui/SpriteStyles.h"

#include <cmath>
#include <fstream>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::ui {

namespace {

using nlohmann::json;

// A colour of three or four numbers from 0 to 1; anything else keeps `into` as it was.
void ReadColour(const json& entry, const char* key, glm::vec4& into, std::string_view where) {
  const auto it = entry.find(key);
  if (it == entry.end()) return;
  if (!it->is_array() || it->size() < 3 || it->size() > 4) {
    LogWarning("{}: \"{}\" is not a colour of 3 or 4 numbers; left as its base", where, key);
    return;
  }
  // Starts opaque, so three numbers leave alpha at 1: [1, 0, 0] is solid red.
  glm::vec4 colour{1.0f};
  for (std::size_t i = 0; i < it->size(); ++i) {
    const json& v = (*it)[i];
    // A value that is not a number becomes -1 and so fails the range test below.
    const double d = v.is_number() ? v.get<double>() : -1.0;
    if (!(d >= 0.0 && d <= 1.0)) {
      LogWarning("{}: \"{}\" has a channel outside 0..1; left as its base", where, key);
      return;
    }
    colour[static_cast<int>(i)] = static_cast<float>(d);
  }
  // Assigned only once every channel has passed, so a bad one cannot leave a half-read colour.
  into = colour;
}

void ReadLength(const json& entry, const char* key, float& into, std::string_view where) {
  const auto it = entry.find(key);
  if (it == entry.end()) return;
  const double d = it->is_number() ? it->get<double>() : -1.0;
  if (!(d >= 0.0 && d <= 1000.0)) {
    LogWarning("{}: \"{}\" is not a length from 0 to 1000; left as its base", where, key);
    return;
  }
  into = static_cast<float>(d);
}

// Fill and border are read separately, so a state that names only one keeps the other from `into`.
void ReadState(const json& entry, const char* key, StyleColours& into, std::string_view where) {
  const auto it = entry.find(key);
  if (it == entry.end()) return;
  if (!it->is_object()) {
    LogWarning("{}: \"{}\" is not an object of colours; left as its base", where, key);
    return;
  }
  ReadColour(*it, "fill", into.fill, where);
  ReadColour(*it, "border", into.border, where);
}

// A pressed button reads darker and a disabled one grey and faint, unless the style says.
SpriteStyle FromEntry(const json& entry, SpriteStyle style, std::string_view where) {
  // The normal colours come first because the pressed and disabled ones below are worked out from
  // them.
  ReadColour(entry, "fill", style.normal.fill, where);
  ReadColour(entry, "border", style.normal.border, where);
  ReadLength(entry, "borderWidth", style.borderWidth, where);
  ReadLength(entry, "radius", style.radius, where);
  // Without its own "pressed", the style gets one from its own normal colours, even if its base
  // had set one. A fill of (1, 0.5, 0) gives (0.7, 0.35, 0) with the same alpha.
  if (!entry.contains("pressed")) {
    style.pressed = {glm::vec4(glm::vec3(style.normal.fill) * 0.7f, style.normal.fill.w),
                     style.normal.border};
  }
  if (!entry.contains("disabled")) {
    // The weights add up to 1, so a grey keeps its brightness before the dimming. Opaque red has y
    // = 0.3 and ends as grey 0.24 with alpha 0.6.
    const auto grey = [](glm::vec4 c) {
      const float y = 0.3f * c.x + 0.59f * c.y + 0.11f * c.z;
      return glm::vec4(glm::vec3(y * 0.8f), c.w * 0.6f);
    };
    style.disabled = {grey(style.normal.fill), grey(style.normal.border)};
  }
  // Read last, over either the derived or the inherited colours, so what the entry states wins.
  ReadState(entry, "pressed", style.pressed, where);
  ReadState(entry, "disabled", style.disabled, where);
  return style;
}

// Copies the non-empty texts of one object into `into`. A name already there, as from an earlier
// Load, is overwritten.
void ReadWords(const json& document, const char* key,
               std::map<std::string, std::string, std::less<>>& into, std::string_view source) {
  const auto it = document.find(key);
  if (it == document.end()) return;
  if (!it->is_object()) {
    LogWarning("{}: \"{}\" is not an object; left out", source, key);
    return;
  }
  for (const auto& [name, value] : it->items()) {
    if (!value.is_string() || value.get<std::string>().empty()) {
      LogWarning("{}: {} \"{}\" is not a text; left out", source, key, name);
      continue;
    }
    into[name] = value.get<std::string>();
  }
}

}  // namespace

bool SpriteStyles::Load(std::string_view text, std::string_view source) {
  // No callback and no exceptions: malformed text comes back as a discarded value.
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    LogError("{}: not a style table (a JSON object)", source);
    return false;
  }
  if (const auto styles = document.find("styles"); styles != document.end()) {
    if (!styles->is_object()) {
      LogWarning("{}: \"styles\" is not an object; no styles", source);
    } else {
      // A style is read after its base, whatever the file's order; a loop of bases is broken.
      std::set<std::string, std::less<>> reading;
      // Returns the finished style or null, calling itself for the base; a lambda has no name for
      // itself, so it is passed in as `self`. If "big" is read first and builds on "plain",
      // "plain" is stored first and the outer loop later finds it done.
      const auto read = [&](const auto& self, const std::string& name) -> const SpriteStyle* {
        // A style that is already stored is returned as it is, so one from an earlier Load is kept
        // and not read again.
        if (const auto done = styles_.find(name); done != styles_.end()) return &done->second;
        const auto entry = styles->find(name);
        const std::string where = fmt::format("{}: style \"{}\"", source, name);
        if (entry == styles->end() || !entry->is_object()) {
          LogWarning("{}: no such style, or not an object; left out", where);
          return nullptr;
        }
        // `reading` holds the names on the current chain of bases. For a on b on a, the second
        // visit to a fails to insert and returns null, so b and then a are left out. The name is
        // not erased here, because the outer call for it is still running.
        if (!reading.insert(name).second) {
          LogWarning("{} is its own base; left out", where);
          return nullptr;
        }
        SpriteStyle start;
        if (const auto base = entry->find("base"); base != entry->end()) {
          const SpriteStyle* parent =
              base->is_string() ? self(self, base->get<std::string>()) : nullptr;
          if (!parent) {
            LogWarning("{}: its base cannot be read; left out", where);
            // Taken off the chain, so that another style naming it as base gets the message about
            // the base and not one about a loop.
            reading.erase(name);
            return nullptr;
          }
          start = *parent;
        }
        reading.erase(name);
        // The pointer stays good while more styles are added, since a map does not move its nodes.
        return &styles_.emplace(name, FromEntry(*entry, start, where)).first->second;
      };
      for (const auto& [name, entry] : styles->items()) read(read, name);
    }
  }
  ReadWords(document, "digits", digits_, source);
  ReadWords(document, "texts", texts_, source);
  // Comes after the styles because it must name a stored one; otherwise the previous button style
  // stays.
  if (const auto button = document.find("buttonStyle"); button != document.end()) {
    if (button->is_string() && styles_.contains(button->get<std::string>())) {
      buttonStyle_ = button->get<std::string>();
    } else {
      LogWarning("{}: \"buttonStyle\" names no style; buttons without a picture stay flat", source);
    }
  }
  return true;
}

bool SpriteStyles::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives false without a log line, whereas a malformed one is logged
  // by Load.
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  return Load(text.str(), file.string());
}

// Tries the name within its atlas first, then the bare name. For atlas "Common" and name "ok" that
// is "Common/ok", then "ok", so a bare entry serves every atlas that has none of its own.
template <typename T>
const T* SpriteStyles::Find(const std::map<std::string, T, std::less<>>& table,
                            std::string_view atlas, std::string_view name) {
  if (name.empty()) return nullptr;
  if (!atlas.empty()) {
    std::string key(atlas);
    key += '/';
    key += name;
    if (const auto it = table.find(key); it != table.end()) return &it->second;
  }
  const auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

const SpriteStyle* SpriteStyles::Style(std::string_view atlas, std::string_view name) const {
  return Find(styles_, atlas, name);
}

const std::string* SpriteStyles::Digit(std::string_view atlas, std::string_view name) const {
  return Find(digits_, atlas, name);
}

const std::string* SpriteStyles::TextKey(std::string_view atlas, std::string_view name) const {
  return Find(texts_, atlas, name);
}

const SpriteStyle* SpriteStyles::ButtonStyle() const {
  // The empty atlas makes Find look up the stored name exactly as written.
  return buttonStyle_.empty() ? nullptr : Style("", buttonStyle_);
}

}  // namespace engine::ui
