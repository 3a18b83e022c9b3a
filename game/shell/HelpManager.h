#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "game/records/DataHelp.h"

namespace kestrom {

// Holds the help pages ("help.json" in the named data folder). Nothing reads them yet.
class HelpManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<HelpManager>& d);

  void OnCreate() override;

  std::vector<DataHelp> helps;
  std::string helpFolder;
};

}  // namespace kestrom
