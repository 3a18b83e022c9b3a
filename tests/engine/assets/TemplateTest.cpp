/*
 * Exercises the template side of Resources: building object trees from JSON, filling component
 * fields, nesting templates, and refusing bad names and damaged files. One fixture reads the
 * shared template folder; the other writes its own files, for damage and folder layouts made up by
 * the test. The recurring pattern is to start a LogCapture, ask for a template, then check both
 * what was built and which errors were logged. Damage is reported in the log and through null or
 * default values, and a template with some bad entries is still built from the good ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "AssetProbe.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::testing {
namespace {

class TemplateTest : public ::testing::Test {
 protected:
  World world;
  Resources& resources = world.AddService<Resources>(world, KESTROM_TEST_FIXTURES "/templates");
};

TEST_F(TemplateTest, InstantiatesTheTreeWithFieldsAndPathsAtTheGivenPose) {
  Object* root = resources.Instantiate("Probe_Basic", {10, 0, 0});
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->tag(), "Player1");
  EXPECT_EQ(root->position(), glm::vec3(10, 0, 0));
  auto* probe = root->GetComponent<AssetProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->speed, 4.5f);
  EXPECT_EQ(probe->count, 7);
  EXPECT_EQ(probe->offset, glm::vec3(1, 2, 3));
  EXPECT_EQ(probe->labelAtCreate, "basic") << "fields are set before the creation hook";
  Object* muzzle = root->FindChild("Barrel/Muzzle");
  ASSERT_NE(muzzle, nullptr);
  EXPECT_EQ(probe->muzzle.get(), muzzle);
  // The root's scale of 2 applies to its children's offsets.
  EXPECT_NEAR(muzzle->position().z, 3.0f, 1e-5);
  // The inactive child is still found by path; being inactive does not leave it out of the tree.
  EXPECT_FALSE(root->FindChild("Hidden")->activeSelf());
}

// Start waits for the next frame, so whatever the caller changes between Instantiate and Frame is
// what Start sees. The creation hook has already run by then with the template's own values.
TEST_F(TemplateTest, CallersSetFieldsTagsAndMessagesBeforeStart) {
  Object* root = resources.Instantiate("Probe_Basic");
  auto* probe = root->GetComponent<AssetProbe>();
  EXPECT_FALSE(probe->started());
  probe->label = "set by caller";
  root->SetTag("Player2Bullet");
  // The payload is built as a std::string, the type Mark takes, and it reaches the probe although
  // Start has not run yet.
  world.Send(*root, "Mark", std::string("hello"));
  world.Frame(0.02);
  EXPECT_TRUE(probe->started());
  EXPECT_EQ(probe->labelAtStart, "set by caller");
  EXPECT_EQ(probe->marks, "hello");
  EXPECT_EQ(root->tag(), "Player2Bullet");
}

TEST_F(TemplateTest, WithAParentTheRootGoesLastAtTheWorldPose) {
  Object& parent = world.CreateObject("mount");
  parent.SetLocalPosition({0, 1, 0});
  world.CreateObject("existing", &parent);
  // The pose is given in world space even with a parent: the parent stands at y = 1, so world y =
  // 1 becomes local y = 0. glm's quaternion constructor takes w first, which makes this the
  // identity rotation.
  Object* root = resources.Instantiate("Probe_Basic", {3, 1, 0}, glm::quat(1, 0, 0, 0), &parent);
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(parent.childCount(), 2u);
  // "existing" was added first and keeps index 0; the new root follows it.
  EXPECT_EQ(parent.child(1), root);
  EXPECT_NEAR(root->position().x, 3.0f, 1e-5);
  EXPECT_NEAR(root->localPosition().y, 0.0f, 1e-5);
}

TEST_F(TemplateTest, NestedTemplatesTakeOverrides) {
  Object* root = resources.Instantiate("Probe_Nested");
  ASSERT_NE(root, nullptr);
  Object* inner = root->FindChild("Inner");
  ASSERT_NE(inner, nullptr);
  // The count comes from the override in the outer template, while the label, which is not
  // overridden, keeps the value of the inner template.
  EXPECT_EQ(inner->GetComponent<AssetProbe>()->count, 99);
  EXPECT_EQ(inner->GetComponent<AssetProbe>()->label, "basic");
  EXPECT_EQ(inner->localPosition(), glm::vec3(5, 0, 0));
  // A path in the outer template may run into the tree of the nested one.
  EXPECT_EQ(root->GetComponent<AssetProbe>()->muzzle.get(), inner->FindChild("Barrel/Muzzle"));
}

TEST_F(TemplateTest, ASubfolderGroupsTemplatesThatLoadByBareName) {
  EXPECT_TRUE(resources.IsTemplate("Probe_Screen"));
  EXPECT_NE(resources.Load("Probe_Row"), nullptr);
  const std::vector<std::string> names = resources.TemplateNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "Probe_Screen"), names.end());
  LogCapture log;
  // The folder is only a grouping: the same template that is known by its bare name is refused
  // when the folder is part of the name.
  EXPECT_EQ(resources.Load("screens/Probe_Screen"), nullptr);
  EXPECT_TRUE(log.Contains("refused", LogLevel::Error));
}

TEST_F(TemplateTest, BadNamesAreRefusedNotUsedAsPaths) {
  // Covers the empty name, parent steps, both kinds of slash, an absolute path and a drive prefix.
  for (const char* name : {"", "../templates/Probe_Basic", "sub/Probe_Basic", "..", "a\\b",
                           "/etc/passwd", "C:thing"}) {
    // A new capture for each name, so a refusal logged for one cannot satisfy the check for the
    // next.
    LogCapture log;
    EXPECT_FALSE(resources.IsTemplate(name)) << name;
    EXPECT_EQ(resources.Instantiate(name), nullptr) << name;
    EXPECT_TRUE(log.Contains("refused", LogLevel::Error)) << name;
  }
  EXPECT_TRUE(resources.IsTemplate("Probe_Basic"));
  // A well-formed name without a file is simply not a template.
  EXPECT_FALSE(resources.IsTemplate("NoSuchTemplate"));
}

TEST_F(TemplateTest, AMalformedTemplateFileIsReportedOnceAndSkipped) {
  LogCapture log;
  EXPECT_EQ(resources.Instantiate("Probe_Malformed"), nullptr);
  EXPECT_EQ(resources.Instantiate("Probe_Malformed"), nullptr);
  // The file is asked for twice but reported once, because the store remembers the failure.
  EXPECT_EQ(log.Count("Probe_Malformed.json", LogLevel::Error), 1);
  // The failure left no partly built objects in the world.
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(TemplateTest, BadEntriesAreReportedAndTheRestIsBuilt) {
  LogCapture log;
  Object* root = resources.Instantiate("Probe_BadFields");
  ASSERT_NE(root, nullptr);
  auto* probe = root->GetComponent<AssetProbe>();
  ASSERT_NE(probe, nullptr);
  // A field whose value is refused keeps the member's default, here speed 1, count 1 and a zero
  // offset. The label, a good field of the same component, is still applied.
  EXPECT_EQ(probe->speed, 1.0f);
  EXPECT_EQ(probe->count, 1);
  EXPECT_EQ(probe->offset, glm::vec3(0.0f));
  EXPECT_FALSE(probe->muzzle.valid());
  EXPECT_EQ(probe->label, "kept");
  ASSERT_NE(root->FindChild("Fine"), nullptr);
  for (const char* line : {"NoSuchComponent", "AssetProbe.speed", "AssetProbe.count",
                           "AssetProbe.offset", "no field \"nothing\"", "Missing/Path",
                           "has no \"type\"", "not a JSON object", "\"position\" of \"Fine\""}) {
    EXPECT_TRUE(log.Contains(line, LogLevel::Error)) << line;
  }
  EXPECT_TRUE(log.Contains("Probe_BadFields", LogLevel::Error));
}

TEST_F(TemplateTest, NameChecksReadTheFolderAndLeaveParsingToTheFirstLoad) {
  LogCapture log;
  // A start-up check of a name parses nothing: the malformed file counts as a template...
  EXPECT_TRUE(resources.IsTemplate("Probe_Malformed"));
  EXPECT_EQ(log.Count("Probe_Malformed.json", LogLevel::Error), 0);
  // ...until its first load reports it, once; from then on it is known not to be one.
  EXPECT_EQ(resources.Instantiate("Probe_Malformed"), nullptr);
  EXPECT_FALSE(resources.IsTemplate("Probe_Malformed"));
  EXPECT_EQ(log.Count("Probe_Malformed.json", LogLevel::Error), 1);
}

TEST_F(TemplateTest, ACyclicTemplateStopsAtTheDepthLimit) {
  LogCapture log;
  Object* root = resources.Instantiate("Probe_Cycle");
  // The cycle is cut at the limit and not refused as a whole: the levels built up to there are
  // returned.
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log.Contains("nest deeper", LogLevel::Error));
}

// A template folder of its own, written by the test, for damage the fixtures should not carry.
class DamagedTemplateTest : public ::testing::Test {
 protected:
  // All members are initialised before this body runs, so the store is given the path before the
  // folder exists. The tests therefore write their files first and only then ask the store for
  // anything.
  DamagedTemplateTest() { std::filesystem::create_directories(folder); }
  ~DamagedTemplateTest() override { std::filesystem::remove_all(folder); }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / (name + ".json")) << text;
  }

  // Declared before `resources`, whose construction takes this path.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("kestrom-templates-" + std::to_string(std::random_device{}()));
  World world;
  Resources& resources = world.AddService<Resources>(world, folder);
};

TEST_F(DamagedTemplateTest, NestingThroughChildrenCountsEveryLevel) {
  // Each file fits in the JSON limit; the three together, each leaf naming the next template,
  // pass the object limit, which counts children and references alike.
  const auto chain = [](const std::string& leaf) {
    std::string text = leaf;
    for (int level = 0; level < 30; ++level)
      text = R"({"name": "Level", "children": [)" + text + "]}";
    return text;
  };
  Write("Chain1", chain(R"({"template": "Chain2"})"));
  Write("Chain2", chain(R"({"template": "Chain3"})"));
  Write("Chain3", chain(R"({"name": "Leaf"})"));
  LogCapture log;
  Object* root = resources.Instantiate("Chain1");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log.Contains("nest deeper than 64 levels", LogLevel::Error));
  // The first two files account for about 60 object levels, so the limit of 64 is passed inside
  // the third, which is the one the error names.
  EXPECT_TRUE(log.Contains("template \"Chain3\"", LogLevel::Error));
}

TEST_F(DamagedTemplateTest, AFieldValueNestedPastTheLimitIsRefusedAtRead) {
  // The brackets balance and the text is well-formed JSON, so only its depth can be the reason for
  // refusing it.
  Write("DeepField", R"({"name": "P", "components": [{"type": "AssetProbe", "fields": {"label": )" +
                         std::string(20000, '[') + std::string(20000, ']') + "}}]}");
  LogCapture log;
  // Unlike an object tree that is too deep, which is cut and still returned, a file that is too
  // deep gives no template at all.
  EXPECT_EQ(resources.Instantiate("DeepField"), nullptr);
  EXPECT_TRUE(log.Contains("DeepField.json: JSON nested deeper than 64 levels", LogLevel::Error));
}

TEST_F(DamagedTemplateTest, ANameInTwoFoldersIsOneErrorAndTheTopFolderKeepsIt) {
  Write("Twice", R"({"name": "Top"})");
  std::filesystem::create_directories(folder / "group");
  std::ofstream(folder / "group" / "Twice.json") << R"({"name": "Grouped"})";
  std::ofstream(folder / "group" / "Once.json") << R"({"name": "Once"})";
  LogCapture log;
  const nlohmann::json* twice = resources.Load("Twice");
  ASSERT_NE(twice, nullptr);
  // The copy directly in the template folder wins over the one in the subfolder.
  EXPECT_EQ(twice->value("name", ""), "Top");
  // The clash affects only the doubled name; its neighbour in the same subfolder loads as usual.
  EXPECT_NE(resources.Load("Once"), nullptr);
  // Counted after both loads, so the clash is reported once, not on every lookup.
  EXPECT_EQ(log.Count("template \"Twice\" is in", LogLevel::Error), 1);
}

TEST_F(DamagedTemplateTest, OnlyNamedJsonFilesAreTemplatesInNameOrder) {
  for (const char* name : {"b", "a", "B", "a.b", "Row-2", "Row_1"}) Write(name, R"({"name": "x"})");
  // A file named only ".json", another extension, a ".json" inside the name and a folder named
  // like a template are none.
  std::ofstream(folder / ".json") << "{}";
  std::ofstream(folder / "c.txt") << "{}";
  std::ofstream(folder / "d.json.bak") << "{}";
  std::filesystem::create_directories(folder / "e.json");
  LogCapture log;
  // The order is by character code: capitals come before small letters, '-' before '_', and "a"
  // before the longer "a.b".
  EXPECT_EQ(resources.TemplateNames(),
            (std::vector<std::string>{"B", "Row-2", "Row_1", "a", "a.b", "b"}));
  // A folder whose name ends in ".json" gets an error line of its own.
  EXPECT_EQ(log.Count("e.json is not a regular file", LogLevel::Error), 1);
  // These are the names that would appear if the last extension were stripped without checking
  // that it is ".json".
  EXPECT_FALSE(resources.IsTemplate("d.json"));
  EXPECT_FALSE(resources.IsTemplate("c"));
}

TEST_F(DamagedTemplateTest, ASymlinkLoopIsSkippedWithOneLine) {
  Write("Fine", R"({"name": "Fine"})");
  // A relative link target is resolved from the link's own folder, so this link points at itself
  // and can never be opened.
  std::filesystem::create_symlink("Loop.json", folder / "Loop.json");
  LogCapture log;
  EXPECT_EQ(resources.TemplateNames(), std::vector<std::string>{"Fine"});
  // Checked before Instantiate, which logs a further line about the same file.
  EXPECT_EQ(log.Count("Loop.json", LogLevel::Error), 1);
  EXPECT_EQ(resources.Instantiate("Loop"), nullptr);
  EXPECT_TRUE(log.Contains("Loop.json: cannot be read", LogLevel::Error));
}

}  // namespace
}  // namespace engine::testing
