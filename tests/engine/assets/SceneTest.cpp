/*
 * Exercises SceneManager with fixture scenes: how paths resolve between roots and templates, how
 * faults are reported, how screens left unbuilt behave, and how background loads advance by
 * frames. Most tests load a scene, then look objects up in the world and read the AssetProbe
 * handles that the load filled in. A LogCapture sees what is logged while it lives, so where it is
 * created decides which messages a test counts.
 */
#include <gtest/gtest.h>

#include "AssetProbe.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::testing {
namespace {

// The declaration order matters: the resources need the world, and the scene manager needs both.
class SceneTest : public ::testing::Test {
 protected:
  World world;
  Resources& resources = world.AddService<Resources>(world, KESTROM_TEST_FIXTURES "/templates");
  SceneManager& scenes =
      world.AddService<SceneManager>(world, KESTROM_TEST_FIXTURES "/scenes", resources);
};

TEST_F(SceneTest, LoadsRootsWithCrossRootPaths) {
  LogCapture log;
  ASSERT_TRUE(scenes.LoadScene("First"));
  EXPECT_EQ(log.Count("", LogLevel::Error), 0);
  // A path inside a template stays the template's own, wherever the instance stands in the scene.
  Object* robot = world.Find("Robot");
  ASSERT_NE(robot, nullptr);
  // The same muzzle is reached by two kinds of path: the robot's probe resolves its path from the
  // template's own root, the stage's from the scene's roots.
  EXPECT_EQ(robot->GetComponent<AssetProbe>()->muzzle.get(), robot->FindChild("Barrel/Muzzle"));
  Object* stage = world.Find("Stage");
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->GetComponent<AssetProbe>()->muzzle.get(), world.FindPath("Robot/Barrel/Muzzle"));
  EXPECT_EQ(scenes.currentScene(), "First");
}

TEST_F(SceneTest, AScreenTemplateReachesTheSceneByPathsThatStartWithASlash) {
  LogCapture log;
  ASSERT_TRUE(scenes.LoadScene("Screens"));
  EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
  Object* screen = world.Find("Probe_Screen");
  ASSERT_NE(screen, nullptr);
  // Follows a path below the screen and returns what the probe there points at; an empty path
  // means the screen itself. A missing child gives null, but a child that is found must carry an
  // AssetProbe.
  const auto muzzleOf = [&](const char* path) {
    Object* at = path[0] ? screen->FindChild(path) : screen;
    return at ? at->GetComponent<AssetProbe>()->muzzle.get() : nullptr;
  };
  // The first two targets lie outside the screen's own tree, the rest inside it.
  EXPECT_EQ(muzzleOf(""), world.Find("Keeper"));
  EXPECT_EQ(muzzleOf("Panel"), world.Find("UI Root"));
  EXPECT_EQ(muzzleOf("Close"), screen->FindChild("Panel"));
  // Each row's own paths stay its own.
  EXPECT_EQ(muzzleOf("Row1"), screen->FindChild("Row1/Mark"));
  EXPECT_EQ(muzzleOf("Row2"), screen->FindChild("Row2/Mark"));
}

TEST_F(SceneTest, ATemplateBuiltOnItsOwnReachesTheSceneItJoins) {
  ASSERT_TRUE(scenes.LoadScene("Screens"));
  // Created after the scene load, so only messages from the instantiation below are counted.
  LogCapture log;
  // Here the template is built after the scene is in place, so its outward path has to resolve
  // against objects that already stand in the world.
  Object* screen = resources.Instantiate("Probe_Screen");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetComponent<AssetProbe>()->muzzle.get(), world.Find("Keeper"));
  EXPECT_EQ(log.Count("", LogLevel::Error), 0);
}

TEST_F(SceneTest, EachUnresolvedBindingOrReferenceIsOneLineNamingScreenWidgetPathAndOperation) {
  LogCapture log;
  ASSERT_TRUE(scenes.LoadScene("BrokenBindings"));
  EXPECT_EQ(scenes.unresolvedReferences(), 3u);
  // Counting first the matching lines and then all errors, both 3, shows that each fault logs one
  // line and nothing else is reported.
  EXPECT_EQ(log.Count("does not resolve", LogLevel::Error), 3);
  EXPECT_EQ(log.Count("", LogLevel::Error), 3);
  for (const char* line :
       {R"(screen "Probe_BrokenScreen", widget "UI Root/Probe_BrokenScreen/NoTarget": path )"
        R"("/Nowhere" for operation "Mark")",
        R"(screen "Probe_BrokenScreen", widget "UI Root/Probe_BrokenScreen/NoOperation": path )"
        R"("UI Root" for operation "Vanish" does not resolve: no component there answers it)",
        R"(screen "Probe_BrokenScreen", widget "UI Root/Probe_BrokenScreen/NoMuzzle": path )"
        R"("Panel/Missing" for AssetProbe.muzzle)"}) {
    EXPECT_TRUE(log.Contains(line, LogLevel::Error)) << line;
  }
  // What resolves is bound as before; the scene is built whole.
  EXPECT_EQ(world.Find("Fine")->GetComponent<AssetProbe>()->target.get(), world.Find("Keeper"));
  EXPECT_NE(world.Find("Probe_Screen"), nullptr);
  ASSERT_TRUE(scenes.LoadScene("Screens"));
  // The count belongs to the latest load: it falls from 3 to 0 instead of adding up.
  EXPECT_EQ(scenes.unresolvedReferences(), 0u);
}

// Null when no object has that name or when it carries no probe.
AssetProbe* ProbeOf(World& world, const char* name) {
  Object* object = world.Find(name);
  return object ? object->GetComponent<AssetProbe>() : nullptr;
}

// Screens a run never shows stand as empty placeholders: paths into them are not checked, and
// every other path resolves and is checked as in a whole build.
TEST_F(SceneTest, UnbuiltScreensArePlaceholdersThatPathsRunIntoSilently) {
  LogCapture log;
  scenes.LeaveUnbuilt({"Probe_Screen", "Probe_BrokenScreen"});
  ASSERT_TRUE(scenes.LoadScene("Unbuilt"));
  EXPECT_EQ(scenes.unresolvedReferences(), 2u);
  EXPECT_EQ(log.Count("", LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(R"(path "/Keeper/Missing" for AssetProbe.muzzle)", LogLevel::Error));
  // "Probe_Screen2" begins with the name of an unbuilt screen but is still reported, so a path is
  // matched by whole names, not by leading characters.
  EXPECT_TRUE(log.Contains(R"(path "/UI Root/Probe_Screen2/Panel" for AssetProbe.muzzle)",
                           LogLevel::Error));
  ASSERT_EQ(scenes.placeholders().size(), 2u);
  Object* screen = world.Find("UI Root")->FindChild("Probe_Screen");
  Object* broken = world.Find("UI Root")->FindChild("Broken");
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(scenes.placeholders()[0].get(), screen);
  EXPECT_EQ(scenes.placeholders()[1].get(), broken);
  // A placeholder is an inactive object with no children and no components, yet it keeps the name
  // and position its scene entry gives it.
  for (const Object* placeholder : {screen, broken}) {
    EXPECT_FALSE(placeholder->activeSelf());
    EXPECT_TRUE(placeholder->children().empty());
    EXPECT_TRUE(placeholder->components().empty());
  }
  EXPECT_EQ(broken->localPosition().x, 5.0f);
  // Neither screen's template, nor the rows it instances, was read.
  EXPECT_TRUE(resources.FilesAsked().empty());
  // A path that ends at the placeholder resolves to it; one that goes further leaves the handle
  // empty without counting as unresolved.
  EXPECT_EQ(ProbeOf(world, "ToScreen")->muzzle.get(), screen);
  EXPECT_FALSE(ProbeOf(world, "IntoScreen")->muzzle.valid());
  EXPECT_FALSE(ProbeOf(world, "BoundIntoScreen")->target.valid());
}

TEST_F(SceneTest, TheSameSceneBuiltWholeResolvesAndChecksEveryPathIntoItsScreens) {
  ASSERT_TRUE(scenes.LoadScene("Unbuilt"));
  // The broken screen's three faults and the binding to its bare root count too.
  EXPECT_EQ(scenes.unresolvedReferences(), 6u);
  EXPECT_TRUE(scenes.placeholders().empty());
  const Object* screen = world.Find("UI Root")->FindChild("Probe_Screen");
  ASSERT_NE(screen, nullptr);
  // The two paths that stayed empty with placeholders now reach real children.
  EXPECT_EQ(ProbeOf(world, "IntoScreen")->muzzle.get(), screen->FindChild("Panel"));
  EXPECT_EQ(ProbeOf(world, "BoundIntoScreen")->target.get(), screen->FindChild("Close"));
  EXPECT_EQ(screen->GetComponent<AssetProbe>()->label, "instance");
  EXPECT_EQ(resources.FilesAsked().size(), 3u);
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  auto load = scenes.LoadSceneAsync("First");
  // Cleared before any frame runs, so the load cannot activate early. Reading goes on meanwhile,
  // but progress stops at 0.9 and none of the scene's objects are in the world.
  load->allowActivation = false;
  HeadlessRunner runner(world);
  runner.RunFrames(10);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(world.Find("Stage"), nullptr);
  load->allowActivation = true;
  // Everything was read during the hold, so a single frame is enough to activate.
  runner.RunFrames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_NE(world.Find("Stage"), nullptr);
}

TEST_F(SceneTest, ProgressClimbsAsRootsAreRead) {
  auto load = scenes.LoadSceneAsync("First");
  load->allowActivation = false;
  world.Frame(0.02);
  // Each frame reads one root and adds an equal share of the 0.9 that comes before activation:
  // with three roots that is 0.3, then 0.6.
  EXPECT_NEAR(load->progress(), 0.3f, 1e-5);
  world.Frame(0.02);
  EXPECT_NEAR(load->progress(), 0.6f, 1e-5);
}

TEST_F(SceneTest, KeptObjectsSurviveASceneChange) {
  ASSERT_TRUE(scenes.LoadScene("First"));
  Object* keeper = world.Find("Keeper");
  scenes.KeepAcrossScenes(*keeper);
  // Handles are kept instead of pointers because a handle can still be asked whether its object
  // lives after the scene change has destroyed it.
  const ObjectHandle keeperHandle = keeper->handle();
  const ObjectHandle stage = world.Find("Stage")->handle();
  ASSERT_TRUE(scenes.LoadScene("Second"));
  world.Frame(0.02);
  EXPECT_TRUE(keeperHandle.valid());
  EXPECT_FALSE(stage.valid());
  EXPECT_NE(world.Find("Menu"), nullptr);
}

TEST_F(SceneTest, AMissingOrMalformedSceneLeavesTheCurrentOne) {
  ASSERT_TRUE(scenes.LoadScene("First"));
  LogCapture log;
  EXPECT_FALSE(scenes.LoadScene("Broken"));
  EXPECT_FALSE(scenes.LoadScene("Nowhere"));
  // This path would lead to a scene file that exists, so the refusal comes from the form of the
  // name, not from a missing file.
  EXPECT_FALSE(scenes.LoadScene("../scenes/First"));
  auto load = scenes.LoadSceneAsync("Nowhere");
  // A scene file that cannot be found fails the load at the call itself, before any frame has run.
  EXPECT_TRUE(load->failed());
  world.Frame(0.02);
  EXPECT_NE(world.Find("Stage"), nullptr);
  // One error for each of the three direct loads and one for the background load.
  EXPECT_EQ(log.Count("", LogLevel::Error), 4);
}

TEST_F(SceneTest, ABackgroundLoadWhoseTemplateCannotBeReadFailsAndLeavesTheCurrentScene) {
  ASSERT_TRUE(scenes.LoadScene("First"));
  LogCapture log;
  auto load = scenes.LoadSceneAsync("MissingTemplate");
  EXPECT_FALSE(load->failed()) << "the file reads; the roots are read frame by frame";
  HeadlessRunner runner(world);
  runner.RunFrames(5);
  EXPECT_TRUE(load->failed());
  // A failed load also counts as done, so code that waits for isDone() must check failed() as
  // well.
  EXPECT_TRUE(load->isDone());
  // Staying under 0.9 shows that the load stopped while reading roots and never reached the point
  // of waiting for activation.
  EXPECT_LT(load->progress(), 0.9f);
  EXPECT_TRUE(log.Contains(R"(scene "MissingTemplate": root 2 instances the template )"
                           R"("Probe_NoSuchTemplate", which cannot be read)",
                           LogLevel::Error));
  // The old scene is left whole: its objects stand and its name is still the current one.
  EXPECT_NE(world.Find("Stage"), nullptr);
  EXPECT_EQ(world.Find("Menu"), nullptr);
  EXPECT_EQ(scenes.currentScene(), "First");
  // A later load is not held up by the failed one.
  auto next = scenes.LoadSceneAsync("Second");
  runner.RunFrames(5);
  EXPECT_TRUE(next->isDone());
  EXPECT_FALSE(next->failed());
  EXPECT_NE(world.Find("Menu"), nullptr);
}

}  // namespace
}  // namespace engine::testing
