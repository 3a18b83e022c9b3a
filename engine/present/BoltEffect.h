#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace engine {

// A lightning bolt between two objects, redrawn after every update so it follows both ends.
// The inner points wobble off the straight line; when an end is gone the bolt keeps its
// last shape and reports itself disconnected.
class BoltEffect : public Component {
 public:
  static void Describe(ComponentDescriptor<BoltEffect>& d);

  void Start() override;
  void LateUpdate() override;

  bool connected() const { return connected_; }
  // segments + 1 points, first at the start object, last at the end object.
  const std::vector<glm::vec3>& points() const { return points_; }

  ObjectHandle startObject;
  ObjectHandle endObject;
  int segments = 8;
  float jitter = 0.3f;

 private:
  void Redraw();

  std::vector<glm::vec3> points_;
  bool connected_ = false;
};

}  // namespace engine
