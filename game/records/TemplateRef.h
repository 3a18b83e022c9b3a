#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/records/InventoryItemDB.h"

namespace engine {
class Resources;
}

namespace kestrom {

class DataBase;

// A reference to an object template of the resource store. It is made only by a TemplateLookup,
// so holding one means the store had a template of that name; copies share the same template.
class TemplateRef {
 public:
  const std::string& name() const { return name_; }
  friend bool operator==(const TemplateRef&, const TemplateRef&) = default;

 private:
  friend class TemplateLookup;
  explicit TemplateRef(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

// Turns template names from outside (the server, data files) into references. A name is looked
// up only among the templates the store knows, so a name is never used as a path and an unknown
// name costs no file access.
class TemplateLookup {
 public:
  // Without a store (null) no name loads. With a catalogue, a name loaded for a place of a kind
  // (a body, a condition card ...) must be a catalogue row of that kind.
  explicit TemplateLookup(engine::Resources* resources, const DataBase* catalogue = nullptr);

  // None for an absent or empty name, a name the store does not know, or a resource that is not
  // an object template.
  std::optional<TemplateRef> LoadIfSet(const std::optional<std::string>& name) const;
  std::optional<TemplateRef> Load(std::string_view name) const;
  // As LoadIfSet, for a place that holds one kind of item: a name of another kind (a robot in the
  // body place, an action card as a condition) gives none, with a log line naming the place.
  std::optional<TemplateRef> LoadAs(const std::optional<std::string>& name, InventoryTypeCode kind,
                                    std::string_view place) const;
  std::optional<TemplateRef> LoadAs(std::string_view name, InventoryTypeCode kind,
                                    std::string_view place) const;
  // Whether the catalogue (when there is one) lists `name` as an item of `kind`.
  bool IsOfKind(std::string_view name, InventoryTypeCode kind) const;

 private:
  engine::Resources* resources_;
  const DataBase* catalogue_;
  std::set<std::string, std::less<>> known_;
};

// "body", "condition card" ...: what a place of that kind holds, for log lines.
const char* KindName(InventoryTypeCode kind);

}  // namespace kestrom
