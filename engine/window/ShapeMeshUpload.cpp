/*
 * Copies a mesh into GL buffers described by one vertex array, and frees them again.
 * UploadShapeMesh returns with that array still bound, so a caller can add attributes to it.
 */
#include "engine/window/ShapeMeshUpload.h"

#include <epoxy/gl.h>

#include <cstdint>

namespace engine::window {

UploadedMesh UploadShapeMesh(const MeshData& data) {
  UploadedMesh mesh;
  glGenVertexArrays(1, &mesh.vao);
  glBindVertexArray(mesh.vao);
  glGenBuffers(1, &mesh.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)),
               data.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // Each vertex is six floats, position then normal, so the normal starts at byte 12.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glGenBuffers(1, &mesh.indexBuffer);
  // This binding is stored in the bound vertex array, which is why the array is bound first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  mesh.indexCount = static_cast<int>(data.indices.size());
  return mesh;
}

void DeleteShapeMesh(UploadedMesh& mesh) {
  if (!mesh.vao) return;
  glDeleteVertexArrays(1, &mesh.vao);
  glDeleteBuffers(1, &mesh.vertexBuffer);
  glDeleteBuffers(1, &mesh.indexBuffer);
  // Zeroing the names makes a second call return at the check above.
  mesh = UploadedMesh{};
}

}  // namespace engine::window
