/*
 * Draws particle bursts, bolts and optional collider outlines with one shader program and one
 * vertex buffer. Each Draw empties two CPU-side lists, walks the world's objects to refill them
 * with world-space vertices, then uploads and draws the points, followed by the lines. Objects
 * inactive in the hierarchy add nothing. The renderer owns its GL objects from Create until its
 * destructor, so creating, drawing and destroying it all need the GL context current.
 */
#include "engine/window/EffectRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <utility>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/present/BoltEffect.h"
#include "engine/present/ParticleEffect.h"
#include "engine/present/ShapeLook.h"
#include "engine/window/GlProgram.h"

namespace engine::window {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 colour;
uniform mat4 viewProjection;
out vec3 pointColour;
void main() {
  pointColour = colour;
  gl_Position = viewProjection * vec4(position, 1.0);
  gl_PointSize = 5.0;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 pointColour;
out vec4 fragColour;
void main() {
  fragColour = vec4(pointColour, 1.0);
}
)";

constexpr glm::vec3 kBoltColour{0.65f, 0.85f, 1.0f};
constexpr glm::vec3 kSolidOutline{0.2f, 1.0f, 0.3f};
constexpr glm::vec3 kTriggerOutline{1.0f, 0.9f, 0.2f};
constexpr int kCircleSegments = 16;
constexpr int kMostParticles = 512;

// Evenly spread directions on the unit sphere (a golden-angle spiral): a burst looks the same
// every time and draws no random numbers from the game.
glm::vec3 SpreadDirection(int i, int count) {
  const float golden = 2.39996323f;
  // The half step keeps points off the poles and spaces the heights evenly: a count of 4 gives y =
  // 0.75, 0.25, -0.25, -0.75.
  const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
  const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
  const float angle = golden * static_cast<float>(i);
  return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

std::optional<EffectRenderer> EffectRenderer::Create(std::string* why) {
  EffectRenderer r;
  r.program_ = BuildProgram(kVertexShader, kFragmentShader, why);
  if (!r.program_) return std::nullopt;
  r.viewProjection_ = glGetUniformLocation(r.program_, "viewProjection");
  glGenVertexArrays(1, &r.vao_);
  glBindVertexArray(r.vao_);
  glGenBuffers(1, &r.buffer_);
  // The buffer must be bound before the attribute pointers are set, since each pointer records the
  // buffer bound at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, r.buffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, colour)));
  glBindVertexArray(0);
  return r;
}

// The source's names become 0, so its destructor deletes nothing; Create relies on this when it
// moves the renderer into the optional.
EffectRenderer::EffectRenderer(EffectRenderer&& other) noexcept
    : program_(std::exchange(other.program_, 0)),
      viewProjection_(other.viewProjection_),
      vao_(std::exchange(other.vao_, 0)),
      buffer_(std::exchange(other.buffer_, 0)),
      points_(std::move(other.points_)),
      lines_(std::move(other.lines_)) {}

EffectRenderer::~EffectRenderer() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

// Adds vertices in pairs, as GL_LINES reads them; a single stray vertex would shift every later
// segment.
void EffectRenderer::Line(const glm::vec3& a, const glm::vec3& b, const glm::vec3& colour) {
  lines_.push_back({a, colour});
  lines_.push_back({b, colour});
}

// `u` and `v` must be perpendicular unit vectors, or the result is an ellipse instead of a circle
// of `radius`.
void EffectRenderer::Circle(const glm::vec3& centre, const glm::vec3& u, const glm::vec3& v,
                            float radius, const glm::vec3& colour) {
  const float step = 6.28318531f / kCircleSegments;
  for (int i = 0; i < kCircleSegments; ++i) {
    const float a = step * static_cast<float>(i);
    const float b = step * static_cast<float>(i + 1);
    Line(centre + radius * (std::cos(a) * u + std::sin(a) * v),
         centre + radius * (std::cos(b) * u + std::sin(b) * v), colour);
  }
}

void EffectRenderer::Outline(const Sphere& s, const glm::vec3& colour) {
  const glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  Circle(s.center, x, y, s.radius, colour);
  Circle(s.center, y, z, s.radius, colour);
  Circle(s.center, z, x, s.radius, colour);
}

void EffectRenderer::Outline(const Box& b, const glm::vec3& colour) {
  glm::vec3 corners[8];
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of the index choose the side along the box's first, second and third axis:
    // corner 5 is (+, -, +).
    const glm::vec3 sign{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
    corners[i] = b.center + b.axes * (sign * b.halfExtents);
  }
  for (int i = 0; i < 8; ++i) {
    for (const int bit : {1, 2, 4}) {
      // Corners joined by an edge differ in one bit; drawing only from the corner where that bit
      // is clear gives each of the 12 edges once.
      if (!(i & bit)) Line(corners[i], corners[i | bit], colour);
    }
  }
}

void EffectRenderer::Outline(const Capsule& c, const glm::vec3& colour) {
  glm::vec3 axis = c.b - c.a;
  // Coinciding ends have no direction, and normalizing a zero vector would give NaN; with the up
  // axis instead, the capsule is drawn as a sphere.
  axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(0, 1, 0);
  // A helper nearly parallel to the axis would shrink the cross product towards zero, so a nearly
  // vertical axis takes x instead.
  const glm::vec3 helper = std::fabs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
  const glm::vec3 v = glm::cross(axis, u);
  for (const glm::vec3& end : {c.a, c.b}) {
    Circle(end, u, v, c.radius, colour);
    // These two circles run through the axis, so their outer halves trace the rounded cap and
    // their inner halves lie within the capsule.
    Circle(end, u, axis, c.radius, colour);
    Circle(end, v, axis, c.radius, colour);
  }
  for (const glm::vec3& side : {u, -u, v, -v})
    Line(c.a + side * c.radius, c.b + side * c.radius, colour);
}

void EffectRenderer::AddParticles(const World& world) {
  for (const Object* o : world.objects()) {
    if (!o->activeInHierarchy()) continue;
    for (const auto& component : o->components()) {
      const auto* effect = dynamic_cast<const ParticleEffect*>(component.get());
      if (!effect || !effect->isPlaying()) continue;
      // A duration of zero or less counts as 1, which keeps the division below defined.
      const double length = effect->duration > 0.0f ? effect->duration : 1.0;
      double progress = effect->age() / length;
      // A looping effect keeps only the fraction, so an age of 2.5 over a length of 1 gives 0.5;
      // one that does not loop is held at full reach by the clamp below.
      if (effect->loop) progress -= std::floor(progress);
      // A burst opens at half its reach, so a short flash reads from its first frame on.
      const float spread =
          effect->radius * static_cast<float>(std::clamp(progress, 0.0, 1.0) * 0.5 + 0.5);
      const int count = std::clamp(effect->count, 1, kMostParticles);
      const glm::vec3 centre = o->position();
      // A NaN or infinite place would put broken vertices in the batch, so the effect is left out.
      if (!Finite(centre) || !std::isfinite(spread)) continue;
      for (int i = 0; i < count; ++i)
        points_.push_back({centre + SpreadDirection(i, count) * spread, effect->colour});
    }
  }
}

void EffectRenderer::AddBolts(const World& world) {
  for (const Object* o : world.objects()) {
    if (!o->activeInHierarchy()) continue;
    for (const auto& component : o->components()) {
      const auto* bolt = dynamic_cast<const BoltEffect*>(component.get());
      if (!bolt || !bolt->connected()) continue;
      const auto& points = bolt->points();
      // Starts at 1 to join each point to the one before; a list of fewer than two points draws
      // nothing.
      for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], kBoltColour);
    }
  }
}

void EffectRenderer::AddOutlines(const World& world) {
  for (const Object* o : world.objects()) {
    if (!o->activeInHierarchy() || o->GetComponent<ShapeLook>()) continue;
    for (const auto& component : o->components()) {
      const auto* collider = dynamic_cast<const Collider*>(component.get());
      if (!collider || !collider->enabled) continue;
      const Shape shape = collider->WorldShape();
      if (!IsFinite(shape)) continue;
      const glm::vec3 colour = collider->isTrigger ? kTriggerOutline : kSolidOutline;
      // The visit picks the Outline overload for the shape held, so a new kind of shape needs its
      // own overload before this compiles.
      std::visit([&](const auto& s) { Outline(s, colour); }, shape);
    }
  }
}

void EffectRenderer::Upload(const std::vector<Vertex>& list, unsigned mode) {
  if (list.empty()) return;
  // Each upload replaces the buffer's whole contents. Points and lines can share it because the
  // points' draw call is issued before the lines are uploaded.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size() * sizeof(Vertex)), list.data(),
               GL_STREAM_DRAW);
  glDrawArrays(mode, 0, static_cast<GLsizei>(list.size()));
}

void EffectRenderer::Draw(const World& world, const glm::mat4& viewProjection,
                          bool colliderOutlines) {
  points_.clear();
  lines_.clear();
  AddParticles(world);
  AddBolts(world);
  if (colliderOutlines) AddOutlines(world);
  // With nothing to show, Draw returns before it touches any GL state.
  if (points_.empty() && lines_.empty()) return;
  glEnable(GL_DEPTH_TEST);
  // Without this GL ignores the shader's gl_PointSize. It stays enabled after Draw returns, as do
  // the depth test and the program.
  glEnable(GL_PROGRAM_POINT_SIZE);
  glUseProgram(program_);
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  Upload(points_, GL_POINTS);
  Upload(lines_, GL_LINES);
  glBindVertexArray(0);
}

}  // namespace engine::window
