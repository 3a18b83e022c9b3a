#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"

namespace engine::ui {

// A button that switches the toolkit to its language ("Chinese", "English") when clicked.
class UILanguageButton : public Component {
 public:
  static void Describe(ComponentDescriptor<UILanguageButton>& d);

  void Choose();

  std::string language;
};

}  // namespace engine::ui
