// Checks the game's own data set: the catalogue, templates, texts, levels and starter kit agree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/SceneManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/present/ShapeLook.h"
#include "engine/ui/ItemIcons.h"
#include "engine/ui/LocaleTable.h"
#include "engine/ui/Localization.h"
#include "engine/ui/SpriteStyles.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/LevelDesign.h"
#include "game/records/DataBase.h"
#include "game/records/DataPlayerReader.h"
#include "game/records/ItemIconRows.h"
#include "game/records/RobotConversion.h"
#include "game/shell/GridColumnsCheck.h"
#include "game/shell/ListRows.h"
#include "game/shell/SpriteNamesCheck.h"
#include "game/shell/UIPlanManager.h"
#include "game/shell/UIShopManager.h"
#include "support/DataSetTemplates.h"

namespace kestrom {
namespace {

using nlohmann::json;

const std::string kData = KESTROM_DATA_DIR;

// Parsing is told not to throw, so a file that is missing or malformed gives a discarded value.
// Callers that go on with at() get an exception from it, which fails the test.
json ReadJson(const std::string& file) {
  std::ifstream in(kData + "/" + file);
  return json::parse(in, nullptr, false);
}

// Log lines at warning level or above: an "unknown component" among them fails the check.
std::vector<std::string> Problems(const engine::LogCapture& log) {
  std::vector<std::string> problems;
  for (const auto& entry : log.Entries()) {
    if (entry.level >= engine::LogLevel::Warning) problems.push_back(entry.text);
  }
  return problems;
}

// Every component class named anywhere in a template or scene file.
void CollectComponentTypes(const json& node, std::set<std::string>& out) {
  if (node.is_object()) {
    if (auto list = node.find("components"); list != node.end() && list->is_array()) {
      for (const json& component : *list) {
        // An entry without a string "type" is skipped here instead of throwing.
        if (component.is_object() && component.contains("type") && component["type"].is_string())
          out.insert(component["type"].get<std::string>());
      }
    }
    // The walk goes into each value, whatever its key, so components of nested children are found
    // at any depth without knowing the layout.
    for (const auto& [key, value] : node.items()) CollectComponentTypes(value, out);
  } else if (node.is_array()) {
    for (const json& value : node) CollectComponentTypes(value, out);
  }
}

std::set<std::string> ComponentTypesOfTheDataSet() {
  std::set<std::string> types;
  for (const char* folder : {"/templates", "/scenes"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(kData + folder)) {
      if (file.path().extension() != ".json") continue;
      std::ifstream in(file.path());
      const json node = json::parse(in, nullptr, false);
      // This check does not end the function, so one run names every unreadable file. A discarded
      // value is neither object nor array and adds no types.
      EXPECT_FALSE(node.is_discarded()) << file.path();
      CollectComponentTypes(node, types);
    }
  }
  return types;
}

// Loads the real catalogue, templates and texts once per test. The resources answer whether a
// template exists while the catalogue loads, so the fixture needs them built before SetUp runs.
class DataSetCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::LogCapture log;
    db.LoadFile(kData + "/catalogue.json",
                [this](const std::string& n) { return data.resources.IsTemplate(n); });
    // A row naming an absent template or breaking a catalogue rule writes a log line, so requiring
    // no warning or error covers the whole load. The fatal form keeps the tests from running on a
    // partly inert catalogue.
    ASSERT_EQ(Problems(log), std::vector<std::string>{});
    ASSERT_TRUE(locale.LoadFolder(kData + "/locale"));
  }

  // Inert rows still count towards size(), so the size checks alone would not notice them.
  template <typename Row>
  static void ExpectAllUsable(const CatalogueTable<Row>& table, const char* kind) {
    for (std::size_t i = 0; i < table.size(); ++i)
      EXPECT_FALSE(table.IsInert(i)) << kind << " " << i;
  }

  // Gathers the template name of each card and part row. Plans and buffs are not included.
  std::vector<std::string> CatalogueTemplates() const {
    std::vector<std::string> names;
    const auto add = [&names](const auto& table) {
      for (const auto& row : table.rows()) names.push_back(row.attachment);
    };
    add(db.allAIIfParts);
    add(db.allAIThenParts);
    add(db.allArm);
    add(db.allBody);
    add(db.allLeg);
    add(db.allHead);
    add(db.allBack);
    return names;
  }

  void ExpectKey(const std::string& key, const std::string& usedBy) const {
    for (const char* language : {"Chinese", "English"}) {
      const std::string* text = locale.Find(key, language);
      // An empty text fails just like an absent one. The check does not stop the test, so one run
      // lists the gaps of both languages.
      EXPECT_TRUE(text && !text->empty()) << key << " (" << usedBy << ") has no " << language;
    }
  }

  DataSetTemplates data;
  DataBase db;
  engine::ui::LocaleTable locale;
};

TEST_F(DataSetCheck, EveryRowIsUsableAndTheKindsAreComplete) {
  ExpectAllUsable(db.allAIIfParts, "if");
  ExpectAllUsable(db.allAIThenParts, "then");
  ExpectAllUsable(db.allArm, "arm");
  ExpectAllUsable(db.allBody, "body");
  ExpectAllUsable(db.allLeg, "leg");
  ExpectAllUsable(db.allHead, "head");
  ExpectAllUsable(db.allBack, "back");
  ExpectAllUsable(db.allPlan, "plan");
  ExpectAllUsable(db.allBuff, "buff");
  // Some tables have an exact size and others a minimum, so bodies, legs, heads and plans can be
  // added without touching this test. Adding a card, arm, back or buff means changing its number
  // here.
  EXPECT_EQ(db.allAIIfParts.size(), 22u);
  EXPECT_EQ(db.allAIThenParts.size(), 17u);
  EXPECT_EQ(db.allArm.size(), 39u);  // the plank, the sword and 37 arm weapons
  EXPECT_EQ(db.allBack.size(), 21u);
  EXPECT_GE(db.allBody.size(), 3u);
  EXPECT_GE(db.allLeg.size(), 3u);
  EXPECT_GE(db.allHead.size(), 5u);
  EXPECT_EQ(db.allBuff.size(), 13u);
  for (auto* keys :
       {&db.tutorialText, &db.tutorialTitle, &db.hintText, &db.hintTitle, &db.bonusText})
    EXPECT_EQ(keys->size(), 11u);
  // Each of the five key tables has 11 entries, which gives stages 1 to 11 their hints through
  // entries 0 to 10.
  for (int stage = 1; stage <= 11; ++stage) EXPECT_TRUE(db.StageHint(stage, false)) << stage;
}

TEST_F(DataSetCheck, EveryCatalogueTemplateLoadsBackUnderItsOwnName) {
  // These names travel to the server and come back as the only way to find the template.
  for (const std::string& name : CatalogueTemplates()) {
    const json* source = data.resources.Load(name);
    ASSERT_NE(source, nullptr) << name;
    // The name in the catalogue finds the file, and the root's name is what a built object bears.
    // If they differed, a name taken from the object could not lead back to the file.
    EXPECT_EQ(source->value("name", ""), name) << "the template's root must bear its file's name";
  }
}

TEST_F(DataSetCheck, CatalogueTemplatesBuildWithNoErrorButComponentsStillToCome) {
  for (const std::string& name : CatalogueTemplates()) {
    // A fresh capture for each name keeps the problems of one template from being blamed on the
    // next.
    engine::LogCapture log;
    EXPECT_NE(data.resources.Instantiate(name), nullptr) << name;
    EXPECT_EQ(Problems(log), std::vector<std::string>{}) << name;
  }
}

// The catalogue serves the game, and every template can be built as written with values its
// fields can mean (a negative damage would heal, a zero interval fire every frame).
TEST_F(DataSetCheck, TheCatalogueAndEveryTemplateCanServeABattle) {
  EXPECT_EQ(db.problem(), "");
  const std::vector<std::string> names = data.resources.TemplateNames();
  // Without names the loop below would pass while checking nothing.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    // These names come from the resources and not from the catalogue, so a template is checked
    // here even if no row sells it.
    const json* source = data.resources.Load(name);
    ASSERT_NE(source, nullptr) << name;
    EXPECT_EQ(TemplateShapeProblem(*source), "") << name;
    EXPECT_EQ(TemplateValueProblem(*source), "") << name;
  }
  EXPECT_EQ(BattleTemplatesProblem(data.resources, names), "");
}

TEST_F(DataSetCheck, EveryClassTheDataSetNamesIsRegistered) {
  const auto& registry = engine::ComponentRegistry::Instance();
  // Works from the class names written in the files, so a name in a template that no other test
  // builds is still checked against the registry.
  for (const std::string& type : ComponentTypesOfTheDataSet()) {
    EXPECT_NE(registry.Find(type), nullptr)
        << "the data set names " << type << ", which is not registered";
  }
}

TEST_F(DataSetCheck, TheMainSceneResolvesEveryBindingAndReferenceWithNoErrorLine) {
  // The services are in place before the scene loads, because its components may ask the world for
  // them while they are created. The capture starts after this setup, so only lines written by
  // LoadScene count.
  engine::World world(7);
  world.AddService<engine::HeadlessDevice>();
  engine::PhysicsWorld::Of(world);
  auto& resources = world.AddService<engine::Resources>(world, kData + "/templates");
  world.AddService<engine::ui::Localization>(world).LoadFolder(kData + "/locale");
  auto& scenes = world.AddService<engine::SceneManager>(world, kData + "/scenes", resources);
  engine::LogCapture log;
  ASSERT_TRUE(scenes.LoadScene("main"));
  EXPECT_EQ(scenes.unresolvedReferences(), 0u);
  EXPECT_EQ(Problems(log), std::vector<std::string>{});
}

TEST_F(DataSetCheck, TheMainScenesGridsHaveAColumnAndOneWithoutIsNamed) {
  engine::World world(7);
  world.AddService<engine::HeadlessDevice>();
  engine::PhysicsWorld::Of(world);
  auto& resources = world.AddService<engine::Resources>(world, kData + "/templates");
  world.AddService<engine::ui::Localization>(world).LoadFolder(kData + "/locale");
  auto& scenes = world.AddService<engine::SceneManager>(world, kData + "/scenes", resources);
  ASSERT_TRUE(scenes.LoadScene("main"));
  // The scene as shipped must have no problem first; the two bad values below are then the only
  // possible source of the reports.
  EXPECT_EQ(GridColumnProblems(world), std::vector<std::string>{});
  world.FindComponent<UIPlanManager>()->maxColumns = 0;
  world.FindComponent<UIShopManager>()->maxColumnsAI = -2;
  const auto problems = GridColumnProblems(world);
  // The shop is reported first although it was changed second, so the order follows the check and
  // not the edits. The two lines below depend on that order.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("\"UI_shop\" has maxColumnsAI -2"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("\"UI_Make\" has maxColumns 0"), std::string::npos) << problems[1];
  // Laid out all the same, as one column.
  const GridCell second = GridPlace(1, 0, 10, 140, 240);
  // Item 1 lands in the second row of a single column. Across, 10 plus half of 140 is 80; down, 10
  // plus one row of 240 plus half of 240 is 370, negative because y grows upwards.
  EXPECT_EQ(second.x, 80.0f);
  EXPECT_EQ(second.y, -370.0f);
}

TEST_F(DataSetCheck, EverySpriteNameResolvesInDataUi) {
  engine::LogCapture log;
  engine::ui::SpriteStyles styles;
  ASSERT_TRUE(styles.LoadFile(kData + "/ui/styles.json"));
  EXPECT_EQ(Problems(log), std::vector<std::string>{});
  engine::ui::ItemIcons icons;
  // Catalogue icons are registered from its rows and not read from a file, so this has to come
  // before the names are resolved, or the part and buff names would count as unknown.
  RegisterItemIcons(db, icons);
  const std::vector<SpriteUse> uses = SpriteNamesOfTheDataSet(kData, db);
  const auto used = [&uses](const char* atlas, const char* name) {
    return std::any_of(uses.begin(), uses.end(),
                       [&](const SpriteUse& u) { return u.atlas == atlas && u.name == name; });
  };
  // Names of each source: a screen template, a row template, the catalogue's parts and buffs.
  EXPECT_TRUE(used("", "frame_ai_rule"));
  EXPECT_TRUE(used("", "tile_ai_if"));
  EXPECT_TRUE(used("Arms", "ArmGun"));
  EXPECT_TRUE(used("Plans", "Plan_1"));
  EXPECT_TRUE(used("Buffs", "Oil"));
  EXPECT_EQ(UnresolvedSpriteNames(uses, kData + "/ui", styles, icons), std::vector<std::string>{});
}

TEST_F(DataSetCheck, AMadeUpSpriteNameIsReportedWithTheFileThatUsesIt) {
  // The process id in the folder name keeps test processes that run at the same time from writing
  // over each other.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("kestrom-sprite-check-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "templates");
  std::filesystem::create_directories(folder / "scenes");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the collector reads it. Two of the three sprite names in it are real; only
  // "made_up_grey" should be reported.
  std::ofstream(folder / "templates" / "Odd.json") << R"({ "name": "Odd", "children": [
      { "name": "Frame", "components": [ { "type": "UISprite",
          "fields": { "atlas": "", "spriteName": "frame_ai_rule" } } ] },
      { "name": "Button", "components": [
          { "type": "UISprite", "fields": { "spriteName": "button_ai_para" } },
          { "type": "UIButton", "fields": { "disabledSprite": "made_up_grey" } } ] } ] })";
  // Here the bad name comes from a scene's field override and not from a template, which is a
  // separate path through the collector.
  std::ofstream(folder / "scenes" / "odd.json") << R"([ { "template": "Odd",
      "fields": { "UISprite": { "atlas": "Arms", "spriteName": "NoSuchGun" } } } ])";
  engine::ui::SpriteStyles styles;
  ASSERT_TRUE(styles.LoadFile(kData + "/ui/styles.json"));
  engine::ui::ItemIcons icons;
  RegisterItemIcons(db, icons);
  // The names come from the made-up folder but are resolved against the real styles and icons, so
  // the real names beside the bad ones must stay unreported.
  std::vector<SpriteUse> uses = SpriteNamesOfTheDataSet(folder, db);
  const auto problems = UnresolvedSpriteNames(uses, kData + "/ui", styles, icons);
  // The folder is removed before the assertions, since a failed ASSERT leaves the test at once and
  // would leave the files behind.
  std::filesystem::remove_all(folder);
  ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("templates/Odd.json: sprite \"made_up_grey\""), std::string::npos)
      << problems[0];
  EXPECT_NE(problems[1].find("scenes/odd.json: sprite \"NoSuchGun\" of atlas \"Arms\""),
            std::string::npos)
      << problems[1];
}

// Every look of a template, in the template's own space: what its icon is drawn from.
std::vector<std::string> LooksOf(engine::Resources& resources, const std::string& name) {
  std::vector<std::string> looks;
  engine::Object* root = resources.Instantiate(name);
  if (!root) return looks;
  // Multiplying by the inverse of the root's matrix takes out wherever the root stands, so two
  // templates are compared by their own layout.
  const glm::mat4 toRoot = glm::inverse(root->localToWorld());
  // A lambda cannot call itself by name, so it receives itself as the first argument and passes it
  // on to the children.
  const auto visit = [&](const auto& self, const engine::Object& o) -> void {
    for (const auto& component : o.components()) {
      const auto* look = dynamic_cast<const engine::ShapeLook*>(component.get());
      if (!look) continue;
      const glm::vec4 at = toRoot * o.localToWorld() * glm::vec4(look->offset, 1.0f);
      // One look becomes one line of text: shape, size, position in the root's space, colour and
      // whether it is tinted. Two looks match only if all of these print the same.
      looks.push_back(fmt::format("{} {} {} {} {} {} {} {} {} {} {}", look->shape, look->size.x,
                                  look->size.y, look->size.z, at.x, at.y, at.z, look->colour.x,
                                  look->colour.y, look->colour.z, look->tinted));
    }
    for (const engine::Object* child : o.children()) self(self, *child);
  };
  visit(visit, *root);
  // Sorting makes the result independent of the order of children and components, so the same
  // picture built in another order still compares equal.
  std::sort(looks.begin(), looks.end());
  return looks;
}

// An icon is its template's looks, so two items may share no looks and no plan its result.
TEST_F(DataSetCheck, NoTwoItemIconsAreTheSamePicture) {
  engine::ui::ItemIcons icons;
  RegisterItemIcons(db, icons);
  // The whole sorted list of looks is the key, so sharing a few looks is allowed and only a
  // complete match counts as the same picture.
  std::map<std::vector<std::string>, std::string> itemByLooks;
  std::set<std::string> planResults;
  const auto part = [&](const auto& table) {
    for (const auto& row : table.rows()) {
      const engine::ui::ItemIcon* icon = icons.Find(row.iconAtlas, row.iconName);
      // ASSERT inside the lambda leaves the lambda only, so the remaining tables are still checked
      // after a missing icon.
      ASSERT_NE(icon, nullptr) << row.name;
      EXPECT_EQ(icon->templateName, row.attachment);
      const std::vector<std::string> looks = LooksOf(data.resources, row.attachment);
      EXPECT_FALSE(looks.empty()) << row.attachment << " has no look to draw";
      // When the key is already there, emplace adds nothing and returns the earlier entry, so the
      // message can name both items.
      const auto [it, fresh] = itemByLooks.emplace(looks, row.attachment);
      EXPECT_TRUE(fresh) << row.attachment << " looks the same as " << it->second;
    }
  };
  part(db.allArm);
  part(db.allBody);
  part(db.allLeg);
  part(db.allHead);
  part(db.allBack);
  for (const DataItemPlan& plan : db.allPlan.rows()) {
    const engine::ui::ItemIcon* icon = icons.Find(plan.iconAtlas, plan.iconName);
    ASSERT_NE(icon, nullptr) << plan.name;
    EXPECT_EQ(icon->look, engine::ui::IconLook::Plan);
    // A plan's icon takes its templateName from the result, so a name that cannot be inserted
    // means two plans would show the same picture.
    EXPECT_TRUE(planResults.insert(icon->templateName).second) << plan.name;
  }
}

TEST_F(DataSetCheck, NamesAreUniqueAcrossKinds) {
  std::map<std::string, int> uses;
  const auto count = [&uses](const auto& table) {
    // One map counts over cards, parts and plans together, so an arm and a plan with the same name
    // give a count of 2 and fail. Buff names are checked in a set of their own below and may match
    // an item's.
    for (const auto& row : table.rows()) ++uses[row.name];
  };
  count(db.allAIIfParts);
  count(db.allAIThenParts);
  count(db.allArm);
  count(db.allBody);
  count(db.allLeg);
  count(db.allHead);
  count(db.allBack);
  count(db.allPlan);
  for (const auto& [name, n] : uses) EXPECT_EQ(n, 1) << name;
  std::set<std::string> buffNames;
  for (const Buff& buff : db.allBuff.rows()) EXPECT_TRUE(buffNames.insert(buff._name).second);
}

// The description key a weapon module formats, as the weapons read it.
std::optional<std::string> DescriptionKey(const std::string& module) {
  static const std::map<std::string, std::optional<std::string>> exceptions = {
      {"ArmLightningGun", "Arm_Des_ElectricGun"},
      {"ArmTurkey", std::nullopt},
      {"BackEMP", "Back_Des_Emp"},
      {"BackMiniGun", "Back_Des_Gatlin"},
      {"BackMortarAcid", "Back_Des_Acid"},
      {"BackMortarOil", "Back_Des_Oil"},
      {"BackMortarWater", "Back_Des_Water"},
      {"BackPanField", "Back_Des_PanShield"},
      {"BackShieldField", "Back_Des_Field"},
      {"Weapon_Plank", "Arm_Des_Plank"},
      {"Weapon_Sword", std::nullopt},
  };
  // The exceptions are tried first, because a name such as "BackEMP" would otherwise give
  // "Back_Des_EMP", which differs in case from its real key. An entry without a value means the
  // weapon has no description key.
  if (auto it = exceptions.find(module); it != exceptions.end()) return it->second;
  if (module.rfind("Arm", 0) == 0) return "Arm_Des_" + module.substr(3);
  // Anything that does not start with "Arm" is taken for a back, and its first four letters are
  // dropped. Callers pass only arm and back templates; a new weapon under another prefix needs an
  // entry among the exceptions.
  return "Back_Des_" + module.substr(4);
}

TEST_F(DataSetCheck, EveryLocalizationKeyOfTheDataHasBothLanguages) {
  const auto partKeys = [this](const auto& table) {
    for (const auto& row : table.rows()) ExpectKey(row.name, row.attachment);
  };
  partKeys(db.allArm);
  partKeys(db.allBody);
  partKeys(db.allLeg);
  partKeys(db.allHead);
  partKeys(db.allBack);
  const auto cardKeys = [this](const auto& table) {
    for (const auto& row : table.rows()) {
      ExpectKey(row.name, row.attachment);
      ExpectKey(row.des, row.attachment);
      // The second description is optional, so only a key that is present has to have texts.
      if (!row.des2.empty()) ExpectKey(row.des2, row.attachment);
    }
  };
  cardKeys(db.allAIIfParts);
  cardKeys(db.allAIThenParts);
  for (const auto& plan : db.allPlan.rows()) ExpectKey(plan.name, "plan");
  for (const Buff& buff : db.allBuff.rows()) ExpectKey(buff._hintText, buff._name);
  for (auto* keys :
       {&db.tutorialText, &db.tutorialTitle, &db.hintText, &db.hintTitle, &db.bonusText})
    for (const std::string& key : *keys) ExpectKey(key, "stage hints");
  for (const auto& row : db.allArm.rows()) {
    // An arm without a description key is skipped.
    if (auto key = DescriptionKey(row.attachment)) ExpectKey(*key, row.attachment);
  }
  // Dereferenced without a check, which holds because the exceptions without a key are both arms.
  // A back without one would have to be skipped as the arms are.
  for (const auto& row : db.allBack.rows())
    ExpectKey(*DescriptionKey(row.attachment), row.attachment);
  for (const char* key : {"Body_Des", "Leg_Des", "Head_Des", "Head_Des_Distance", "Head_Des_Energy",
                          "Head_Des_Time", "Head_Des_CD"})
    ExpectKey(key, "part descriptions");
}

TEST_F(DataSetCheck, CardsAgreeWithTheirTemplates) {
  const auto check = [this](const auto& table) {
    for (const auto& row : table.rows()) {
      // Takes the first component of the template's root as the card. The JSON is const, so []
      // cannot add a missing key: "components", its first entry and "fields" must be there.
      const json& fields = (*data.resources.Load(row.attachment))["components"][0]["fields"];
      // The row and the template both say whether the card has a parameter, and they have to
      // agree. With para 5 and paraMax 20 the template must have hasPara true; with para 5 and
      // paraMax 4 it must be false or absent.
      EXPECT_EQ(fields.value("hasPara", false), row.paraMax >= row.para) << row.attachment;
      // A card's component class bears the same name as its template.
      EXPECT_EQ((*data.resources.Load(row.attachment))["components"][0]["type"], row.attachment);
    }
  };
  check(db.allAIIfParts);
  check(db.allAIThenParts);
}

TEST_F(DataSetCheck, HeadsAndPlansCoverTheirCases) {
  std::set<std::string> flagSets;
  for (const auto& row : db.allHead.rows()) {
    const json& fields = (*data.resources.Load(row.attachment))["components"][0]["fields"];
    std::string on;
    // The flags are joined in a fixed order, with a space after each one. A head with two flags
    // gives "checkDistance checkEnergy " and so does not count as the head with checkDistance
    // alone.
    for (const char* flag : {"checkDistance", "checkEnergy", "checkTime", "checkCD"})
      if (fields.value(flag, false)) on += std::string(flag) + " ";
    flagSets.insert(on);
  }
  // The data needs a head with no flag and one for each single flag. Heads with several flags may
  // exist, but do not fill in for these.
  for (const char* set : {"", "checkDistance ", "checkEnergy ", "checkTime ", "checkCD "})
    EXPECT_TRUE(flagSets.count(set)) << "no head with exactly: " << set;

  // Each flag turns true once any plan shows the case and stays true, so four different plans may
  // supply the four cases.
  bool headResult = false, backResult = false, twoArms = false, samePair = false;
  for (const DataItemPlan& plan : db.allPlan.rows()) {
    headResult |= plan.resultType == DataItemPlan::ItemType::Head;
    backResult |= plan.resultType == DataItemPlan::ItemType::Back;
    // The comparisons are added as 0 or 1, which counts the arms among the three materials.
    const int arms = (plan.materialType_1 == DataItemPlan::ItemType::Arm) +
                     (plan.materialType_2 == DataItemPlan::ItemType::Arm) +
                     (plan.materialType_3 == DataItemPlan::ItemType::Arm);
    twoArms |= arms >= 2;
    // Only the first two materials are compared, by kind and id together, since the same id in two
    // tables names different items.
    samePair |=
        plan.materialType_1 == plan.materialType_2 && plan.materialID_1 == plan.materialID_2;
  }
  EXPECT_GE(db.allPlan.size(), 6u);
  EXPECT_TRUE(headResult && backResult && twoArms && samePair);
}

TEST_F(DataSetCheck, BuffsWithoutARemoverEndByThemselves) {
  for (int id : {0, 1, 4, 7, 8}) {
    const Buff* buff = db.FindBuff(id);
    ASSERT_NE(buff, nullptr);
    // A buff here must have some way to end: a type that runs out with time, or removal on a hit.
    // For a timed type a life time of 0 is not accepted either.
    EXPECT_TRUE(IsTimedBuffType(buff->_type) || buff->_hitRemove) << buff->_name;
    if (IsTimedBuffType(buff->_type)) {
      EXPECT_GT(buff->_lifeTime, 0.0f) << buff->_name;
    }
  }
}

TEST_F(DataSetCheck, ElevenLevelDesignsLoadAndCanBeCopied) {
  engine::LogCapture log;
  LevelDesign levels;
  ASSERT_TRUE(levels.LoadFolder(kData + "/levels", data.lookup));
  EXPECT_EQ(Problems(log), std::vector<std::string>{});
  ASSERT_EQ(levels.levelDesign.size(), 11u);
  for (const DataPlayerPtr& level : levels.levelDesign) {
    // A level passes only if it converts to a full robot. An absent part or array would fail here
    // rather than when its battle starts.
    EXPECT_TRUE(DataToRobot(*level)) << *level->playerID;  // every part and array is there
  }
}

// The starter robot is stored twice: as template names in slot "0" of the robot file, and as bag
// positions in the starter bag. This test follows the positions to names and compares them place
// by place, so both files must be edited together.
TEST_F(DataSetCheck, TheStarterRobotAgreesWithTheStarterBag) {
  engine::LogCapture log;
  const json slots = ReadJson("robot_slots.json");
  const DataPlayerPtr starter = ReadDataPlayer(slots.at("0"), data.lookup, "starter");
  EXPECT_EQ(Problems(log), std::vector<std::string>{});
  // Must pass before the rules are read: the loop below opens each rule's action list without
  // asking whether it is there.
  ASSERT_TRUE(DataToRobot(*starter));

  const json bag = ReadJson("starter_bag.json");
  const json& placement = bag.at("dataPlayerBag");
  // The template of the item at a bag position, or none for -1.
  const auto part = [&](const char* list, InventoryTypeCode kind, int position) {
    std::optional<std::string> name;
    if (position < 0) return name;
    // A placement holds a position in a bag list, not a catalogue id. The entry at that position
    // is the id, and the catalogue row of that id gives the template name.
    const int id = bag.at(list).at(position).get<int>();
    name = db.FindPart(kind, id)->attachment;
    return name;
  };
  // Turns an absent part into an absent name, so an empty slot in one file matches a -1 in the
  // other.
  const auto nameOf = [](const std::optional<TemplateRef>& ref) {
    return ref ? std::optional<std::string>(ref->name()) : std::nullopt;
  };
  EXPECT_EQ(nameOf(starter->body_slot_id),
            part("BagBody", InventoryTypeCode::Body, placement["body_bag_id"]));
  EXPECT_EQ(nameOf(starter->left_slot_id),
            part("BagArm", InventoryTypeCode::Arm, placement["left_bag_id"]));
  EXPECT_EQ(nameOf(starter->right_slot_id),
            part("BagArm", InventoryTypeCode::Arm, placement["right_bag_id"]));
  EXPECT_EQ(nameOf(starter->leg_slot_id),
            part("BagLeg", InventoryTypeCode::Leg, placement["leg_bag_id"]));
  EXPECT_EQ(nameOf(starter->head_slot_id),
            part("BagHead", InventoryTypeCode::Head, placement["head_bag_id"]));
  EXPECT_EQ(nameOf(starter->back_slot_id),
            part("BagBack", InventoryTypeCode::Back, placement["back_bag_id"]));
  EXPECT_NE(placement["left_bag_id"], placement["right_bag_id"]);  // one owned arm per arm slot

  std::set<int> usedCards;
  for (int r = 0; r < kRulesPerProgram; ++r) {
    const int ifPosition = placement["AI_If_bag_id"][r];
    const std::optional<std::string> ifCard =
        ifPosition < 0 ? std::nullopt
                       : std::optional<std::string>(
                             db.FindIf(bag["BagIf"][ifPosition].get<int>())->attachment);
    EXPECT_EQ(nameOf(starter->rules[r].AI_If_slot_id), ifCard) << "rule " << r + 1;
    const int ifPosition1 = placement["AI_If1_bag_id"][r];
    const std::optional<std::string> ifCard1 =
        ifPosition1 < 0 ? std::nullopt
                        : std::optional<std::string>(
                              db.FindIf(bag["BagIf"][ifPosition1].get<int>())->attachment);
    EXPECT_EQ(nameOf(starter->rules[r].AI_If_slot1_id), ifCard1) << "rule " << r + 1 << " B";
    for (int i = 0; i < kActionsPerRule; ++i) {
      const int position = placement["AI_then_bag_id"][r][i];
      const std::optional<std::string> card =
          position < 0 ? std::nullopt
                       : std::optional<std::string>(
                             db.FindThen(bag["BagThen"][position].get<int>())->attachment);
      // Comparing place by place also covers the gaps: an empty action has to stand at the same
      // index in both files.
      EXPECT_EQ(nameOf((*starter->rules[r].AI_then_slot_id)[i]), card) << r + 1 << "/" << i;
      // Empty places all hold -1, so only real positions go into the set. It covers the action
      // cards alone; condition cards are not tested for double use.
      if (position >= 0) {
        EXPECT_TRUE(usedCards.insert(position).second) << "a card placed twice";
      }
    }
  }
  RobotPartIds ids;
  ids.body = bag["BagBody"][placement["body_bag_id"].get<int>()];
  ids.leftArm = bag["BagArm"][placement["left_bag_id"].get<int>()];
  ids.rightArm = bag["BagArm"][placement["right_bag_id"].get<int>()];
  ids.leg = bag["BagLeg"][placement["leg_bag_id"].get<int>()];
  // The back counts towards the score; the head never does.
  if (const int back = placement["back_bag_id"]; back >= 0) ids.back = bag["BagBack"][back];
  // The score is stored in the robot file and not worked out on loading there, so changing a
  // part's score in the catalogue makes this fail until the stored number follows.
  EXPECT_EQ(starter->robotScore, db.RobotScore(ids));
}

}  // namespace
}  // namespace kestrom
