// The build screen drawn over the garage into a hidden window (under Xvfb when there is no
// display): the preview robot where the camera sees it, the statistics as glyphs.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/present/ShapeLook.h"
#include "engine/ui/UILabel.h"
#include "engine/window/UIScreen.h"
#include "engine/window/Window.h"
#include "engine/window/WorldView.h"
#include "game/battle/PlayerManager.h"
#include "game/records/User.h"
#include "game/shell/BattleSession.h"
#include "game/shell/UIManager.h"

namespace kestrom {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class BuildScreenDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    engine::window::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    window = engine::window::Window::Open(options, &why);
    ASSERT_NE(window, nullptr) << why;
    view = engine::window::WorldView::Create(KESTROM_DATA_DIR "/ui", &why);
    ASSERT_NE(view, nullptr) << why;
    ASSERT_TRUE(session.ready(&why)) << why;
    // A signed-in player with the starter robot and bag, as the bag reply leaves them.
    User user;
    user.IsInTutorial = false;
    session.players().user = user;
    ASSERT_TRUE(session.players().Slot(PlayerManager::kPlayerSlot));
    auto* shell = session.world().FindComponent<UIManager>();
    ASSERT_NE(shell, nullptr);
    shell->EnterUIWeapon();
    session.Run(0.7);  // the preview's parts have started and the statistics are shown
  }

  std::vector<std::uint8_t> DrawFrame() {
    window->BeginFrame();
    view->Draw(session.world(), screen);
    return window->ReadPixels();
  }

  static glm::vec3 PixelAt(const std::vector<std::uint8_t>& pixels, glm::vec2 at) {
    const auto i = (static_cast<std::size_t>(at.y) * kWidth + static_cast<std::size_t>(at.x)) * 4;
    return glm::vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
  }

  std::unique_ptr<engine::window::Window> window;
  std::unique_ptr<engine::window::WorldView> view;
  engine::window::UIScreen screen = engine::window::UIScreen::ForViewport({kWidth, kHeight});
  BattleSession session{KESTROM_DATA_DIR, 1};
};

TEST_F(BuildScreenDrawing, ThePreviewRobotShowsInItsColoursWhereTheGarageCameraSeesIt) {
  const std::vector<std::uint8_t> pixels = DrawFrame();
  engine::Object* preview = session.world().Find("PlayerPreview");
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(preview->activeInHierarchy());
  engine::Object* body = preview->FindChild("Body");
  ASSERT_NE(body, nullptr);
  const auto* look = body->GetComponentInChildren<engine::ShapeLook>();
  ASSERT_NE(look, nullptr);
  const std::optional<glm::vec2> at =
      view->scene().Project(look->object().TransformPoint(look->offset));
  ASSERT_TRUE(at.has_value());
  ASSERT_TRUE(at->x >= 0 && at->x < kWidth && at->y >= 0 && at->y < kHeight);
  const glm::vec3 drawn = PixelAt(pixels, *at);
  const float alike = glm::dot(glm::normalize(drawn), glm::normalize(look->DrawColour()));
  EXPECT_GT(alike, 0.97f) << "pixel " << drawn.x << " " << drawn.y << " " << drawn.z;
  // And it is the robot there, not a backdrop of a like colour.
  preview->SetActive(false);
  const glm::vec3 behind = PixelAt(DrawFrame(), *at);
  EXPECT_GT(glm::distance(drawn, behind), 0.05f);
}

TEST_F(BuildScreenDrawing, TheStatisticsLabelIsDrawnAsGlyphs) {
  const std::vector<std::uint8_t> pixels = DrawFrame();
  engine::Object* statistics = session.world().FindPath("UI Root/UI_weapon/Statistics");
  ASSERT_NE(statistics, nullptr);
  const auto* label = statistics->GetComponent<engine::ui::UILabel>();
  ASSERT_NE(label, nullptr);
  ASSERT_FALSE(label->text().empty());
  const engine::window::PixelRect rect = screen.RectOf(*label);
  int bright = 0;
  for (int y = std::max(0, static_cast<int>(rect.min.y));
       y < std::min(kHeight, static_cast<int>(rect.max.y)); ++y) {
    for (int x = std::max(0, static_cast<int>(rect.min.x));
         x < std::min(kWidth, static_cast<int>(rect.max.x)); ++x) {
      const glm::vec3 c = PixelAt(pixels, {static_cast<float>(x), static_cast<float>(y)});
      bright += c.x + c.y + c.z > 3 * 0.43f;
    }
  }
  EXPECT_GT(bright, 30);
}

}  // namespace
}  // namespace kestrom
