/*
 * Draws the world's shapes with instancing, one call per kind for solid looks and one per kind for
 * see-through looks. Draw picks the camera, stores the frame's matrix and viewport, lets Collect
 * sort looks into lists through Add, and sends the lists to Flush. Project reuses the stored
 * matrix, so it answers for the last Draw, not for where the camera has moved since. Creation,
 * drawing and destruction need the GL context current.
 */
#include "engine/window/SceneRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "engine/core/EulerAngles.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/present/Camera.h"
#include "engine/present/ShapeLook.h"
#include "engine/window/GlProgram.h"
#include "engine/window/ShapeMeshes.h"

namespace engine::window {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 model;
layout(location = 6) in vec4 colour;
uniform mat4 viewProjection;
out vec3 worldNormal;
out vec4 baseColour;
void main() {
  worldNormal = mat3(transpose(inverse(model))) * normal;
  baseColour = colour;
  gl_Position = viewProjection * model * vec4(position, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 worldNormal;
in vec4 baseColour;
out vec4 fragColour;
void main() {
  vec3 toLight = normalize(vec3(0.4, 1.0, -0.3));
  float diffuse = max(dot(normalize(worldNormal), toLight), 0.0);
  fragColour = vec4(baseColour.rgb * (0.55 + 0.45 * diffuse), baseColour.a);
}
)";

// `scale` is passed apart from the look's own size, so that a capsule can ask for an unscaled
// frame and size its parts itself.
glm::mat4 LookMatrix(const ShapeLook& look, const glm::mat4& objectToWorld,
                     const glm::vec3& scale) {
  glm::mat4 m = glm::translate(objectToWorld, look.offset);
  m = m * glm::mat4_cast(EulerDegreesToQuat(look.rotation));
  return glm::scale(m, scale);
}

}  // namespace

// With several active cameras, the order of the world's object list decides. The world keeps
// ownership of the result, which may be null.
const Camera* ActiveCamera(const World& world) {
  for (const Object* o : world.objects()) {
    if (!o->activeInHierarchy()) continue;
    if (const Camera* c = o->GetComponent<Camera>()) return c;
  }
  return nullptr;
}

std::optional<SceneRenderer> SceneRenderer::Create(std::string* why) {
  SceneRenderer r;
  r.program_ = BuildProgram(kVertexShader, kFragmentShader, why);
  if (!r.program_) return std::nullopt;
  r.viewProjection_ = glGetUniformLocation(r.program_, "viewProjection");

  const MeshData data[kKinds] = {UnitBox(), UnitSphere(), UnitCylinder()};
  for (int k = 0; k < kKinds; ++k) {
    Mesh& mesh = r.meshes_[k];
    // The cast assigns just the base part. The upload leaves its vertex array bound, and the
    // attribute calls below are recorded into it.
    static_cast<UploadedMesh&>(mesh) = UploadShapeMesh(data[k]);
    glGenBuffers(1, &mesh.instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instanceBuffer);
    // A mat4 attribute takes four locations, here 2 to 5, one per column; column 3 starts at byte
    // 48 of the instance.
    for (int column = 0; column < 4; ++column) {
      glEnableVertexAttribArray(2 + column);
      glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            reinterpret_cast<const void*>(column * 4 * sizeof(float)));
      // A divisor of 1 moves on once per instance instead of once per vertex.
      glVertexAttribDivisor(2 + column, 1);
    }
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(offsetof(Instance, colour)));
    glVertexAttribDivisor(6, 1);
  }
  glBindVertexArray(0);
  return r;
}

// Program and meshes are left empty in the source, so its destructor deletes nothing that now
// belongs here. A new field must be added to this list, or it silently keeps its default after a
// move.
SceneRenderer::SceneRenderer(SceneRenderer&& other) noexcept
    : program_(std::exchange(other.program_, 0)),
      viewProjection_(other.viewProjection_),
      meshes_(std::exchange(other.meshes_, {})),
      instances_(std::move(other.instances_)),
      translucent_(std::move(other.translucent_)),
      lastViewProjection_(other.lastViewProjection_),
      lastViewport_(other.lastViewport_),
      lastDrawn_(other.lastDrawn_) {}

SceneRenderer::~SceneRenderer() {
  for (Mesh& mesh : meshes_) {
    if (mesh.instanceBuffer) glDeleteBuffers(1, &mesh.instanceBuffer);
    DeleteShapeMesh(mesh);
  }
  if (program_) glDeleteProgram(program_);
}

// Only opacity of 1 or more counts as solid; 0.99 already goes to the see-through list.
void SceneRenderer::Add(int kind, const glm::mat4& model, const glm::vec4& colour) {
  (colour.w < 1.0f ? translucent_ : instances_)[kind].push_back({model, colour});
}

void SceneRenderer::Collect(const World& world) {
  for (auto& list : instances_) list.clear();
  for (auto& list : translucent_) list.clear();
  for (const Object* o : world.objects()) {
    if (!o->activeInHierarchy()) continue;
    // Looked up once per object and not collected into a list: a warm frame allocates nothing.
    std::optional<glm::mat4> toWorld;
    for (const auto& component : o->components()) {
      const auto* look = dynamic_cast<const ShapeLook*>(component.get());
      if (!look) continue;
      if (!toWorld) toWorld = o->localToWorld();
      const glm::vec4 colour(look->DrawColour(), look->opacity);
      const glm::vec3& s = look->size;
      switch (look->kind()) {
        case LookShape::Box:
          Add(kBox, LookMatrix(*look, *toWorld, s), colour);
          break;
        case LookShape::Sphere:
          Add(kSphere, LookMatrix(*look, *toWorld, glm::vec3(s.x)), colour);
          break;
        case LookShape::Cylinder:
          Add(kCylinder, LookMatrix(*look, *toWorld, {s.x, s.y, s.x}), colour);
          break;
        case LookShape::Capsule: {
          // A cylinder between two half-spheres, the whole `size.y` long.
          const float body = glm::max(s.y - s.x, 0.0f);
          // Left unscaled so the caps are shifted by real lengths. With size x 1 and y 0.6, body
          // is 0 and both balls sit at the centre, so the capsule ends up 1 long.
          const glm::mat4 centre = LookMatrix(*look, *toWorld, glm::vec3(1.0f));
          Add(kCylinder, glm::scale(centre, {s.x, body, s.x}), colour);
          for (const float end : {-0.5f, 0.5f}) {
            const glm::mat4 cap = glm::translate(centre, {0, end * body, 0});
            Add(kSphere, glm::scale(cap, glm::vec3(s.x)), colour);
          }
          break;
        }
      }
    }
  }
}

void SceneRenderer::Flush(int kind, const std::vector<Instance>& list) {
  if (list.empty()) return;
  const Mesh& mesh = meshes_[kind];
  glBindVertexArray(mesh.vao);
  // The array buffer binding is not part of the vertex array, so it must be set again before the
  // upload, or the data would go to another buffer.
  glBindBuffer(GL_ARRAY_BUFFER, mesh.instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size() * sizeof(Instance)),
               list.data(), GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(list.size()));
}

bool SceneRenderer::Draw(const World& world, glm::ivec2 viewport) {
  const Camera* camera = ActiveCamera(world);
  // Checked before the aspect ratio is worked out, so a window of zero height never becomes a
  // divisor. After a false result, Project returns empty although the old matrix is still stored.
  lastDrawn_ = camera && viewport.x > 0 && viewport.y > 0;
  if (!lastDrawn_) return false;
  // The world is left-handed with +z forward, as the scenes are written.
  const glm::vec3 eye = camera->viewPosition();
  const glm::quat rotation = camera->viewRotation();
  // The up vector is turned along with the view direction, so a roll of the camera reaches the
  // picture.
  const glm::mat4 view =
      glm::lookAtLH(eye, eye + rotation * glm::vec3(0, 0, 1), rotation * glm::vec3(0, 1, 0));
  const float aspect = static_cast<float>(viewport.x) / static_cast<float>(viewport.y);
  const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(camera->fieldOfView), aspect,
                                                     camera->nearClip, camera->farClip);
  lastViewProjection_ = projection * view;
  lastViewport_ = viewport;

  Collect(world);
  // Nothing is cleared here: the depth test compares against what the bound framebuffer already
  // holds. Depth testing stays on and culling stays off after the return.
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUseProgram(program_);
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(lastViewProjection_));
  for (int k = 0; k < kKinds; ++k) Flush(k, instances_[k]);
  // See-through looks blend over everything solid and hide nothing behind them.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // See-through looks are not sorted by distance; they blend in list order, boxes first, then
  // spheres, then cylinders.
  for (int k = 0; k < kKinds; ++k) Flush(k, translucent_[k]);
  // The mask also governs glClear, so leaving it off would keep the next depth clear from working.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return true;
}

std::optional<glm::vec2> SceneRenderer::Project(const glm::vec3& point) const {
  if (!lastDrawn_) return std::nullopt;
  const glm::vec4 clip = lastViewProjection_ * glm::vec4(point, 1.0f);
  // w is the distance in front of the eye along the view. Zero would divide by zero, and a
  // negative value would mirror a point behind the camera onto the screen.
  if (clip.w <= 0.0f) return std::nullopt;
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  // Normalised y points up and pixel y down, hence the minus: on 800 by 600, (0.5, 0.5) lands at
  // (600, 150). A point outside the view still gets pixels, beyond the window's edges.
  return glm::vec2((ndc.x * 0.5f + 0.5f) * static_cast<float>(lastViewport_.x),
                   (0.5f - ndc.y * 0.5f) * static_cast<float>(lastViewport_.y));
}

}  // namespace engine::window
