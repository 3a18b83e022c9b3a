#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
struct Sphere;
struct Box;
struct Capsule;
}  // namespace engine

namespace engine::window {

// What the scene shows besides looks, as points and lines in one batch each: playing particle
// effects as bursts of points in their colour, bolt effects as lines through their points and,
// when switched on, the outlines of the colliders of objects that have no look.
class EffectRenderer {
 public:
  static std::optional<EffectRenderer> Create(std::string* why);
  EffectRenderer(EffectRenderer&& other) noexcept;
  EffectRenderer& operator=(EffectRenderer&&) = delete;
  EffectRenderer(const EffectRenderer&) = delete;
  ~EffectRenderer();

  // Draws into the bound framebuffer with the scene's view and projection.
  void Draw(const World& world, const glm::mat4& viewProjection, bool colliderOutlines);

 private:
  EffectRenderer() = default;

  struct Vertex {
    glm::vec3 position;
    glm::vec3 colour;
  };

  void AddParticles(const World& world);
  void AddBolts(const World& world);
  void AddOutlines(const World& world);
  void Line(const glm::vec3& a, const glm::vec3& b, const glm::vec3& colour);
  void Circle(const glm::vec3& centre, const glm::vec3& u, const glm::vec3& v, float radius,
              const glm::vec3& colour);
  void Outline(const Sphere& s, const glm::vec3& colour);
  void Outline(const Box& b, const glm::vec3& colour);
  void Outline(const Capsule& c, const glm::vec3& colour);
  void Upload(const std::vector<Vertex>& list, unsigned mode);

  unsigned program_ = 0;
  int viewProjection_ = -1;
  unsigned vao_ = 0;
  unsigned buffer_ = 0;
  std::vector<Vertex> points_;
  std::vector<Vertex> lines_;
};

}  // namespace engine::window
