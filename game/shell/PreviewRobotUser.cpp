/*
 * Hides the preview robot when its screen is deactivated; Show skips an unset handle, so a screen
 * without a robot closes normally.
 */
#include "game/shell/PreviewRobotUser.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void PreviewRobotUser::Describe(engine::ComponentDescriptor<PreviewRobotUser>& d) {
  d.Field("preview", &PreviewRobotUser::preview);
}

KESTROM_REGISTER_COMPONENT(PreviewRobotUser);

void PreviewRobotUser::OnDeactivate() {
  Show(preview, false);
}

}  // namespace kestrom
