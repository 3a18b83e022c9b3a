/*
 * Registers a component whose operation Go asks the scene service to load the scene "main"; a
 * missing service and a refused load end in the same error line.
 */
#include "game/shell/OnPress.h"

#include "engine/assets/SceneManager.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace kestrom {

void OnPress::Describe(engine::ComponentDescriptor<OnPress>& d) {
  d.Operation("Go", &OnPress::Go);
}

KESTROM_REGISTER_COMPONENT(OnPress);

void OnPress::Go() {
  auto* scenes = world().GetService<engine::SceneManager>();
  if (!scenes || !scenes->LoadScene("main"))
    engine::LogError("OnPress: the scene \"main\" did not load");
}

}  // namespace kestrom
