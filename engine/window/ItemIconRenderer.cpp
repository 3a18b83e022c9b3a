/*
 * Draws a template's shapes into a small square texture and caches it by look and name. On a cache
 * miss, Texture has ShapesOf build the template and flatten it into kinds, matrices and colours,
 * then Render fits a view around them and draws. The program, unit meshes, framebuffer and depth
 * buffer are made in Create and shared by the renders. Creation, drawing and destruction all need
 * the GL context current.
 */
#include "engine/window/ItemIconRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

#include "engine/assets/Resources.h"
#include "engine/core/EulerAngles.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/present/ShapeLook.h"
#include "engine/window/GlProgram.h"
#include "engine/window/ShapeMeshes.h"

namespace engine::window {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 mvp;
uniform mat4 model;
out vec3 worldNormal;
void main() {
  worldNormal = mat3(transpose(inverse(model))) * normal;
  gl_Position = mvp * vec4(position, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 worldNormal;
uniform vec3 colour;
out vec4 fragColour;
void main() {
  vec3 toLight = normalize(vec3(0.5, 1.0, -0.6));
  float diffuse = max(dot(normalize(worldNormal), toLight), 0.0);
  fragColour = vec4(colour * (0.5 + 0.5 * diffuse), 1.0);
}
)";

// Seen from above, from the right and a little from the front, so a barrel along z shows its
// length and a body its top.
const glm::vec3 kViewFrom = glm::normalize(glm::vec3(1.0f, 0.8f, -0.55f));
constexpr glm::vec4 kPlanCard{0.07f, 0.16f, 0.34f, 1.0f};
constexpr glm::vec3 kPlanInk{0.72f, 0.86f, 1.0f};

// The rightmost factor acts first: a vertex is scaled, turned, moved by the offset and then
// carried to the root. The offset is therefore in the object's space and is not stretched by
// `scale`.
glm::mat4 LookMatrix(const ShapeLook& look, const glm::mat4& objectToRoot, const glm::vec3& scale) {
  glm::mat4 m = glm::translate(objectToRoot, look.offset);
  m = m * glm::mat4_cast(EulerDegreesToQuat(look.rotation));
  return glm::scale(m, scale);
}

}  // namespace

std::unique_ptr<ItemIconRenderer> ItemIconRenderer::Create(std::string* why) {
  std::unique_ptr<ItemIconRenderer> r(new ItemIconRenderer());
  r->program_ = BuildProgram(kVertexShader, kFragmentShader, why);
  // The half-made renderer is destroyed here; its GL names are still 0, so the destructor deletes
  // nothing.
  if (!r->program_) return nullptr;
  r->mvp_ = glGetUniformLocation(r->program_, "mvp");
  r->model_ = glGetUniformLocation(r->program_, "model");
  r->colour_ = glGetUniformLocation(r->program_, "colour");
  // The order must match `Kind`, because a shape's kind is used as the index into `meshes_`.
  const MeshData data[kKinds] = {UnitBox(), UnitSphere(), UnitCylinder()};
  for (int k = 0; k < kKinds; ++k) r->meshes_[k] = UploadShapeMesh(data[k]);
  glBindVertexArray(0);
  glGenFramebuffers(1, &r->framebuffer_);
  // One depth buffer serves every icon, since they share one size and Render clears it before
  // drawing.
  glGenRenderbuffers(1, &r->depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, r->depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSize, kSize);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  return r;
}

ItemIconRenderer::~ItemIconRenderer() {
  for (auto& [key, texture] : textures_) {
    if (texture) glDeleteTextures(1, &texture);
  }
  for (Mesh& mesh : meshes_) DeleteShapeMesh(mesh);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (program_) glDeleteProgram(program_);
}

std::vector<ItemIconRenderer::Shape> ItemIconRenderer::ShapesOf(
    const std::filesystem::path& templates, const std::string& name) {
  // A world of its own: the icon's objects never start, update or show in the game's world.
  World scratch;
  Resources resources(scratch, templates);
  std::vector<Shape> shapes;
  Object* root = resources.Instantiate(name);
  if (!root) return shapes;
  // Matrices are taken relative to the root, so the root's own place, turn and scale cancel out
  // and do not affect the icon.
  const glm::mat4 toRoot = glm::inverse(root->localToWorld());
  // A lambda cannot call itself by name, so it is handed itself as `self`. Looks count whether or
  // not their object is active.
  const auto visit = [&](const auto& self, const Object& o) -> void {
    std::optional<glm::mat4> objectToRoot;
    for (const auto& component : o.components()) {
      const auto* look = dynamic_cast<const ShapeLook*>(component.get());
      if (!look) continue;
      // Computed at the object's first look and reused for its others; an object without looks
      // costs no matrix work.
      if (!objectToRoot) objectToRoot = toRoot * o.localToWorld();
      const glm::vec3 colour = look->DrawColour();
      const glm::vec3& s = look->size;
      switch (look->kind()) {
        case LookShape::Box:
          shapes.push_back({kBox, LookMatrix(*look, *objectToRoot, s), colour});
          break;
        case LookShape::Sphere:
          shapes.push_back({kSphere, LookMatrix(*look, *objectToRoot, glm::vec3(s.x)), colour});
          break;
        case LookShape::Cylinder:
          shapes.push_back({kCylinder, LookMatrix(*look, *objectToRoot, {s.x, s.y, s.x}), colour});
          break;
        case LookShape::Capsule: {
          // With size x 0.5 and y 2, the body is 1.5 long and the balls sit at -0.75 and 0.75;
          // their radius of 0.25 brings the whole to 2. When y is less than x, the body is 0 and
          // both balls share the centre.
          const float body = glm::max(s.y - s.x, 0.0f);
          // Kept at scale 1 so that the caps move by real lengths; each part applies its own scale
          // afterwards.
          const glm::mat4 centre = LookMatrix(*look, *objectToRoot, glm::vec3(1.0f));
          shapes.push_back({kCylinder, glm::scale(centre, {s.x, body, s.x}), colour});
          for (const float end : {-0.5f, 0.5f}) {
            const glm::mat4 cap = glm::translate(centre, {0, end * body, 0});
            shapes.push_back({kSphere, glm::scale(cap, glm::vec3(s.x)), colour});
          }
          break;
        }
      }
    }
    for (const Object* child : o.children()) self(self, *child);
  };
  visit(visit, *root);
  return shapes;
}

unsigned ItemIconRenderer::Texture(const std::filesystem::path& templates,
                                   const ui::ItemIcon& icon) {
  // The prefix keeps a plan and an item of the same template in separate entries.
  std::string key = icon.look == ui::IconLook::Plan ? "plan/" : "item/";
  key += icon.templateName;
  if (const auto known = textures_.find(key); known != textures_.end()) return known->second;
  // The entry is made with 0 before the work that may fail, so a template that fails is neither
  // built nor logged again. The reference stays good because map entries do not move.
  unsigned& texture = textures_[key];
  const std::vector<Shape> shapes = ShapesOf(templates, icon.templateName);
  if (shapes.empty()) {
    LogWarning("icon of \"{}\": the template cannot be built or has no look; drawn as a rectangle",
               icon.templateName);
    return texture;
  }
  texture = Render(shapes, icon.look);
  return texture;
}

// Expects at least one shape, which Texture ensures; with none, the bounds below would keep their
// inverted start values.
unsigned ItemIconRenderer::Render(const std::vector<Shape>& shapes, ui::IconLook look) {
  // Fit the view to the corners of every shape's unit cube, seen from the icon's direction.
  const glm::mat4 view = glm::lookAtLH(kViewFrom, glm::vec3(0.0f), glm::vec3(0, 1, 0));
  glm::vec3 low(std::numeric_limits<float>::max());
  glm::vec3 high(std::numeric_limits<float>::lowest());
  for (const Shape& shape : shapes) {
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of `corner` pick the signs of x, y and z: corner 5, binary 101, gives (0.5,
      // -0.5, 0.5).
      const glm::vec4 p(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                        corner & 4 ? 0.5f : -0.5f, 1.0f);
      const glm::vec3 seen = glm::vec3(view * shape.model * p);
      low = glm::min(low, seen);
      high = glm::max(high, seen);
    }
  }
  const glm::vec2 centre = (glm::vec2(low) + glm::vec2(high)) * 0.5f;
  // The longer side sets a square view with 12 percent to spare. An extent of 2 by 1 gives a half
  // of 1.12, so the shape fills about 114 of 128 texels. The 0.01 floor keeps a vanishing extent
  // from making the projection divide by zero.
  const float half = std::max({high.x - low.x, high.y - low.y, 0.01f}) * 0.5f * 1.12f;
  // An orthographic near plane may be negative, so parts behind the eye point, which is just one
  // unit from the root, are still drawn.
  const glm::mat4 projection = glm::orthoLH_NO(centre.x - half, centre.x + half, centre.y - half,
                                               centre.y + half, low.z - 1.0f, high.z + 1.0f);
  const glm::mat4 viewProjection = projection * view;

  // Framebuffer, viewport, depth test and blending are put back at the end. The program, clear
  // colour, culling state and 2D texture binding are not, so a caller sets those for itself.
  GLint oldFramebuffer = 0;
  GLint oldViewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFramebuffer);
  glGetIntegerv(GL_VIEWPORT, oldViewport);
  const GLboolean depthWas = glIsEnabled(GL_DEPTH_TEST);
  const GLboolean blendWas = glIsEnabled(GL_BLEND);

  unsigned texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    glViewport(0, 0, kSize, kSize);
    // An item clears to zero alpha, so whatever lies behind the icon shows around the shape; a
    // plan gets an opaque card.
    const glm::vec4 back = look == ui::IconLook::Plan ? kPlanCard : glm::vec4(0.0f);
    glClearColor(back.x, back.y, back.z, back.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(program_);
    for (const Shape& shape : shapes) {
      const glm::mat4 mvp = viewProjection * shape.model;
      glUniformMatrix4fv(mvp_, 1, GL_FALSE, glm::value_ptr(mvp));
      glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(shape.model));
      const glm::vec3 colour = look == ui::IconLook::Plan ? kPlanInk : shape.colour;
      glUniform3f(colour_, colour.x, colour.y, colour.z);
      const Mesh& mesh = meshes_[shape.kind];
      glBindVertexArray(mesh.vao);
      glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    ++renders_;
  }
  // Detached while the framebuffer is still bound, since deleting a texture does not detach it
  // from an unbound framebuffer.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFramebuffer));
  glViewport(oldViewport[0], oldViewport[1], oldViewport[2], oldViewport[3]);
  if (depthWas)
    glEnable(GL_DEPTH_TEST);
  else
    glDisable(GL_DEPTH_TEST);
  if (blendWas)
    glEnable(GL_BLEND);
  else
    glDisable(GL_BLEND);
  if (!complete) {
    LogWarning("icon framebuffer incomplete; icons are drawn as rectangles");
    glDeleteTextures(1, &texture);
    return 0;
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  // The smaller levels are computed from level 0, so this has to follow the drawing.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return texture;
}

}  // namespace engine::window
