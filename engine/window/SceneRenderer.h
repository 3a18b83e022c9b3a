#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/window/ShapeMeshUpload.h"

namespace engine {
class World;
class Camera;
}  // namespace engine

namespace engine::window {

// Draws every active object's looks from the scene's active camera (shake included), with one
// directional light and an ambient term. Instances are batched per primitive kind; the lists
// keep their storage between frames, so a warm frame allocates nothing.
class SceneRenderer {
 public:
  // Null, with the reason, when the shaders do not build.
  static std::optional<SceneRenderer> Create(std::string* why);
  SceneRenderer(SceneRenderer&& other) noexcept;
  SceneRenderer& operator=(SceneRenderer&&) = delete;
  SceneRenderer(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // Draws the world into the bound framebuffer of `viewport` pixels. False without a camera.
  bool Draw(const World& world, glm::ivec2 viewport);
  // Where a world point lands on the last drawn frame, in pixels from the top left; empty when
  // it is behind the camera or the last frame had no camera.
  std::optional<glm::vec2> Project(const glm::vec3& point) const;
  // Whether the last frame was drawn from a camera.
  bool drawn() const { return lastDrawn_; }
  // The view and projection of the last drawn frame.
  const glm::mat4& viewProjection() const { return lastViewProjection_; }

 private:
  SceneRenderer() = default;

  struct Instance {
    glm::mat4 model;
    glm::vec4 colour;  // alpha below 1: drawn see-through, after the solid ones
  };
  struct Mesh : UploadedMesh {
    unsigned instanceBuffer = 0;
  };
  enum Kind { kBox, kSphere, kCylinder, kKinds };

  void Collect(const World& world);
  void Add(int kind, const glm::mat4& model, const glm::vec4& colour);
  void Flush(int kind, const std::vector<Instance>& list);

  unsigned program_ = 0;
  int viewProjection_ = -1;
  std::array<Mesh, kKinds> meshes_{};
  std::array<std::vector<Instance>, kKinds> instances_;
  std::array<std::vector<Instance>, kKinds> translucent_;
  glm::mat4 lastViewProjection_{1.0f};
  glm::ivec2 lastViewport_{0};
  bool lastDrawn_ = false;
};

// The camera the scene is seen from: the first active one.
const Camera* ActiveCamera(const World& world);

}  // namespace engine::window
