/*
 * Resolves template names through a chain of filters: the set of names taken from the store at
 * construction, the store's own template check and, for LoadAs, the kind listed in the catalogue.
 * Overloads taking an optional name unwrap it and forward to the string_view ones. Both pointers
 * are kept without ownership, so store and catalogue must outlive the lookup.
 */
#include "game/records/TemplateRef.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "game/records/DataBase.h"

namespace kestrom {

TemplateLookup::TemplateLookup(engine::Resources* resources, const DataBase* catalogue)
    : resources_(resources), catalogue_(catalogue) {
  if (!resources) return;
  // The names are read once, so a template added to the store later is not found by this lookup.
  for (std::string& name : resources->TemplateNames()) known_.insert(std::move(name));
}

std::optional<TemplateRef> TemplateLookup::LoadIfSet(const std::optional<std::string>& name) const {
  if (!name) return std::nullopt;
  return Load(std::string_view(*name));
}

std::optional<TemplateRef> TemplateLookup::Load(std::string_view name) const {
  // Without a store known_ is empty, so this returns before resources_ is dereferenced below.
  if (name.empty() || !known_.count(name)) return std::nullopt;
  if (!resources_->IsTemplate(name)) return std::nullopt;
  return TemplateRef(std::string(name));
}

bool TemplateLookup::IsOfKind(std::string_view name, InventoryTypeCode kind) const {
  // Without a catalogue any kind is accepted; with one, an unlisted name is rejected.
  if (!catalogue_) return true;
  const std::optional<CatalogueEntry> entry = catalogue_->FindByTemplate(name);
  return entry && entry->kind == kind;
}

std::optional<TemplateRef> TemplateLookup::LoadAs(const std::optional<std::string>& name,
                                                  InventoryTypeCode kind,
                                                  std::string_view place) const {
  if (!name) return std::nullopt;
  return LoadAs(std::string_view(*name), kind, place);
}

std::optional<TemplateRef> TemplateLookup::LoadAs(std::string_view name, InventoryTypeCode kind,
                                                  std::string_view place) const {
  std::optional<TemplateRef> ref = Load(name);
  // A name that does not load stays silent here; only one that loads but has the wrong kind is
  // logged.
  if (ref && !IsOfKind(name, kind)) {
    engine::LogWarning("{}: {} is no {}; the place stays empty", place, engine::Quoted(name),
                       KindName(kind));
    return std::nullopt;
  }
  return ref;
}

const char* KindName(InventoryTypeCode kind) {
  switch (kind) {
    case InventoryTypeCode::Body:
      return "body";
    case InventoryTypeCode::Arm:
      return "arm";
    case InventoryTypeCode::Leg:
      return "leg unit";
    case InventoryTypeCode::IfCard:
      return "condition card";
    case InventoryTypeCode::ThenCard:
      return "action card";
    case InventoryTypeCode::Head:
      return "head";
    case InventoryTypeCode::Back:
      return "back module";
    case InventoryTypeCode::Plan:
      return "plan";
  }
  // Reached only for a value outside the cases above.
  return "item";
}

}  // namespace kestrom
