// The UI's state as a driver outside the process reads it: rectangles in the same window pixels
// the drawing and the input use, whether a click there would land, and never a password.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/present/Camera.h"
#include "engine/present/ShapeLook.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIModal.h"
#include "engine/window/UIInputFeed.h"
#include "engine/window/UIStateFile.h"
#include "tests/window/DrawnUi.h"

namespace engine::window::testing {
namespace {

// Builds small UI trees and scenes in a world, asks DescribeShownUI for its JSON, and compares
// that with what the input, the labels and the projection say about the same world. Entry parses a
// new description on each call, so a test changes an object and calls it again to see the effect.
// Robot places also depend on the last drawn frame, so Draw has to come before they are read.
class ShownUIState : public DrawnUi {
 protected:
  Object& MakeButton(std::string name, glm::vec2 position, Object* parent = nullptr) {
    Object& o = Make(std::move(name), position, parent);
    o.AddComponent<ui::UISprite>()->SetSize({200, 80});
    o.AddComponent<ui::UICollider>()->SetSize({200, 80, 0});
    o.AddComponent<ui::UIButton>();
    return o;
  }
  nlohmann::json Entry(const std::string& path) {
    const nlohmann::json state = nlohmann::json::parse(DescribeShownUI(world, screen));
    for (const nlohmann::json& entry : state["widgets"]) {
      if (entry["path"] == path) return entry;
    }
    // A path that is not listed gives JSON null, so a later ["top"] yields null and the comparison
    // fails instead of throwing.
    return nullptr;
  }
  // The rectangle is two opposite corners, x before y: [10, 20, 210, 100] gives (110, 60).
  static glm::vec2 Centre(const nlohmann::json& rect) {
    return {(rect[0].get<float>() + rect[2].get<float>()) * 0.5f,
            (rect[1].get<float>() + rect[3].get<float>()) * 0.5f};
  }
};

TEST_F(ShownUIState, ATouchRectangleCentreIsWhereTheInputFindsTheObjectAndCoveredOnesSaySo) {
  Object& start = MakeButton("Start", {300, 100});
  const nlohmann::json entry = Entry("Start");
  ASSERT_TRUE(entry.is_object());
  const glm::vec2 centre = Centre(entry["touch"]);
  EXPECT_EQ(UIInputFeed::HitTest(world, screen, centre), &start);
  EXPECT_EQ(entry["top"], true);

  // Close sits 500 units to the left of Start and is only 200 wide, so the two never overlap:
  // Start loses "top" to the modal, not to the other button.
  Object& popup = Make("Popup", {0, 0});
  popup.AddComponent<ui::UIModal>();
  MakeButton("Close", {-200, -100}, &popup);
  EXPECT_EQ(Entry("Start")["top"], false) << "a modal covers it";
  EXPECT_EQ(Entry("Popup/Close")["top"], true);
  // A disabled collider keeps the entry and turns "on" false, while an inactive object, further
  // down, drops out of the list.
  start.GetComponent<ui::UICollider>()->SetEnabled(false);
  EXPECT_EQ(Entry("Start")["on"], false);

  popup.SetActive(false);
  start.SetActive(false);
  EXPECT_TRUE(Entry("Start").is_null()) << "what is hidden is not listed";
}

TEST_F(ShownUIState, AMaskedFieldListsItsMaskAndATypewriterItsShownPart) {
  Object& field = Make("Password", {0, 0});
  auto& input = *field.AddComponent<ui::UIInput>();
  field.AddComponent<ui::UILabel>()->SetSize({400, 80});
  // Binds the input's "label" field as if read from data: the resolver answers whatever name it is
  // given with this same object, whose label then shows the mask. An empty string means success.
  const std::string error = input.info().Field("label")->read(
      input, "Field", [&](const std::string&) { return field.handle(); });
  ASSERT_TRUE(error.empty()) << error;
  input.SetKind(ui::InputKind::Password);
  input.SetValue("secret");
  const std::string state = DescribeShownUI(world, screen);
  // The whole text is searched, not just this entry, so the value cannot slip out under another
  // key or widget.
  EXPECT_EQ(state.find("secret"), std::string::npos);
  EXPECT_EQ(Entry("Password")["text"], "******");

  ui::UILabel& label = MakeLabel("Comment", {0, 200}, "Welcome");
  label.SetVisibleLimit(3);
  EXPECT_EQ(Entry("Comment")["text"], "Wel") << "what is drawn, not what is still to come";
}

// A robot is listed where the drawn frame's camera put it, both where it stands and the middle of
// its tinted looks; a frame drawn without a camera lists none rather than the last frame's places.
TEST_F(ShownUIState, ARobotIsListedWhereTheDrawnFramesCameraPutsIt) {
  Object& camera = world.CreateObject("Camera");
  camera.AddComponent<Camera>();
  Object& robot = world.CreateObject("Robot");
  robot.SetLocalPosition({1.0f, 0.0f, 6.0f});
  robot.AddComponent<LookTint>()->colour = {0.2f, 0.4f, 0.9f};
  Object& body = world.CreateObject("Body", &robot);
  body.SetLocalPosition({0.0f, 1.0f, 0.0f});
  auto* look = body.AddComponent<ShapeLook>();
  look->tinted = true;
  look->offset = {0.0f, 0.5f, 0.0f};
  world.Frame(0.02);
  Draw();

  const auto listed = [&] {
    return nlohmann::json::parse(DescribeShownUI(world, screen, &view->scene()))["robotsOnScreen"];
  };
  const nlohmann::json robots = listed();
  ASSERT_EQ(robots.size(), 1u);
  const nlohmann::json& shown = robots[0];
  EXPECT_EQ(shown["path"], "Robot");
  EXPECT_FLOAT_EQ(shown["colour"][2].get<float>(), 0.9f);
  // Robot height 0, plus the body's 1.0, plus the look's offset 0.5.
  EXPECT_FLOAT_EQ(shown["centre"]["world"][1].get<float>(), 1.5f);
  for (const char* point : {"position", "centre"}) {
    SCOPED_TRACE(point);
    const nlohmann::json& place = shown[point]["world"];
    // The listed world point is projected again through the same scene, so the world and window
    // values must agree with each other.
    const std::optional<glm::vec2> expected = view->scene().Project(
        {place[0].get<float>(), place[1].get<float>(), place[2].get<float>()});
    ASSERT_TRUE(expected.has_value());
    const nlohmann::json& at = shown[point]["window"];
    ASSERT_TRUE(at.is_array());
    EXPECT_FLOAT_EQ(at[0].get<float>(), expected->x);
    EXPECT_FLOAT_EQ(at[1].get<float>(), expected->y);
    // Right of the middle, as the robot stands right of the camera's axis.
    EXPECT_GT(expected->x, kWidth / 2.0f);
  }
  // Window y grows downwards, so the higher point has the smaller y.
  EXPECT_LT(shown["centre"]["window"][1].get<float>(), shown["position"]["window"][1].get<float>())
      << "the body's middle is drawn above where it stands";
  EXPECT_TRUE(DescribeShownUI(world, screen).find("robotsOnScreen") == std::string::npos)
      << "without the drawing, no projection is made up";

  camera.SetActive(false);
  // The scene keeps the camera of its last drawing, so turning the camera off shows only after
  // another Draw.
  Draw();
  EXPECT_TRUE(listed().empty());
}

}  // namespace
}  // namespace engine::window::testing
