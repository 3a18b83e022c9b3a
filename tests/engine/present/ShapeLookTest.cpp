#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/present/ShapeLook.h"

namespace engine {
namespace {

// A robot-like tree: a tinted side colour on the root, a part below it with its own looks.
Object* BuildRobot(World& world) {
  const auto node = nlohmann::json::parse(R"({
    "name": "Robot",
    "components": [{"type": "LookTint", "fields": {"colour": [0, 0, 1]}}],
    "children": [{
      "name": "Arm",
      "children": [{
        "name": "Gun",
        "components": [
          {"type": "ShapeLook", "fields": {"shape": "box", "size": [0.3, 0.3, 0.3], "tinted": true}},
          {"type": "ShapeLook", "fields": {"shape": "cylinder", "size": [0.2, 0.9, 0.2],
            "offset": [0, 0, 0.45], "rotation": [90, 0, 0], "colour": [0.2, 0.2, 0.2]}},
          {"type": "ShapeLook", "fields": {"shape": "cone", "colour": [1, 0, 0]}}
        ]
      }]
    }]
  })");
  ObjectBuilder builder(world, "robot", [](const std::string&) { return nullptr; });
  Object* root = builder.Build(node, nullptr);
  builder.Finish({root});
  return root;
}

TEST(ShapeLookTest, SeveralLooksPerObjectWithFieldsAndTheSideColourForTintedOnes) {
  World world;
  LogCapture log;
  Object* robot = BuildRobot(world);
  Object* gun = robot->FindChild("Arm/Gun");
  ASSERT_NE(gun, nullptr);
  const auto looks = gun->GetComponents<ShapeLook>();
  ASSERT_EQ(looks.size(), 3u);

  EXPECT_EQ(looks[0]->kind(), LookShape::Box);
  EXPECT_EQ(looks[0]->DrawColour(), glm::vec3(0, 0, 1));  // the side colour from the root

  EXPECT_EQ(looks[1]->kind(), LookShape::Cylinder);
  EXPECT_EQ(looks[1]->size, glm::vec3(0.2f, 0.9f, 0.2f));
  EXPECT_EQ(looks[1]->offset, glm::vec3(0, 0, 0.45f));
  EXPECT_EQ(looks[1]->rotation, glm::vec3(90, 0, 0));
  EXPECT_EQ(looks[1]->DrawColour(), glm::vec3(0.2f));  // untinted keeps its own

  // An unknown shape is one warning naming it, and draws as a box in its colour.
  EXPECT_EQ(looks[2]->kind(), LookShape::Box);
  EXPECT_EQ(log.Count("unknown shape \"cone\"", LogLevel::Warning), 1);
}

TEST(ShapeLookTest, ATintedLookWithoutASideColourKeepsItsOwn) {
  World world;
  Object& loose = world.CreateObject("Loose");
  ShapeLook* look = loose.AddComponent<ShapeLook>();
  look->tinted = true;
  look->colour = {0.5f, 0.4f, 0.3f};
  EXPECT_EQ(look->DrawColour(), glm::vec3(0.5f, 0.4f, 0.3f));
}

}  // namespace
}  // namespace engine
