/*
 * Writes label text through a handle; a holder without a UILabel is silently skipped.
 */
#include "game/shell/ShellObjects.h"

#include "engine/ui/UILabel.h"

namespace kestrom {

void SetLabelText(const engine::ObjectHandle& holder, std::string_view text) {
  if (auto* label = ComponentOn<engine::ui::UILabel>(holder)) label->SetText(text);
}

}  // namespace kestrom
