#include "game/records/TemplateRef.h"

#include "engine/assets/Resources.h"

namespace kestrom {

TemplateLookup::TemplateLookup(engine::Resources* resources) : resources_(resources) {
  if (!resources) return;
  for (std::string& name : resources->TemplateNames()) known_.insert(std::move(name));
}

std::optional<TemplateRef> TemplateLookup::LoadIfSet(const std::optional<std::string>& name) const {
  if (!name) return std::nullopt;
  return Load(std::string_view(*name));
}

std::optional<TemplateRef> TemplateLookup::Load(std::string_view name) const {
  if (name.empty() || !known_.count(name)) return std::nullopt;
  if (!resources_->IsTemplate(name)) return std::nullopt;
  return TemplateRef(std::string(name));
}

}  // namespace kestrom
