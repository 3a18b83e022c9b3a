#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "game/records/TemplateRef.h"

// The game's own resource store over data/templates, for tests that need real templates.
struct DataSetTemplates {
  engine::World world;
  engine::Resources resources{world, std::string(KESTROM_DATA_DIR) + "/templates"};
  kestrom::TemplateLookup lookup{&resources};

  kestrom::TemplateRef Ref(const std::string& name) const { return *lookup.Load(name); }
};
