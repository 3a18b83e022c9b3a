// One row per melee and shield arm class and the same tests over every row: the class's fields
// and defaults, its description and mass, the energy test at exactly the cost with its hint,
// and no part status before a strike has landed.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "tests/game/weapons/MeleeRows.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

using nlohmann::json;

// What the shared tests need to know of one class. A null pointer in `cost`, `usedField` or `key`
// picks another path in the tests, so it has a meaning of its own and is no gap to fill in.
struct MeleeRow {
  const char* name;                 // the class and its template
  std::vector<std::string> fields;  // in declaration order
  json defaults;                    // field -> default of a new component
  const char* cost;       // the field the energy must exceed for a use; null: no energy test
  bool hint;              // energy at the cost while switched on gives the energy-short hint
  const char* usedField;  // a bool field that changes at a use; null: a use pays energy
  // The value `usedField` has once a use has begun: false for isReady, true for isInAttack and
  // isOnFire. It is not read when `usedField` is null.
  bool usedValue;
  const char* key;  // description key; null: `text` is the description
  std::vector<float> arguments;
  // Stands last and has a default, so rows with a key can leave it out. ArmTurkey has a null key
  // and therefore must give it.
  const char* text = nullptr;
};

// Shared by ArmKnife and ArmSickle. It has to stay above the table, because objects in one file
// are initialised in the order they are defined and the rows copy this list.
const std::vector<std::string> kKnifeFields = {
    "knifeAnimator", "isOnFire",      "damage",    "energyCost",     "isReady",
    "attackRate",    "coolDownTimer", "hitEffect", "effectPosition", "intro",
    "mass",          "core",          "sound"};

// Rows are filled by position, so the order of MeleeRow's members counts. The sickle's arguments
// {7.5, 2, 10, 5} are its damage, mass, energy cost and attack rate, in the order its text takes
// them. The two shields have no cost and so skip the energy test.
const MeleeRow kMeleeRows[] = {
    {"ArmKnife",
     kKnifeFields,
     {{"damage", 7.5},
      {"energyCost", 5},
      {"attackRate", 5},
      {"coolDownTimer", 5},
      {"mass", 2},
      {"isReady", true},
      {"isOnFire", false}},
     "energyCost",
     true,
     "isReady",
     false,
     "Arm_Des_Knife",
     {7.5f, 2, 5, 5}},
    {"ArmSickle",
     kKnifeFields,
     {{"damage", 7.5},
      {"energyCost", 10},
      {"attackRate", 5},
      {"coolDownTimer", 5},
      {"mass", 2},
      {"isReady", true}},
     "energyCost",
     true,
     "isReady",
     false,
     "Arm_Des_Sickle",
     {7.5f, 2, 10, 5}},
    {"ArmBat",
     {"batAnimator", "isOnFire", "damage", "energyCost", "isReady", "attackRate", "coolDownTimer",
      "hitEffect", "effectPosition", "forcePara", "intro", "mass", "col", "core", "sound"},
     {{"damage", 5},
      {"energyCost", 0},
      {"attackRate", 10},
      {"coolDownTimer", 10},
      {"mass", 1},
      {"forcePara", 150},
      {"isReady", true}},
     "energyCost",
     false,
     "isReady",
     false,
     "Arm_Des_Bat",
     {5, 1, 0, 10}},
    {"ArmPan",
     {"panAnimator", "isOnFire", "damage", "energyCost", "isReady", "attackRate", "coolDownTimer",
      "hitEffect", "effectPosition", "intro", "mass", "core"},
     {{"damage", 1},
      {"energyCost", 0},
      {"attackRate", 1},
      {"coolDownTimer", 1},
      {"mass", 1},
      {"isReady", true}},
     "energyCost",
     false,
     "isReady",
     false,
     "Arm_Des_Pan",
     {1, 1, 0, 1}},
    {"ArmAxe",
     {"Animator", "isOnFire", "damage", "energyCost", "isReady", "attackRate", "coolDownTimer",
      "hitEffect", "effectPosition", "intro", "mass", "axeBullet", "core", "mainCamera"},
     {{"damage", 7.5},
      {"energyCost", 10},
      {"attackRate", 5},
      {"coolDownTimer", 5},
      {"mass", 2},
      {"isReady", true}},
     "energyCost",
     true,
     "isReady",
     false,
     "Arm_Des_Axe",
     {7.5f, 2, 10, 5}},
    {"ArmSpear",
     {"damage", "hitEffect", "SpearAnimator", "isReady", "isInCD", "isInAttack", "coolDownTimer",
      "CDtime", "energyCost", "col", "intro", "mass", "core", "sound"},
     {{"damage", 14},
      {"isReady", true},
      {"isInCD", false},
      {"isInAttack", false},
      {"coolDownTimer", 10},
      {"CDtime", 10},
      {"energyCost", 0},
      {"mass", 1}},
     "energyCost",
     false,
     "isInAttack",
     true,
     "Arm_Des_Spear",
     {14, 1, 0, 10}},
    {"ArmLightSaber",
     {"damage", "hitEffect", "enemy", "isReady", "isInCD", "coolDownTimer", "CDtime",
      "effectPosition", "energyCost", "col", "intro", "mass", "fx", "core", "sound"},
     {{"damage", 80},
      {"isReady", true},
      {"isInCD", false},
      {"coolDownTimer", 10},
      {"CDtime", 10},
      {"energyCost", 80},
      {"mass", 3}},
     "energyCost",
     true,
     "isReady",
     false,
     "Arm_Des_LightSaber",
     {80, 3, 80, 10}},
    {"ArmSaw",
     {"dps", "hitEffect", "SawAnimator", "isOnFire", "effectPosition", "energyCostPerSec", "intro",
      "mass", "core", "sound"},
     {{"dps", 7}, {"isOnFire", false}, {"energyCostPerSec", 5}, {"mass", 4}},
     "energyCostPerSec",
     true,
     nullptr,
     false,
     "Arm_Des_Saw",
     {7, 4, 5}},
    {"ArmFireGun",
     {"dps", "FireEffect", "FireEffect2", "fireCollider", "isOnFire", "energyCostPerSec", "intro",
      "mass", "core"},
     {{"dps", 3}, {"isOnFire", false}, {"energyCostPerSec", 4}, {"mass", 3}},
     "energyCostPerSec",
     true,
     nullptr,
     false,
     "Arm_Des_FireGun",
     {3, 3, 4}},
    {"ArmTurkey",
     {"damage", "hitEffect", "TurkeyAnimator", "isOnFire", "effectPosition", "energyCostPerSec",
      "intro", "mass", "core"},
     {{"damage", 10}, {"isOnFire", false}, {"energyCostPerSec", 1}, {"mass", 3}},
     "energyCostPerSec",
     false,
     "isOnFire",
     true,
     nullptr,
     {},
     "武器：火鸡\n伤害：10\n重量：3\n每秒能耗：1"},
    {"ArmShield",
     {"hp", "dieEffect", "ShieldAnimator", "intro", "mass", "core"},
     {{"hp", 50}, {"mass", 2}},
     nullptr,
     false,
     nullptr,
     false,
     "Arm_Des_Shield",
     {50, 2}},
    {"ArmBigShield",
     {"hp", "dieEffect", "ShieldAnimator", "intro", "mass", "core", "isOnFire", "isAttack",
      "forcePara", "sound", "attackRate", "coolDownTimer", "isReady", "damage", "hitEffect",
      "effectPosition"},
     {{"hp", 100},
      {"mass", 3},
      {"isOnFire", false},
      {"isAttack", false},
      {"forcePara", 100},
      {"attackRate", 10},
      {"coolDownTimer", 10},
      {"isReady", true},
      {"damage", 30}},
     nullptr,
     false,
     nullptr,
     false,
     "Arm_Des_BigShield",
     {100, 3, 30, 10}},
};

// Names each test after its class. GoogleTest wants these names unique and made of letters, digits
// and underscores, so a class can have one row here and no more.
std::string RowName(const ::testing::TestParamInfo<MeleeRow>& info) {
  return info.param.name;
}

// Mounts the row's arm for every test and reads it through the field registry, so the tests need
// no class of their own for each arm.
class MeleeTable : public ::testing::TestWithParam<MeleeRow>, public WeaponRig {
 protected:
  void SetUp() override { MountModule(GetParam().name, "LeftArm"); }

  // Finds the field by its registered name and gets its value as JSON. The check is an EXPECT
  // because the fatal ASSERT can stand only in functions returning void.
  json Read(const char* field) const {
    const engine::FieldInfo* info = Module().info().Field(field);
    EXPECT_NE(info, nullptr) << field;
    // An unknown field gives a null JSON value; turning that into a float or bool throws, so the
    // test still fails and does not go on with a made-up number.
    return info ? info->write(Module()) : json();
  }
  // Needs a row with a `cost`; the energy test skips the others before it calls this.
  float Cost() const { return Read(GetParam().cost).get<float>(); }
  bool Used() const {
    const MeleeRow& row = GetParam();
    // Most rows show a use by a state change: the knife's isReady turning false is one. The saw
    // and the flame gun name no field, so for them a use is seen by the energy lying below the
    // value the rig holds it at.
    if (row.usedField) return Read(row.usedField).get<bool>() == row.usedValue;
    return Core(1).mp < fixedMp;
  }
};

TEST_P(MeleeTable, FieldsAreTheClasssInDeclarationOrderWithItsDefaults) {
  const MeleeRow& row = GetParam();
  const engine::ComponentInfo* info = engine::ComponentRegistry::Instance().Find(row.name);
  ASSERT_NE(info, nullptr);
  std::vector<std::string> names;
  for (const engine::FieldInfo& field : info->fields) names.push_back(field.name);
  // Compares the whole list, so a missing, an extra or a moved field fails alike.
  EXPECT_EQ(names, row.fields);
  // The defaults are those of the class, so they are read from a newly created component and not
  // from the mounted one, which comes from a template.
  const auto fresh = info->create();
  for (const auto& [field, value] : row.defaults.items()) {
    const engine::FieldInfo* described = info->Field(field);
    ASSERT_NE(described, nullptr) << field;
    const json actual = described->write(*fresh);
    if (value.is_number()) {
      EXPECT_NEAR(actual.get<double>(), value.get<double>(), 1e-6) << field;
    } else {
      EXPECT_EQ(actual, value) << field;
    }
  }
}

// The expected text is formatted from the row's own arguments, so a module that passes a wrong
// value or a wrong order is caught. The core must hold the same text, and the mass on its left
// side.
TEST_P(MeleeTable, TheDescriptionIsItsTextAndTheMassGoesToItsSide) {
  const MeleeRow& row = GetParam();
  std::vector<engine::ui::FormatArg> args(row.arguments.begin(), row.arguments.end());
  const std::string expected = row.key ? localization.Format(row.key, args) : row.text;
  EXPECT_EQ(Module().intro, expected);
  EXPECT_EQ(Core(1).leftArmIntro, expected);
  EXPECT_FLOAT_EQ(Core(1).massLeft, Module().mass);
}

// The energy must exceed the cost, not just reach it. ArmSickle at exactly 10 pays nothing and
// gives the hint; at 10.5 it is used. ArmBat costs 0, so it is refused at an energy of 0, without
// a hint, and used at 0.5.
TEST_P(MeleeTable, EnergyAtTheCostIsRefusedWithTheRowsHintAndJustAboveItIsUsed) {
  const MeleeRow& row = GetParam();
  // Must come before the first Cost(), which would look up a field with a null name.
  if (!row.cost) GTEST_SKIP() << "no energy test";
  FixEnergy(Cost());
  SwitchOn();
  Step(2);
  EXPECT_FALSE(Used());
  EXPECT_FLOAT_EQ(Core(1).mp, Cost()) << "nothing paid";
  EXPECT_EQ(EnergyHintShown(), row.hint);
  FixEnergy(Cost() + 0.5f);
  SwitchOn();
  Step(1);
  EXPECT_TRUE(Used());
}

TEST_P(MeleeTable, NoPartStatusIsSetBeforeAStrikeHasLanded) {
  // Far above each cost in the table, so a status left at Normal cannot come from an arm that
  // lacked the energy for its use.
  FixEnergy(1000);
  SwitchOn();
  Step(5);
  EXPECT_EQ(Core(1).leftArmStatus, CoreSystem::PartStatus::Normal);
}

// Runs the four tests for each of the 12 rows. A new class needs a row and nothing else to be
// covered.
INSTANTIATE_TEST_SUITE_P(Arms, MeleeTable, ::testing::ValuesIn(kMeleeRows), RowName);

}  // namespace

// Stands outside the unnamed namespace so that the module table's completeness test in another
// file can link to it, while the table itself stays private. Comparing a string_view with a `const
// char*` compares the characters, not the addresses.
bool HasMeleeRow(std::string_view className) {
  return std::any_of(std::begin(kMeleeRows), std::end(kMeleeRows),
                     [&](const MeleeRow& row) { return className == row.name; });
}

}  // namespace kestrom::testing
