// The build screen drawn over the garage into a hidden window (under Xvfb when there is no
// display): the preview robot where the camera sees it, the statistics as glyphs.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/present/ShapeLook.h"
#include "engine/ui/UILabel.h"
#include "game/battle/PlayerManager.h"
#include "game/records/User.h"
#include "game/shell/UIManager.h"
#include "tests/window/ScreenShots.h"

namespace kestrom {
namespace {

class BuildScreenDrawing : public testing::ScreenShots {
 protected:
  void SetUp() override {
    ScreenShots::SetUp();
    if (HasFatalFailure()) return;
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

  std::vector<std::uint8_t> DrawFrame() { return Draw(); }

  static glm::vec3 PixelAt(const std::vector<std::uint8_t>& pixels, glm::vec2 at) {
    const auto i = (static_cast<std::size_t>(at.y) * kWidth + static_cast<std::size_t>(at.x)) * 4;
    return glm::vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
  }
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
  EXPECT_GT(Bright(pixels, screen.RectOf(*label)), 30);
}

}  // namespace
}  // namespace kestrom
