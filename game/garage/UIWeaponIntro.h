#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The description panel of one part slot on the build screen: it shows the text the mounted
// part wrote into the preview's core.
class UIWeaponIntro : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIWeaponIntro>& d);

  void SetLabel(const std::string& label);

  engine::ObjectHandle IntroLabel;
};

}  // namespace kestrom
