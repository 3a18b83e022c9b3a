#pragma once

#include <array>
#include <filesystem>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ItemIcons.h"
#include "engine/window/ShapeMeshUpload.h"

namespace engine::window {

// Item icons drawn from the item's own template: its looks are built once in a world of their
// own, drawn from a fixed three-quarter view into an offscreen texture and kept, so an icon is
// always what fights. A plan shows the part it makes in pale blue on a dark blue card.
class ItemIconRenderer {
 public:
  static constexpr int kSize = 128;  // texels a side

  // Null, with the reason, when the shaders do not build.
  static std::unique_ptr<ItemIconRenderer> Create(std::string* why);
  ~ItemIconRenderer();
  ItemIconRenderer(const ItemIconRenderer&) = delete;
  ItemIconRenderer& operator=(const ItemIconRenderer&) = delete;

  // The icon's texture, drawn on first use; 0 when the template cannot be built or has no look
  // (logged once). Leaves the bound framebuffer and viewport as they were.
  unsigned Texture(const std::filesystem::path& templates, const ui::ItemIcon& icon);
  // How many icons were drawn since the start (a cache check for tests).
  int renders() const { return renders_; }

 private:
  ItemIconRenderer() = default;

  enum Kind { kBox, kSphere, kCylinder, kKinds };
  struct Shape {
    Kind kind = kBox;
    glm::mat4 model{1.0f};
    glm::vec3 colour{1.0f};
  };
  using Mesh = UploadedMesh;

  static std::vector<Shape> ShapesOf(const std::filesystem::path& templates,
                                     const std::string& name);
  unsigned Render(const std::vector<Shape>& shapes, ui::IconLook look);

  unsigned program_ = 0;
  int mvp_ = -1;
  int model_ = -1;
  int colour_ = -1;
  std::array<Mesh, kKinds> meshes_{};
  unsigned framebuffer_ = 0;
  unsigned depth_ = 0;
  std::map<std::string, unsigned> textures_;  // by look and template; 0: cannot be drawn
  int renders_ = 0;
};

}  // namespace engine::window
