// Every template of something a player sees carries a look, so a new part, weapon, projectile
// or blast is visible in the window the day it lands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/present/ShapeLook.h"
#include "support/DataSetTemplates.h"

namespace kestrom {
namespace {

using nlohmann::json;

const std::string kTemplates = std::string(KESTROM_DATA_DIR) + "/templates";

// Templates drawn some other way: cards live in the editor, effects draw as particles or bolt
// lines, UI items are widgets, and a robot is the looks of its parts.
bool DrawnWithoutALook(const std::string& name) {
  for (const char* prefix :
       {"IfPart_", "ThenPart_", "ParticleEffect_", "BoltEffect_", "UI", "Robot_"}) {
    if (name.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

bool HasLook(const json& node) {
  if (!node.is_object()) return false;
  if (auto list = node.find("components"); list != node.end() && list->is_array()) {
    for (const json& c : *list) {
      if (c.is_object() && c.value("type", "") == "ShapeLook") return true;
    }
  }
  if (auto children = node.find("children"); children != node.end() && children->is_array()) {
    for (const json& child : *children) {
      if (HasLook(child)) return true;
    }
  }
  return false;
}

std::vector<std::string> VisibleTemplates() {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(kTemplates)) {
    const std::string name = file.path().stem().string();
    if (file.path().extension() == ".json" && !DrawnWithoutALook(name)) names.push_back(name);
  }
  return names;
}

TEST(TemplateLooks, EveryVisibleTemplateCarriesALookThatBuildsCleanly) {
  DataSetTemplates data;
  for (const std::string& name : VisibleTemplates()) {
    std::ifstream in(kTemplates + "/" + name + ".json");
    const json node = json::parse(in, nullptr, false);
    EXPECT_TRUE(HasLook(node)) << name << " has no ShapeLook";

    engine::LogCapture log;
    engine::Object* built = data.resources.Instantiate(name);
    ASSERT_NE(built, nullptr) << name;
    std::vector<engine::ShapeLook*> looks;
    built->GetComponentsInChildren(looks);
    EXPECT_FALSE(looks.empty()) << name;
    EXPECT_EQ(log.Count("ShapeLook", engine::LogLevel::Warning), 0) << name;
  }
}

// Parts are shared by both sides; the tinted looks take each robot's own colour.
TEST(TemplateLooks, ThePartsOfEachRobotShowInItsSideColour) {
  DataSetTemplates data;
  std::vector<glm::vec3> sides;
  for (const char* robot : {"Robot_Player1", "Robot_Player2"}) {
    engine::Object* root = data.resources.Instantiate(robot);
    ASSERT_NE(root, nullptr);
    engine::Object* body = data.resources.Instantiate(
        "Body_1", glm::vec3(0.0f), glm::quat(1, 0, 0, 0), root->FindChild("Body"));
    ASSERT_NE(body, nullptr);
    const auto* look = body->GetComponent<engine::ShapeLook>();
    ASSERT_NE(look, nullptr);
    ASSERT_TRUE(look->tinted);
    sides.push_back(look->DrawColour());
  }
  EXPECT_NE(sides[0], sides[1]);
}

}  // namespace
}  // namespace kestrom
