#pragma once

#include <filesystem>
#include <string>

namespace engine {
class World;
}

namespace engine::window {

struct UIScreen;
class SceneRenderer;

// What the UI shows, for a driver outside the process that acts through the window as a
// player does: every shown label and touchable object under "UI Root" with its rectangle in
// window pixels (the same mapping the drawing and the input use), the label's drawn text (a
// password input's label holds its mask, never the value) and whether a click at the
// rectangle's centre would reach it, as one JSON text. With the renderer that drew the frame,
// "robotsOnScreen" also lists each shown robot with its side colour and where it stands and
// where its body's middle is, in the world and projected through that frame's camera into
// window pixels (null behind the camera), so the reader can look for it on a screenshot.
// It only reads the world.
std::string DescribeShownUI(const World& world, const UIScreen& screen,
                            const SceneRenderer* drawn = nullptr);

// Replaces the file whole (written beside it, then renamed), so a reader never sees half of it.
// False when it cannot be written.
bool ReplaceFile(const std::filesystem::path& file, const std::string& text);

}  // namespace engine::window
