/*
 * Builds unit primitives on the CPU as interleaved corners and triangle indices. Each builder
 * appends corners through Vertex and then joins them by index, asking Count for the starting index
 * where a part follows others. Corners are repeated wherever normals differ or a ring closes, so
 * no index has to wrap round.
 */
#include "engine/window/ShapeMeshes.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>
#include <utility>

namespace engine::window {

namespace {

void Vertex(MeshData& m, const glm::vec3& p, const glm::vec3& n) {
  m.vertices.insert(m.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

// Six floats make one corner, so 48 floats count as 8. Read it before appending a part to get that
// part's first index.
std::uint32_t Count(const MeshData& m) {
  return static_cast<std::uint32_t>(m.vertices.size() / 6);
}

}  // namespace

MeshData UnitBox() {
  MeshData m;
  const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    // Two axes across the face.
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    // As v is n x u, u x v gives n back, and the corner walk below runs counter-clockwise seen
    // from outside.
    const glm::vec3 v = glm::cross(n, u);
    const std::uint32_t base = Count(m);
    for (const auto& [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
      Vertex(m, 0.5f * (n + static_cast<float>(a) * u + static_cast<float>(b) * v), n);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return m;
}

// Rings run from the top pole (i = 0) down to the bottom one. The defaults give 15 rings of 21
// corners, 315 in all. Both counts must be above zero, since they are divisors.
MeshData UnitSphere(int slices, int stacks) {
  MeshData m;
  for (int i = 0; i <= stacks; ++i) {
    const float phi = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(stacks);
    for (int j = 0; j <= slices; ++j) {
      const float theta = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(slices);
      const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi),
                        std::sin(phi) * std::sin(theta));
      Vertex(m, 0.5f * n, n);
    }
  }
  const auto at = [slices](int i, int j) {
    return static_cast<std::uint32_t>(i * (slices + 1) + j);
  };
  for (int i = 0; i < stacks; ++i) {
    for (int j = 0; j < slices; ++j) {
      m.indices.insert(m.indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j),
                                         at(i + 1, j + 1), at(i, j + 1)});
    }
  }
  return m;
}

MeshData UnitCylinder(int slices) {
  MeshData m;
  for (int j = 0; j <= slices; ++j) {
    const float theta = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(slices);
    const glm::vec3 n(std::cos(theta), 0, std::sin(theta));
    Vertex(m, 0.5f * n + glm::vec3(0, -0.5f, 0), n);
    Vertex(m, 0.5f * n + glm::vec3(0, 0.5f, 0), n);
  }
  for (int j = 0; j < slices; ++j) {
    // Column j keeps its bottom corner at 2j and its top at 2j + 1, so slice 3 uses 6, 7, 9 and 6,
    // 9, 8.
    const auto b = static_cast<std::uint32_t>(2 * j);
    m.indices.insert(m.indices.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
  }
  // The caps repeat the rim because the side's corners carry sideways normals.
  for (const float y : {-0.5f, 0.5f}) {
    const glm::vec3 n(0, y * 2.0f, 0);
    const std::uint32_t centre = Count(m);
    Vertex(m, {0, y, 0}, n);
    for (int j = 0; j <= slices; ++j) {
      const float theta = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(slices);
      Vertex(m, {0.5f * std::cos(theta), y, 0.5f * std::sin(theta)}, n);
    }
    for (int j = 0; j < slices; ++j) {
      const auto k = static_cast<std::uint32_t>(j);
      m.indices.insert(m.indices.end(), {centre, centre + 1 + k, centre + 2 + k});
    }
  }
  return m;
}

}  // namespace engine::window
