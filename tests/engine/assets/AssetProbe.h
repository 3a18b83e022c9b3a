/*
 * A component that gives the asset tests something to observe: described fields are filled from
 * files, and the hooks copy the label into plain members that tests read afterwards.
 */
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace engine::testing {

// Remembers what its fields held when its hooks ran.
class AssetProbe : public Component {
 public:
  // The names are the keys used in files. Binding pairs the target path with the operation to be
  // answered there, which is what the unresolved-binding tests exercise.
  static void Describe(ComponentDescriptor<AssetProbe>& d) {
    d.Field("speed", &AssetProbe::speed)
        .Field("count", &AssetProbe::count)
        .Field("label", &AssetProbe::label)
        .Field("offset", &AssetProbe::offset)
        .Field("muzzle", &AssetProbe::muzzle)
        .Field("target", &AssetProbe::target)
        .Field("operation", &AssetProbe::operation)
        .Binding("target", "operation");
    d.Operation("Mark", &AssetProbe::Mark);
  }
  void OnCreate() override { labelAtCreate = label; }
  void Start() override { labelAtStart = label; }
  // Appends rather than assigns, so a second delivery would show.
  void Mark(std::string text) { marks += text; }

  float speed = 1.0f;
  int count = 1;
  std::string label = "default";
  glm::vec3 offset{0.0f};
  ObjectHandle muzzle;
  ObjectHandle target;
  std::string operation;
  std::string labelAtCreate;
  std::string labelAtStart;
  std::string marks;
};

}  // namespace engine::testing
