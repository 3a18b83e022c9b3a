/*
 * Checks a look's opacity and shape name once, at creation, and works out its colour anew at each
 * request. Changing `shape` later leaves `kind()` as it was, while a changed tint shows at the
 * next `DrawColour`.
 */
#include "engine/present/ShapeLook.h"

#include <algorithm>
#include <array>
#include <cmath>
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
      .Field("tinted", &ShapeLook::tinted)
      .Field("opacity", &ShapeLook::opacity);
}

void ShapeLook::OnCreate() {
  // The finite test is needed because NaN fails both comparisons and would pass as in range. 1.4
  // becomes 1, -0.2 becomes 0, and NaN or infinity becomes 1.
  if (!std::isfinite(opacity) || opacity < 0.0f || opacity > 1.0f) {
    const float usable = std::isfinite(opacity) ? std::clamp(opacity, 0.0f, 1.0f) : 1.0f;
    LogWarning("ShapeLook on \"{}\": opacity {} is outside 0..1; {} is used", object().Path(),
               opacity, usable);
    opacity = usable;
  }
  // Names match exactly, case included: "Box" is unknown and ends at the warning below.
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
  // Without a tint above, a tinted look falls back to its own colour.
  return tint ? tint->colour : colour;
}

void LookTint::Describe(ComponentDescriptor<LookTint>& d) {
  d.Field("colour", &LookTint::colour);
}

}  // namespace engine
