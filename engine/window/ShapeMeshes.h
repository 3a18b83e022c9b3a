#pragma once

#include <cstdint>
#include <vector>

namespace engine::window {

// A unit primitive: interleaved position and normal, and triangle indices.
struct MeshData {
  std::vector<float> vertices;  // x y z nx ny nz
  std::vector<std::uint32_t> indices;
};

// A cube of side 1 around the origin.
MeshData UnitBox();
// A sphere of diameter 1 around the origin.
MeshData UnitSphere(int slices = 20, int stacks = 14);
// A cylinder of diameter 1 and length 1 along y, around the origin, with caps.
MeshData UnitCylinder(int slices = 20);

}  // namespace engine::window
