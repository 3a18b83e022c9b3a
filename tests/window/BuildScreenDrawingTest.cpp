// The build screen drawn over the garage into a hidden window (under Xvfb when there is no
// display): the preview robot where the camera sees it, the statistics as glyphs.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/present/ShapeLook.h"
#include "engine/ui/UILabel.h"
#include "engine/window/UIStateFile.h"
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
    // The login has closed its form, as it does before the menu can open the build screen.
    UIRoot()->FindChild("UI_login")->SetActive(false);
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

// Where the window's read-out says the preview stands, a driver outside finds it drawn in its
// colours; hidden, it leaves the read-out and that spot shows something else.
TEST_F(BuildScreenDrawing, TheReadOutFindsThePreviewRobotWhereItIsDrawn) {
  const std::vector<std::uint8_t> pixels = DrawFrame();
  const auto listed = [&] {
    const nlohmann::json state = nlohmann::json::parse(
        engine::window::DescribeShownUI(session.world(), screen, &view->scene()));
    for (const nlohmann::json& robot : state["robotsOnScreen"]) {
      if (robot["path"] == "PlayerPreview") return robot;
    }
    return nlohmann::json();
  };
  const nlohmann::json preview = listed();
  ASSERT_TRUE(preview.is_object()) << "the preview is not in the read-out";
  const nlohmann::json& at = preview["centre"]["window"];
  ASSERT_TRUE(at.is_array()) << "the preview is behind the camera";
  const glm::vec2 centre(at[0].get<float>(), at[1].get<float>());
  ASSERT_TRUE(centre.x >= 0 && centre.x < kWidth && centre.y >= 0 && centre.y < kHeight);
  const glm::vec3 own(preview["colour"][0].get<float>(), preview["colour"][1].get<float>(),
                      preview["colour"][2].get<float>());
  // Its tinted parts around its middle, against the same spot without it.
  const auto shades = [&](const std::vector<std::uint8_t>& frame) {
    int n = 0;
    for (int dy = -6; dy <= 6; ++dy) {
      for (int dx = -6; dx <= 6; ++dx) {
        const glm::vec2 p = centre + glm::vec2(dx, dy);
        if (p.x < 0 || p.x >= kWidth || p.y < 0 || p.y >= kHeight) continue;
        const glm::vec3 c = PixelAt(frame, p);
        n += glm::length(c) > 0.1f && glm::dot(glm::normalize(c), glm::normalize(own)) > 0.995f;
      }
    }
    return n;
  };
  const int shown = shades(pixels);
  EXPECT_GT(shown, 40) << "at " << centre.x << ", " << centre.y;
  session.world().Find("PlayerPreview")->SetActive(false);
  const std::vector<std::uint8_t> without = DrawFrame();
  EXPECT_TRUE(listed().is_null()) << "a hidden preview is still listed";
  EXPECT_LT(shades(without), shown / 4) << "the spot shows the same without the preview";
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
