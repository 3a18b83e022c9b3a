#pragma once

#include "engine/window/ShapeMeshes.h"

namespace engine::window {

// A unit shape's mesh on the GPU: its vertex array and the buffers it reads.
struct UploadedMesh {
  unsigned vao = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  int indexCount = 0;
};

// Uploads `data` with the position in attribute 0 and the normal in attribute 1, the layout
// every shape shader here reads. The vertex array is left bound, so a caller can add attributes
// of its own (per-instance data) before unbinding it.
UploadedMesh UploadShapeMesh(const MeshData& data);

// Deletes what UploadShapeMesh made; a mesh never uploaded is left alone.
void DeleteShapeMesh(UploadedMesh& mesh);

}  // namespace engine::window
