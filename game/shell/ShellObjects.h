#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/common/ComponentOn.h"

namespace kestrom {

// Screens and widgets are shown and hidden by activating their root; an unset reference is
// skipped, since a scene may leave out a piece it does not use.
inline void Show(const engine::ObjectHandle& screen, bool on) {
  if (engine::Object* o = screen.get()) o->SetActive(on);
}

// Writes `text` into the label on `holder`, if there is one.
void SetLabelText(const engine::ObjectHandle& holder, std::string_view text);

}  // namespace kestrom
