#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class Resources;
}

namespace kestrom {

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
  // Without a store (null) no name loads.
  explicit TemplateLookup(engine::Resources* resources);

  // None for an absent or empty name, a name the store does not know, or a resource that is not
  // an object template.
  std::optional<TemplateRef> LoadIfSet(const std::optional<std::string>& name) const;
  std::optional<TemplateRef> Load(std::string_view name) const;

 private:
  engine::Resources* resources_;
  std::set<std::string, std::less<>> known_;
};

}  // namespace kestrom
