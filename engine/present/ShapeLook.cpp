#include "engine/present/ShapeLook.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

KESTROM_REGISTER_COMPONENT(ShapeLook);
KESTROM_REGISTER_COMPONENT(LookTint);

namespace {

constexpr std::array<std::pair<std::string_view, LookShape>, 4> kShapes{{
    {"box", LookShape::Box},
    {"sphere", LookShape::Sphere},
    {"capsule", LookShape::Capsule},
    {"cylinder", LookShape::Cylinder},
}};

}  // namespace

void ShapeLook::Describe(ComponentDescriptor<ShapeLook>& d) {
  d.Field("shape", &ShapeLook::shape)
      .Field("size", &ShapeLook::size)
      .Field("offset", &ShapeLook::offset)
      .Field("rotation", &ShapeLook::rotation)
      .Field("colour", &ShapeLook::colour)
      .Field("tinted", &ShapeLook::tinted);
}

void ShapeLook::OnCreate() {
  for (const auto& [name, kind] : kShapes) {
    if (shape == name) {
      kind_ = kind;
      return;
    }
  }
  LogWarning("ShapeLook on \"{}\": unknown shape \"{}\"; drawn as a box", object().Path(), shape);
  kind_ = LookShape::Box;
}

glm::vec3 ShapeLook::DrawColour() const {
  if (!tinted) return colour;
  const LookTint* tint = object().GetComponentInParent<LookTint>();
  return tint ? tint->colour : colour;
}

void LookTint::Describe(ComponentDescriptor<LookTint>& d) {
  d.Field("colour", &LookTint::colour);
}

}  // namespace engine
