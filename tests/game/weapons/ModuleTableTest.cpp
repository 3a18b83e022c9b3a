// One row per weapon module class and the same tests over every row: the class's fields and
// defaults, its cycle (first use, count, energy test, hint, clock while off, no enemy), its
// reports (ammunition, buff, readiness, description) and what one use spawns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "game/battle/BuffSystem.h"
#include "tests/game/weapons/MeleeRows.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

using nlohmann::json;

// A row says three things: what the class declares, how the mounted template behaves, and what one
// use leaves in the world. The tests branch on these values. Two classes are also named in the
// tests: ArmGun for its energy rule and ArmDoubleGun for its two rounds a shot.
struct ModuleRow {
  const char* name;  // the class and its template
  // "LeftArm" or "Back". The tests also read it to choose the side on which they look for
  // description, mass and status, and whether an ammunition count is to be shown.
  const char* mount;
  std::vector<std::string> fields;  // in declaration order
  // Lists just the defaults worth pinning down; a field left out here is still checked by name and
  // place in `fields`, but its value is not looked at.
  json defaults;                    // field -> default of a new component
  // Not always the default count. ArmDoubleGun's 300 rounds make 150 uses. Counted rows without a
  // bulletNumMax field give one use more than their default bulletNum: 21 from 20 for BackCannon,
  // 11 from 10 for BackShieldField.
  int uses;                         // from the template's count; -1: unlimited
  // Has no effect for ArmGun, which is used at an energy equal to its cost, so the test has no
  // refusal to check there.
  bool hint;                        // the energy-short hint when a use is due and energy short
  // True for ArmRPG: switched off for a whole interval, it is ready again when switched on. False
  // for ArmGun, which has to wait out the rest of its interval while on.
  bool clockWhileOff;               // the clock goes on while switched off
  // False does not mean that the class has no enemy field: ArmRPG has one and is used without an
  // enemy all the same.
  bool idleWithoutEnemy;
  // Added by the switch-on and removed by the switch-off. The empty value is -1 because 0 is a
  // real buff id, the one BackHeal gives.
  int buff;                      // the firing buff id, -1 for none
  // ArmRocket and ArmLightningGun set it: two frames after the switch-on their part status must be
  // CoolDown, where the other rows must still show Normal.
  bool readiness;                // sets the part status from its clock
  // Null as well for BackAmmo, BackHeal, BackSpeed and BackPanField, whose uses are counted by
  // their payments.
  const char* spawnName;         // the object one use creates; null for a ray
  // Every object found under `spawnName` must carry it. It differs by kind: the guns' bullets have
  // "Player1Bullet", shells and mines "Player1", and oil and water "Untagged".
  const char* spawnTag;          // its tag
  // An object reference is compared by the name it is written as: BulletMagic's enemy must come
  // out as "Player2" and its me as "Player1". An empty entry checks no field, just the spawn and
  // its tag.
  json spawnFields;              // component -> field -> value after the use
  const char* key;               // description key
  // In the order the text takes them, which is not the order of the fields. BackAmmo's {2, 30, 10}
  // are its mass, its cost and its interval.
  std::vector<float> arguments;  // description arguments, from the template's values
  // Above zero for BackCannon alone: it pays in the first frame and its shell comes after the
  // charge, which its fireTime of 1 second sets.
  double shows = 0.0;            // seconds from a payment until the use shows (the cannon's charge)
  // Unlike `buff`, this one comes with the use and must still be there after the switch-off.
  // BackHeal gives 0 and BackSpeed gives 1.
  int useBuff = -1;              // the buff one use gives the own robot, -1 for none
};

// These shared lists have to stand above the table, since the rows copy them while the table is
// being initialised, and that follows the order of definition in the file.
const std::vector<std::string> kGunFields = {
    "bullet", "fireEffect", "firePosition", "isOnFire",     "attackRate",
    "timer",  "enemy",      "bulletNum",    "bulletNumMax", "damage",
    "mpCost", "intro",      "mass",         "core",         "sound"};
// The same names as in kGunFields with firePosition and fireEffect changing places. The order is
// part of what is compared, so the two lists cannot be merged.
const std::vector<std::string> kHandGunFields = {
    "bullet", "firePosition", "fireEffect", "isOnFire",     "attackRate",
    "timer",  "enemy",        "bulletNum",  "bulletNumMax", "damage",
    "mpCost", "intro",        "mass",       "core",         "sound"};
// Used as it stands by ArmMachineGun; ArmShieldGun takes it with its four shield fields put
// behind, 22 names in all.
const std::vector<std::string> kMachineGunFields = {
    "bullet",         "firePosition", "fireEffect",   "isOnFire", "attackRate", "timer",
    "enemy",          "bulletNum",    "bulletNumMax", "damage",   "mpCost",     "bulletNumOnce",
    "bulletLifeTime", "intro",        "mass",         "core",     "sound",      "isAddBuff"};

// For BackAmmo, BackHeal and BackSpeed, which spawn nothing and so have neither a template field
// nor a fire point.
const std::vector<std::string> kSupportFields = {"isOnFire", "attackRate", "timer", "bulletNum",
                                                 "mpCost",   "intro",      "mass",  "core"};

// The arm droppers after their template field.
const std::vector<std::string> kDropperFields = {
    "firePosition", "isOnFire", "attackRate", "timer", "bulletNum",
    "bulletNumMax", "mpCost",   "intro",      "mass",  "core"};
// Shared by ArmAcid, ArmAcidHot, ArmWater and ArmWaterElec. A braced list of pairs that each begin
// with a string becomes a JSON object, which is what lets the tests walk it by field name.
const json kDropperDefaults = {
    {"attackRate", 5}, {"timer", 5}, {"bulletNumMax", 10}, {"mpCost", 10}, {"mass", 2}};

// Puts a class's own template field before a shared list. After("bulletAcid", kDropperFields)
// gives 11 names with bulletAcid at the front, as the class declares them.
std::vector<std::string> After(std::string first, const std::vector<std::string>& rest) {
  std::vector<std::string> fields{std::move(first)};
  fields.insert(fields.end(), rest.begin(), rest.end());
  return fields;
}

// Puts a class's extra fields behind a shared list. The list is taken by value, so the shared one
// stays as it is for the other rows.
std::vector<std::string> Plus(std::vector<std::string> fields,
                              std::initializer_list<std::string> more) {
  fields.insert(fields.end(), more);
  return fields;
}

// Filled by position, and the three flags after the use count are all bools, so two of them
// swapped would still compile. In ArmRocket's row, 10, true, true, true, 2, true means ten uses, a
// hint, a clock that runs while off, idle without an enemy, firing buff 2 and a part status.
const ModuleRow kRows[] = {
    {"ArmGun",
     "LeftArm",
     kGunFields,
     {{"attackRate", 1}, {"bulletNumMax", 99}, {"damage", 1}, {"mpCost", 0}, {"mass", 1}},
     99,
     false,
     false,
     true,
     -1,
     false,
     "Bullet",
     "Player1Bullet",
     {{"Bullet", {{"damage", 1}}}},
     "Arm_Des_Gun",
     {1, 1, 0, 1}},
    {"ArmHandGun",
     "LeftArm",
     kHandGunFields,
     {{"attackRate", 0.5}, {"bulletNumMax", 99}, {"damage", 1}, {"mpCost", 1}, {"mass", 2}},
     99,
     true,
     false,
     true,
     -1,
     false,
     "Bullet",
     "Player1Bullet",
     {{"Bullet", {{"damage", 1}}}},
     "Arm_Des_HandGun",
     {1, 2, 1, 0.5}},
    {"ArmShotGun",
     "LeftArm",
     {"bullet", "firePosition", "fireEffect", "isOnFire", "attackRate", "timer", "enemy",
      "bulletNum", "bulletNumMax", "damage", "mpCost", "bulletNumOnce", "intro", "mass", "core",
      "sound"},
     {{"attackRate", 2},
      {"bulletNumMax", 8},
      {"damage", 1},
      {"mpCost", 4},
      {"mass", 2},
      {"bulletNumOnce", 10}},
     8,
     true,
     false,
     true,
     -1,
     false,
     "Bullet",
     "Player1Bullet",
     {{"Bullet", {{"damage", 1}}}},
     "Arm_Des_ShotGun",
     {10, 2, 4, 2}},
    {"ArmDoubleGun",
     "LeftArm",
     {"bullet", "firePosition1", "firePosition2", "fireEffect", "isOnFire", "attackRate", "timer",
      "enemy", "bulletNum", "bulletNumMax", "damage", "mpCost", "bulletLifeTime", "intro", "mass",
      "core"},
     {{"attackRate", 0.2},
      {"bulletNumMax", 300},
      {"damage", 0.2},
      {"mpCost", 0.2},
      {"bulletLifeTime", 2},
      {"mass", 2}},
     150,
     true,
     false,
     true,
     -1,
     false,
     "Bullet",
     "Player1Bullet",
     {{"Bullet", {{"damage", 0.2}, {"lifeTime", 2}}}},
     "Arm_Des_DoubleGun",
     {0.2f, 2, 0.2f, 0.2f}},
    {"ArmMachineGun",
     "LeftArm",
     kMachineGunFields,
     {{"attackRate", 0.1},
      {"bulletNumMax", 300},
      {"damage", 0.5},
      {"mpCost", 0.2},
      {"bulletLifeTime", 2},
      {"mass", 3},
      {"bulletNumOnce", 1},
      {"isAddBuff", false}},
     300,
     true,
     false,
     true,
     2,
     false,
     "Bullet",
     "Player1Bullet",
     {{"Bullet", {{"damage", 0.5}, {"lifeTime", 2}}}},
     "Arm_Des_MachineGun",
     {0.5f, 3, 0.2f, 0.1f}},
    {"ArmShieldGun",
     "LeftArm",
     Plus(kMachineGunFields, {"hp", "dieEffect", "meshShield", "colShield"}),
     {{"attackRate", 0.1},
      {"bulletNumMax", 300},
      {"damage", 0.5},
      {"mpCost", 0.2},
      {"bulletLifeTime", 2},
      {"mass", 3},
      {"bulletNumOnce", 1},
      {"hp", 50}},
     300,
     true,
     false,
     true,
     2,
     false,
     "Bullet",
     "Player1Bullet",
     {{"Bullet", {{"damage", 0.5}, {"lifeTime", 2}}}},
     "Arm_Des_ShieldGun",
     {0.5f, 3, 0.2f, 0.1f, 50}},
    {"ArmSideGun",
     "LeftArm",
     {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "enemy", "bulletNum",
      "bulletNumMax", "damage", "mpCost", "bulletNumOnce", "bulletLifeTime", "intro", "mass",
      "SideGunAnimator", "core"},
     {{"attackRate", 0.05},
      {"bulletNumMax", 500},
      {"damage", 1},
      {"mpCost", 0.1},
      {"bulletLifeTime", 2},
      {"mass", 1},
      {"bulletNumOnce", 1}},
     500,
     true,
     false,
     false,
     -1,
     false,
     "Bullet",
     "Player1Bullet",
     {{"Bullet", {{"damage", 1}, {"lifeTime", 2}, {"speed", 20}}}},
     "Arm_Des_SideGun",
     {1, 1, 0.1f, 0.05f}},
    {"BackMiniGun",
     "Back",
     {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "bulletNum", "bulletNumMax",
      "damage", "mpCost", "bulletLifeTime", "intro", "mass", "core", "sound", "isAddBuff"},
     {{"attackRate", 0.1},
      {"bulletNumMax", 1000},
      {"damage", 0.5},
      {"mpCost", 0.4},
      {"bulletLifeTime", 2},
      {"mass", 3}},
     1000,
     false,
     false,
     false,
     10,
     false,
     "Bullet",
     "Player1Bullet",
     {{"Bullet", {{"damage", 0.5}, {"lifeTime", 2}}}},
     "Back_Des_Gatlin",
     {0.5f, 3, 0.4f, 0.1f}},
    {"ArmFlintlock",
     "LeftArm",
     {"firePosition", "isOnFire", "attackRate", "timer", "enemy", "bulletNum", "bulletNumMax",
      "damage", "forcePara", "mpCost", "intro", "mass", "core", "sound", "hitEffect", "fireEffect",
      "chargeEffect"},
     {{"attackRate", 10},
      {"bulletNumMax", 10},
      {"damage", 30},
      {"mpCost", 40},
      {"mass", 2},
      {"forcePara", 10}},
     10,
     false,
     true,
     false,
     -1,
     false,
     nullptr,
     nullptr,
     {},
     "Arm_Des_Flintlock",
     {30, 2, 40, 10, 10}},
    {"BackSniper",
     "Back",
     {"firePosition", "isOnFire", "attackRate", "timer", "bulletNum", "bulletNumMax", "damage",
      "mpCost", "intro", "mass", "core", "sound", "hitEffect", "fireEffect"},
     {{"attackRate", 5}, {"bulletNumMax", 30}, {"damage", 15}, {"mpCost", 20}, {"mass", 3}},
     30,
     false,
     true,
     false,
     -1,
     false,
     nullptr,
     nullptr,
     {},
     "Back_Des_Sniper",
     {15, 3, 20, 5}},
    {"ArmDelayShotGun",
     "LeftArm",
     {"bullet", "firePosition", "fireEffect", "isOnFire", "attackRate", "timer", "enemy",
      "bulletNum", "bulletNumMax", "damage", "mpCost", "intro", "mass", "core"},
     {{"attackRate", 2}, {"bulletNumMax", 6}, {"damage", 2}, {"mpCost", 4}, {"mass", 3}},
     6,
     true,
     false,
     true,
     -1,
     false,
     "BulletDelayShotGun",
     "Player1Bullet",
     {{"BulletDelayShotGun", {{"damage", 2}}}},
     "Arm_Des_DelayShotGun",
     {2, 3, 4, 2}},
    {"ArmMagicGun",
     "LeftArm",
     {"bullet", "firePosition", "fireEffect", "isOnFire", "attackRate", "timer", "enemy", "me",
      "bulletNum", "bulletNumMax", "damage", "mpCost", "bulletNumOnce", "bulletLifeTime", "intro",
      "mass", "core", "sound", "isAddBuff"},
     {{"attackRate", 0.1},
      {"bulletNumMax", 100},
      {"damage", 0.7},
      {"mpCost", 0.6},
      {"bulletLifeTime", 5},
      {"mass", 3},
      {"bulletNumOnce", 1}},
     100,
     true,
     false,
     true,
     2,
     false,
     "BulletMagic",
     "Player1Bullet",
     {{"BulletMagic", {{"damage", 0.7}, {"lifeTime", 5}, {"enemy", "Player2"}, {"me", "Player1"}}}},
     "Arm_Des_MagicGun",
     {0.7f, 3, 0.6f, 0.1f}},
    {"ArmAcidGun",
     "LeftArm",
     {"bullet", "firePosition", "fireEffect", "sound", "isOnFire", "attackRate", "timer", "enemy",
      "me", "core", "bulletNum", "bulletNumMax", "damage", "mpCost", "mass", "intro",
      "bulletLifeTime"},
     {{"attackRate", 5},
      {"bulletNumMax", 12},
      {"damage", 1},
      {"mpCost", 20},
      {"mass", 2},
      {"bulletLifeTime", 10}},
     12,
     true,
     true,
     true,
     -1,
     false,
     "BulletAcidGun",
     "Player1Bullet",
     {{"BulletAcidGun",
       {{"damage", 1}, {"lifeTime", 10}, {"enemy", "Player2"}, {"me", "Player1"}}}},
     "Arm_Des_AcidGun",
     {1, 2, 20, 5}},
    {"ArmRPG",
     "LeftArm",
     {"bullet", "firePosition", "fireEffect", "isOnFire", "attackRate", "timer", "enemy", "core",
      "bulletNum", "bulletNumMax", "damage", "mpCost", "mass", "intro"},
     {{"attackRate", 5}, {"bulletNumMax", 10}, {"damage", 30}, {"mpCost", 20}, {"mass", 4}},
     10,
     true,
     true,
     false,
     -1,
     false,
     "BulletRPG",
     "Player1",
     {{"BulletRPG", {{"damage", 30}}}},
     "Arm_Des_RPG",
     {30, 4, 20, 5}},
    {"ArmRocket",
     "LeftArm",
     {"bullet", "firePosition", "fireEffect", "isOnFire", "isAddBuff", "attackRate", "timer",
      "enemy", "core", "bulletNum", "bulletNumMax", "damage", "mpCost", "mass", "intro"},
     {{"attackRate", 5}, {"bulletNumMax", 10}, {"damage", 15}, {"mpCost", 20}, {"mass", 4}},
     10,
     true,
     true,
     true,
     2,
     true,
     "BulletRocket",
     "Player1",
     {{"BulletRocket", {{"damage", 15}, {"enemy", "Player2"}}}},
     "Arm_Des_Rocket",
     {15, 4, 20, 5}},
    {"ArmLightningGun",
     "LeftArm",
     {"bullet", "firePosition", "isOnFire", "isAddBuff", "attackRate", "timer", "enemy", "core",
      "bulletNum", "bulletNumMax", "damageRate", "mpCost", "mass", "intro"},
     {{"attackRate", 10}, {"bulletNumMax", 5}, {"damageRate", 0.5}, {"mpCost", 50}, {"mass", 3}},
     5,
     true,
     true,
     true,
     2,
     true,
     "BulletElectricRocket",
     "Player1",
     {{"BulletElectricRocket", {{"damage", 0.5}, {"enemy", "Player2"}}}},
     "Arm_Des_ElectricGun",
     {0.5f, 3, 50, 10}},
    {"BackMissile",
     "Back",
     {"bullet", "firePosition", "fireEffect", "isOnFire", "attackRate", "timer", "enemy", "core",
      "bulletNum", "bulletNumMax", "damage", "mpCost", "mass", "intro"},
     {{"attackRate", 5}, {"bulletNumMax", 10}, {"damage", 15}, {"mpCost", 20}, {"mass", 4}},
     10,
     false,
     true,
     true,
     -1,
     false,
     "BulletRocket",
     "Player1",
     {{"BulletRocket", {{"damage", 15}, {"enemy", "Player2"}}}},
     "Back_Des_Missile",
     {15, 4, 20, 5}},
    {"BackCannon",
     "Back",
     {"bullet", "firePosition", "fireEffect", "chargeEffect", "sound", "isOnFire", "attackRate",
      "timer", "enemy", "core", "bulletNum", "damage", "mpCost", "mass", "intro", "fireTime",
      "mainCamera"},
     {{"attackRate", 5},
      {"bulletNum", 20},
      {"damage", 30},
      {"mpCost", 20},
      {"mass", 4},
      {"fireTime", 1}},
     21,
     false,
     true,
     false,
     -1,
     false,
     "BulletCannon",
     "Player1",
     {{"BulletCannon", {{"damage", 30}}}},
     "Back_Des_Cannon",
     {30, 4, 20, 5},
     1.0},
    {"BackEMP",
     "Back",
     {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "enemy", "core", "bulletNum",
      "damage", "mpCost", "mass", "intro"},
     {{"attackRate", 5}, {"bulletNum", 20}, {"damage", 10}, {"mpCost", 20}, {"mass", 3}},
     21,
     false,
     true,
     false,
     -1,
     false,
     "BulletEMP",
     "Player1",
     {{"BulletEMP", {{"damage", 10}}}},
     "Back_Des_Emp",
     {10, 3, 20, 5}},
    {"BackTurret",
     "Back",
     {"turret", "firePosition", "isOnFire", "attackRate", "timer", "enemy", "bulletNum",
      "bulletNumMax", "damage", "mpCost", "intro", "mass", "core"},
     {{"attackRate", 10}, {"bulletNumMax", 8}, {"damage", 5}, {"mpCost", 30}, {"mass", 3}},
     8,
     false,
     true,
     false,
     -1,
     false,
     "BulletTurret",
     "Player1",
     {{"BulletTurret", {{"damage", 5}, {"enemy", "Player2"}}}},
     "Back_Des_Turret",
     {5, 3, 30, 10}},
    {"ArmMine",
     "LeftArm",
     {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "enemy", "bulletNum",
      "bulletNumMax", "damage", "mpCost", "intro", "mass", "core"},
     {{"attackRate", 5}, {"bulletNumMax", 10}, {"damage", 30}, {"mpCost", 20}, {"mass", 2}},
     10,
     true,
     true,
     true,
     -1,
     false,
     "MineBullet",
     "Player1",
     {{"MineBullet", {{"damage", 30}}}},
     "Arm_Des_Mine",
     {30, 2, 20, 5}},
    {"BackEleMine",
     "Back",
     {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "bulletNum", "bulletNumMax",
      "damage", "mpCost", "intro", "mass", "core"},
     {{"attackRate", 5}, {"bulletNumMax", 12}, {"damage", 0.8}, {"mpCost", 20}, {"mass", 3}},
     12,
     false,
     true,
     false,
     -1,
     false,
     "EleMineBullet",
     "Player1",
     {{"EleMineBullet", {{"damage", 0.8}}}},
     "Back_Des_EleMine",
     {0.8f, 3, 20, 5}},
    {"ArmHeal",
     "LeftArm",
     {"isOnFire", "attackRate", "timer", "bulletNum", "bulletNumMax", "mpCost", "hpAdd", "intro",
      "mass", "core", "healEffect"},
     {{"attackRate", 10},
      {"timer", 10},
      {"bulletNum", 3},
      {"bulletNumMax", 3},
      {"mpCost", 80},
      {"hpAdd", 40},
      {"mass", 2}},
     3,
     true,
     true,
     false,
     -1,
     false,
     "ParticleEffect_Heal",
     "Untagged",
     {},
     "Arm_Des_Heal",
     {40, 2, 80, 10, 3}},
    {"BackAmmo",
     "Back",
     kSupportFields,
     {{"attackRate", 10}, {"timer", 10}, {"bulletNum", 10}, {"mpCost", 30}, {"mass", 2}},
     -1,
     false,
     false,
     false,
     -1,
     false,
     nullptr,
     nullptr,
     {},
     "Back_Des_Ammo",
     {2, 30, 10}},
    {"BackHeal",
     "Back",
     kSupportFields,
     {{"attackRate", 20}, {"timer", 20}, {"bulletNum", 5}, {"mpCost", 50}, {"mass", 2}},
     -1,
     false,
     true,
     false,
     -1,
     false,
     nullptr,
     nullptr,
     {},
     "Back_Des_Heal",
     {2, 50, 20},
     0.0,
     0},
    {"BackSpeed",
     "Back",
     kSupportFields,
     {{"attackRate", 10}, {"timer", 0}, {"bulletNum", 10}, {"mpCost", 20}, {"mass", 2}},
     -1,
     false,
     true,
     false,
     -1,
     false,
     nullptr,
     nullptr,
     {},
     "Back_Des_Speed",
     {2, 20, 10},
     0.0,
     1},
    {"ArmAcid",
     "LeftArm",
     After("bulletAcid", kDropperFields),
     kDropperDefaults,
     10,
     true,
     true,
     false,
     -1,
     false,
     "BulletAcid",
     "Player1",
     {},
     "Arm_Des_Acid",
     {2, 10, 5}},
    {"ArmAcidHot",
     "LeftArm",
     After("bulletAcid", kDropperFields),
     kDropperDefaults,
     10,
     true,
     true,
     false,
     -1,
     false,
     "BulletAcidHot",
     "Player1",
     {},
     "Arm_Des_AcidHot",
     {2, 10, 5}},
    {"ArmOil",
     "LeftArm",
     {"bulletOil", "firePosition", "isOnFire", "attackRate", "timer", "bulletNum", "bulletNumMax",
      "dps", "mpCost", "intro", "mass", "core"},
     {{"attackRate", 5},
      {"timer", 5},
      {"bulletNumMax", 10},
      {"dps", 2},
      {"mpCost", 10},
      {"mass", 2}},
     10,
     true,
     true,
     false,
     -1,
     false,
     "BulletOil",
     "Untagged",
     {{"BulletOil", {{"dps", 2}}}},
     "Arm_Des_Oil",
     {2, 2, 10, 5}},
    {"ArmWater",
     "LeftArm",
     After("bulletWater", kDropperFields),
     kDropperDefaults,
     10,
     true,
     true,
     false,
     -1,
     false,
     "BulletWater",
     "Untagged",
     {},
     "Arm_Des_Water",
     {2, 10, 5}},
    {"ArmWaterElec",
     "LeftArm",
     After("bulletWater", kDropperFields),
     kDropperDefaults,
     10,
     true,
     true,
     false,
     -1,
     false,
     "BulletWaterElec",
     "Untagged",
     {},
     "Arm_Des_WaterElec",
     {2, 10, 5}},
    {"ArmMortar",
     "LeftArm",
     {"bullet", "firePosition", "fireEffect", "isOnFire", "attackRate", "timer", "enemy",
      "bulletNum", "bulletNumMax", "damage", "mpCost", "intro", "mass", "core"},
     {{"attackRate", 5},
      {"timer", 5},
      {"bulletNumMax", 10},
      {"damage", 2},
      {"mpCost", 20},
      {"mass", 2}},
     10,
     true,
     true,
     true,
     -1,
     false,
     "MortarBullet",
     "Player1",
     {{"MortarBullet", {{"damage", 2}}}},
     "Arm_Des_Mortar",
     {2, 2, 20, 5}},
    {"ArmEleMineMortar",
     "LeftArm",
     {"bullet", "firePosition", "fireEffect", "isOnFire", "attackRate", "timer", "enemy",
      "bulletNum", "bulletNumMax", "damage", "mpCost", "intro", "mass", "core"},
     {{"attackRate", 5},
      {"timer", 5},
      {"bulletNumMax", 10},
      {"damage", 0.8},
      {"mpCost", 20},
      {"mass", 2}},
     10,
     true,
     true,
     true,
     -1,
     false,
     "BulletArmMortarEleMine",
     "Player1",
     {{"BulletArmMortarEleMine", {{"damage", 0.8}}}},
     "Arm_Des_EleMineMortar",
     {0.8f, 2, 20, 5}},
    {"BackMortar",
     "Back",
     {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "enemy", "bulletNum", "damage",
      "mpCost", "intro", "mass", "core", "mainCamera", "sound"},
     {{"attackRate", 5},
      {"timer", 5},
      {"bulletNum", 20},
      {"damage", 20},
      {"mpCost", 15},
      {"mass", 2}},
     21,
     false,
     true,
     true,
     -1,
     false,
     "BackMortarBullet",
     "Player1",
     {{"BackMortarBullet", {{"damage", 20}}}},
     "Back_Des_Mortar",
     {20, 2, 15, 5}},
    {"BackMortarAcid",
     "Back",
     {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "enemy", "bulletNum", "dps",
      "mpCost", "intro", "mass", "core"},
     {{"attackRate", 5}, {"timer", 5}, {"bulletNum", 20}, {"dps", 10}, {"mpCost", 10}, {"mass", 2}},
     21,
     false,
     true,
     true,
     -1,
     false,
     "BulletBackMortarAcid",
     "Player1",
     {{"BulletBackMortarAcid", {{"dps", 10}}}},
     "Back_Des_Acid",
     {2, 10, 5}},
    {"BackMortarMine",
     "Back",
     {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "enemy", "bulletNum", "damage",
      "mpCost", "intro", "mass", "core"},
     {{"attackRate", 5},
      {"timer", 5},
      {"bulletNum", 20},
      {"damage", 30},
      {"mpCost", 20},
      {"mass", 2}},
     21,
     false,
     true,
     true,
     -1,
     false,
     "BulletBackMortarMine",
     "Player1",
     {{"BulletBackMortarMine", {{"damage", 30}}}},
     "Back_Des_MortarMine",
     {30, 2, 20, 5}},
    {"BackMortarOil",
     "Back",
     {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "enemy", "bulletNum", "dps",
      "mpCost", "intro", "mass", "core"},
     {{"attackRate", 5}, {"timer", 5}, {"bulletNum", 20}, {"dps", 2}, {"mpCost", 10}, {"mass", 2}},
     21,
     false,
     true,
     true,
     -1,
     false,
     "BulletBackMortarOil",
     "Player1",
     {{"BulletBackMortarOil", {{"dps", 2}}}},
     "Back_Des_Oil",
     {2, 2, 10, 5}},
    {"BackMortarRoadblock",
     "Back",
     {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "enemy", "bulletNum", "hp",
      "mpCost", "intro", "mass", "core"},
     {{"attackRate", 5}, {"timer", 5}, {"bulletNum", 20}, {"hp", 1}, {"mpCost", 10}, {"mass", 2}},
     21,
     false,
     true,
     true,
     -1,
     false,
     "BulletBackMortarRoadblock",
     "Player1",
     {{"BulletBackMortarRoadblock", {{"hp", 1}}}},
     "Back_Des_MortarRoadblock",
     {1, 2, 10, 5}},
    {"BackMortarWater",
     "Back",
     {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "enemy", "bulletNum", "dps",
      "mpCost", "intro", "mass", "core"},
     {{"attackRate", 5}, {"timer", 5}, {"bulletNum", 20}, {"dps", 10}, {"mpCost", 10}, {"mass", 2}},
     21,
     false,
     true,
     true,
     -1,
     false,
     "BulletBackMortarWater",
     "Player1",
     {{"BulletBackMortarWater", {{"dps", 10}}}},
     "Back_Des_Water",
     {2, 10, 5}},
    {"ArmRoadblock",
     "LeftArm",
     {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "bulletNum", "bulletNumMax",
      "hp", "mpCost", "intro", "mass", "core"},
     {{"attackRate", 5}, {"timer", 5}, {"bulletNumMax", 5}, {"hp", 1}, {"mpCost", 0}, {"mass", 2}},
     5,
     false,
     true,
     false,
     -1,
     false,
     "BulletRoadblock",
     "Player1",
     {{"BulletRoadblock", {{"hp", 1}}}},
     "Arm_Des_Roadblock",
     {1, 2, 0, 5}},
    {"BackOilRoadblock",
     "Back",
     {"bulletRoadblock", "bulletOil", "firePosition", "isOnFire", "attackRate", "timer",
      "bulletNum", "bulletNumMax", "hp", "mpCost", "intro", "mass", "core", "dps"},
     {{"attackRate", 5},
      {"timer", 5},
      {"bulletNum", 10},
      {"bulletNumMax", 10},
      {"hp", 10},
      {"mpCost", 20},
      {"mass", 3},
      {"dps", 3}},
     10,
     false,
     true,
     false,
     -1,
     false,
     "BulletRoadblock",
     "Player1",
     {{"BulletRoadblock", {{"hp", 10}}}},
     "Back_Des_OilRoadblock",
     {10, 3, 20, 5}},
    {"BackShieldField",
     "Back",
     {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "bulletNum", "bulletLife",
      "mpCost", "intro", "mass", "core"},
     {{"attackRate", 10},
      {"timer", 10},
      {"bulletNum", 10},
      {"bulletLife", 80},
      {"mpCost", 50},
      {"mass", 3}},
     11,
     false,
     true,
     false,
     -1,
     false,
     "BulletShieldField",
     "Player1",
     {{"BulletShieldField", {{"hp", 80}}}},
     "Back_Des_Field",
     {80, 3, 50, 10}},
    {"ArmPanField",
     "LeftArm",
     {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "bulletNum", "bulletNumMax",
      "mpCost", "intro", "mass", "core"},
     {{"attackRate", 10},
      {"timer", 10},
      {"bulletNum", 5},
      {"bulletNumMax", 5},
      {"mpCost", 20},
      {"mass", 3}},
     5,
     true,
     true,
     false,
     -1,
     false,
     "BulletArmPanField",
     "Player1",
     {},
     "Arm_Des_PanField",
     {3, 20, 10}},
    {"BackPanField",
     "Back",
     {"isOnFire", "attackRate", "fieldLifeTime", "timer", "mpCost", "intro", "mass", "fx_PanField",
      "fx_rebound", "col", "fxPosition", "core", "sound"},
     {{"attackRate", 10}, {"fieldLifeTime", 5}, {"timer", 5}, {"mpCost", 20}, {"mass", 3}},
     -1,
     false,
     true,
     false,
     -1,
     false,
     nullptr,
     nullptr,
     {},
     "Back_Des_PanShield",
     {3, 20, 10}},
};

// The registered fields of a class, in order, and the defaults of a new component.
void ExpectFieldsAndDefaults(const char* name, const std::vector<std::string>& fields,
                             const json& defaults) {
  const engine::ComponentInfo* info = engine::ComponentRegistry::Instance().Find(name);
  // A fatal check leaves just this helper and not the test that called it. That is enough as long
  // as the callers do nothing after the call.
  ASSERT_NE(info, nullptr);
  std::vector<std::string> names;
  for (const engine::FieldInfo& field : info->fields) names.push_back(field.name);
  // Order and length count here too, so adding a field to a class means adding it at the same
  // place in its row.
  EXPECT_EQ(names, fields);
  // The mounted module carries its template's values, so the class's own defaults are read from a
  // new component.
  const auto fresh = info->create();
  for (const auto& [field, value] : defaults.items()) {
    const engine::FieldInfo* described = info->Field(field);
    ASSERT_NE(described, nullptr) << field;
    const json actual = described->write(*fresh);
    if (value.is_number()) {
      // The tolerance is needed for values such as 0.2: kept as a float it reads back as about
      // 0.200000003, which is not equal to the double in the row.
      EXPECT_NEAR(actual.get<double>(), value.get<double>(), 1e-6) << field;
    } else {
      EXPECT_EQ(actual, value) << field;
    }
  }
}

// The melee table's file has a function of the same name. The two do not clash, because each lies
// in an unnamed namespace.
std::string RowName(const ::testing::TestParamInfo<ModuleRow>& info) {
  return info.param.name;
}

// Every test starts with a newly mounted module that is still off. The helpers hide the ways in
// which rows differ, so the test bodies can speak of uses and not of rounds, payments or charge
// times.
class ModuleTable : public ::testing::TestWithParam<ModuleRow>, public WeaponRig {
 protected:
  void SetUp() override { MountModule(GetParam().name, GetParam().mount); }

  // Uses so far, read from the count (two rounds a shot for the double gun), or from the
  // payments where the count never goes down.
  int Uses(int countBefore) const {
    // These rows' counts stay as they are, so the count cannot tell how often the module was used;
    // the rig's number of payments can.
    if (GetParam().uses < 0) return payments;
    const int taken = countBefore - Module().bulletNum;
    // Two rounds make one shot: 2 taken gives (2 + 1) / 2 = 1, and 300 give 150. Adding one before
    // halving makes a single round taken count as a shot as well.
    return std::string(GetParam().name) == "ArmDoubleGun" ? (taken + 1) / 2 : taken;
  }
  // One step, then the time the use takes to show.
  void UseStep() {
    Step(1);
    // Zero for each row but the cannon's. Without this wait its shell would not be there yet when
    // the test looks for it.
    StepSeconds(GetParam().shows);
  }
  // Steps until the clock is due again (one interval and a frame).
  void StepInterval() { StepSeconds(Module().attackRate + 0.04); }
  // The rows mount on the left arm or the back, so anything that is not the left arm is read from
  // the back.
  CoreSystem::PartStatus Status() const {
    return std::string(GetParam().mount) == "LeftArm" ? Core(1).leftArmStatus : Core(1).backStatus;
  }
};

// Reads nothing from the mounted module: both lists are checked against the registry's entry for
// the class.
TEST_P(ModuleTable, FieldsAreTheClasssInDeclarationOrderWithItsDefaults) {
  const ModuleRow& row = GetParam();
  ExpectFieldsAndDefaults(row.name, row.fields, row.defaults);
}

TEST_P(ModuleTable, TheFirstUseComesInTheFirstStepAfterOnFire) {
  // More than any cost in the table, the highest being ArmHeal's 80, so a use that does not come
  // cannot be put down to a lack of energy.
  FixEnergy(1000);
  const int count = Module().bulletNum;
  // Three seconds switched off must leave the count alone, also for modules whose clock runs on in
  // that time.
  StepSeconds(3);
  EXPECT_EQ(Uses(count), 0) << "off, nothing is used";
  SwitchOn();
  Step(1);
  // The whole cost is taken in the very first frame, before a charge has run: ArmHeal leaves 920
  // of the 1000. The use itself is counted after the row's delay.
  EXPECT_FLOAT_EQ(Core(1).mp, 1000 - Module().mpCost);
  StepSeconds(GetParam().shows);
  EXPECT_EQ(Uses(count), 1);
}

TEST_P(ModuleTable, TheCountGivesItsUsesThenNothingMore) {
  const ModuleRow& row = GetParam();
  // High enough that just the count can end the uses, however many frames the test runs.
  FixEnergy(1.0e6f);
  SwitchOn();
  const int count = Module().bulletNum;
  // Whole frames per interval: a use comes at the first frame whose clock reaches it.
  const int framesPerUse = static_cast<int>(std::ceil(Module().attackRate / 0.02 - 1e-4));
  // BackAmmo's 10 seconds are 500 frames, so its uses fall on frames 1, 501 and 1001. The first
  // 1500 frames hold three of them, and the fourth comes at frame 1501, the first of the next 500.
  if (row.uses < 0) {
    Step(3 * framesPerUse);
    EXPECT_EQ(Uses(count), 3) << "at once, then every interval";
    Step(framesPerUse);
    EXPECT_EQ(Uses(count), 4) << "without end";
    EXPECT_EQ(Module().bulletNum, count) << "the count never goes down";
    return;
  }
  // Two intervals and ten frames more than the uses need, so that a use too many would have time
  // to happen. ArmShotGun with 8 uses of 100 frames each runs for 1010 frames.
  const int frames = (row.uses + 2) * framesPerUse + 10;
  Step(frames);
  EXPECT_EQ(Uses(count), row.uses);
  // Kept after the last use, as the value that a used-up module must leave untouched.
  const float mp = Core(1).mp;
  // Another two intervals. A module that still paid without using anything would keep its count
  // and show up just in the energy.
  Step(static_cast<int>(2 * Module().attackRate / 0.02) + 2);
  EXPECT_EQ(Uses(count), row.uses) << "used up";
  EXPECT_FLOAT_EQ(Core(1).mp, mp) << "nothing paid once used up";
}

TEST_P(ModuleTable, EnergyEqualToTheCostUsesOnlyForArmGunAndShortEnergyHintsWhereTheRowSays) {
  const ModuleRow& row = GetParam();
  // Exactly the cost, the edge between having enough and not. ArmGun costs 0 and must fire at an
  // energy of 0, while the others need more than their cost.
  FixEnergy(Module().mpCost);
  const int count = Module().bulletNum;
  SwitchOn();
  UseStep();
  const bool admitsEqual = std::string(row.name) == "ArmGun";
  EXPECT_EQ(Uses(count), admitsEqual ? 1 : 0);
  // Where the use was admitted there was no shortage, so the hint says nothing and is left
  // unchecked.
  if (!admitsEqual) {
    EXPECT_EQ(EnergyHintShown(), row.hint);
  }
  // The clock waited: the first step with enough energy uses at once.
  FixEnergy(Module().mpCost + 1);
  UseStep();
  // One use in both cases. The refused modules make theirs now, which shows that a refusal does
  // not restart the clock. ArmGun made its own in the step before and is still within its interval
  // of 50 frames.
  EXPECT_EQ(Uses(count), 1);
}

// After one use the module spends a whole interval and a little more switched off. If the clock
// ran on meanwhile, the next use comes at once and makes two; if it stood still, there is just the
// first.
TEST_P(ModuleTable, TheClockRunsWhileOffOnlyWhereTheRowSays) {
  FixEnergy(1000);
  const int count = Module().bulletNum;
  SwitchOn();
  Step(1);
  SwitchOff();
  StepInterval();
  SwitchOn();
  // A single frame after the switch-on. Even the shortest interval in the table, ArmSideGun's 0.05
  // seconds, takes three frames, so a clock that stood still cannot come due here by itself.
  UseStep();
  EXPECT_EQ(Uses(count), GetParam().clockWhileOff ? 2 : 1);
}

TEST_P(ModuleTable, WithoutAnEnemyIdleModulesDoNothing) {
  FixEnergy(1000);
  // Emptied after mounting and before the first step with the module on. Energy and clock are both
  // ready, so the missing enemy is all that can hold a use back.
  Module().enemy = {};
  const int count = Module().bulletNum;
  SwitchOn();
  UseStep();
  // The modules that need no target, such as BackMiniGun or the droppers, must go on as if nothing
  // were missing.
  EXPECT_EQ(Uses(count), GetParam().idleWithoutEnemy ? 0 : 1);
}

// Follows the module's reports through one on-and-off cycle: after mounting, after the switch-on,
// after two frames and after the switch-off. Each report must arrive on the module's own side.
TEST_P(ModuleTable, AmmunitionBuffAndReadinessReachTheirSideOnly) {
  const ModuleRow& row = GetParam();
  FixEnergy(1000);
  const bool arm = std::string(row.mount) != "Back";
  // Read before any step: an arm module shows its full count from the moment it is mounted, while
  // a back module must not write into the arm's display.
  EXPECT_EQ(AmmoShown(), arm ? std::to_string(Module().bulletNumMax) : "");
  // Switched on twice on purpose. A second message while already on must not add the firing buff
  // again, since one switch-off has to be enough to clear it.
  SwitchOn();
  SwitchOn();
  if (row.buff >= 0) {
    // Fatal, because the next line takes the first element of the list.
    ASSERT_EQ(Buffs(1).buffList.size(), 1u) << "two switch-ons add the buff once";
    EXPECT_EQ(Buffs(1).buffList[0]._name, Catalogue().FindBuff(row.buff)->_name);
  } else {
    // No step has run yet, so BackHeal and BackSpeed, whose buff comes with the use, have none
    // either.
    EXPECT_TRUE(Buffs(1).buffList.empty());
  }
  // The first of the two frames makes the use, so the count shown must have followed it and a
  // module that reports its clock must already be cooling down.
  Step(2);
  EXPECT_EQ(AmmoShown(), arm ? std::to_string(Module().bulletNum) : "");
  EXPECT_EQ(Status(),
            row.readiness ? CoreSystem::PartStatus::CoolDown : CoreSystem::PartStatus::Normal);
  SwitchOff();
  // The second switch-off finds nothing left to undo. It must not take away the buff that
  // BackHeal's or BackSpeed's use has given.
  SwitchOff();
  if (row.useBuff >= 0) {
    ASSERT_EQ(Buffs(1).buffList.size(), 1u) << "only what the use gave";
    EXPECT_EQ(Buffs(1).buffList[0]._name, Catalogue().FindBuff(row.useBuff)->_name);
  } else {
    EXPECT_TRUE(Buffs(1).buffList.empty());
  }
}

TEST_P(ModuleTable, OneUseSpawnsWithTheSideTagAndTheFieldsSet) {
  const ModuleRow& row = GetParam();
  FixEnergy(1000);
  SwitchOn();
  UseStep();
  // These rows end here: there is no object to find, and the check just makes sure that no plain
  // bullet came out.
  if (!row.spawnName) {
    EXPECT_TRUE(Spawned("Bullet").empty()) << "a ray spawns no projectile";
    return;
  }
  const auto spawned = Spawned(row.spawnName);
  // At least one and not exactly one, because a use can create several: ArmShotGun has 10 as its
  // bulletNumOnce. The loop then checks each object found, so the list must not be empty or
  // nothing would be tested.
  ASSERT_FALSE(spawned.empty());
  for (engine::Object* o : spawned) {
    EXPECT_EQ(o->tag(), row.spawnTag);
    for (const auto& [component, values] : row.spawnFields.items()) {
      // Looked up by the name the row gives, so the table can speak of any projectile class
      // without including its header.
      engine::Component* c = o->GetComponentByName(component);
      ASSERT_NE(c, nullptr) << component;
      for (const auto& [field, value] : values.items()) {
        // The names in `spawnFields` have to be registered fields of that component, as the result
        // of the lookup is used at once.
        const json actual = c->info().Field(field)->write(*c);
        if (value.is_number()) {
          // Again with a tolerance, for damages such as 0.2, 0.7 and 0.8 that a float cannot hold
          // exactly.
          EXPECT_NEAR(actual.get<double>(), value.get<double>(), 1e-6) << component << "." << field;
        } else {
          EXPECT_EQ(actual, value) << component << "." << field;
        }
      }
    }
  }
}

// The key and the arguments come from the row, so the test notices when a template's value changes
// and the row does not. BackOilRoadblock's {10, 3, 20, 5} are its hp, mass, cost and interval.
TEST_P(ModuleTable, TheDescriptionIsItsKeyWithItsArgumentsAndTheMassGoesToItsSide) {
  const ModuleRow& row = GetParam();
  std::vector<engine::ui::FormatArg> args(row.arguments.begin(), row.arguments.end());
  EXPECT_EQ(Module().intro, localization.Format(row.key, args));
  const bool arm = std::string(row.mount) != "Back";
  EXPECT_EQ(arm ? Core(1).leftArmIntro : Core(1).backIntro, Module().intro);
  // On an arm the mass goes to the left side's share and on the back to the back's.
  EXPECT_FLOAT_EQ(arm ? Core(1).massLeft : Core(1).massBack, Module().mass);
}

// Each row goes through all nine tests above, so a new module class is covered by adding its row.
INSTANTIATE_TEST_SUITE_P(Modules, ModuleTable, ::testing::ValuesIn(kRows), RowName);

// The modules without uses: while switched on and the energy is above a threshold they run and
// pay a cost per second, frame by frame.
struct ContinuousRow {
  const char* name;
  std::vector<std::string> fields;  // in declaration order
  json defaults;
  // Not the same thing as the cost. BackLaser runs above 50 though it pays 10 a second, while
  // BackSideFire's threshold of 4 equals its cost per second.
  float threshold;  // the energy at which nothing runs; anything above runs
  // Given by name because the two classes call it differently: mpCost and energyCostPerSec.
  const char* costField;
  int buff;  // the firing buff id, -1 for none
  const char* key;
  std::vector<float> arguments;
};

// These modules have no count and no interval, so the tests of the table above, which count single
// uses, do not fit them.
const ContinuousRow kContinuousRows[] = {
    {"BackLaser",
     {"isOnFire", "enemy", "dps", "mpCost", "intro", "mass", "gun", "laserLine", "core", "sound",
      "isAddBuff"},
     {{"dps", 7}, {"mpCost", 10}, {"mass", 4}, {"isAddBuff", false}},
     50,
     "mpCost",
     10,
     "Back_Des_Laser",
     {7, 4, 10}},
    {"BackSideFire",
     {"dps", "FireEffect1", "FireEffect2", "FireEffect3", "FireEffect4", "fireCollider1",
      "fireCollider2", "isOnFire", "energyCostPerSec", "intro", "mass", "core"},
     {{"dps", 3}, {"energyCostPerSec", 4}, {"mass", 3}},
     4,
     "energyCostPerSec",
     -1,
     "Back_Des_SideFire",
     {3, 3, 4}},
};

// Needs a function of its own because GoogleTest passes the row inside a type that depends on the
// kind of row.
std::string ContinuousRowName(const ::testing::TestParamInfo<ContinuousRow>& info) {
  return info.param.name;
}

// Mounts its rows on the back without asking, since both of them are back modules.
class ContinuousModuleTable : public ::testing::TestWithParam<ContinuousRow>, public WeaponRig {
 protected:
  void SetUp() override { MountModule(GetParam().name, "Back"); }
  float Cost() const {
    // Goes through the base type's field registry, so the cost can be read without knowing which
    // of the two classes is mounted.
    const engine::Component& module = Module();
    return module.info().Field(GetParam().costField)->write(module).get<float>();
  }
};

TEST_P(ContinuousModuleTable, FieldsAreTheClasssInDeclarationOrderWithItsDefaults) {
  const ContinuousRow& row = GetParam();
  ExpectFieldsAndDefaults(row.name, row.fields, row.defaults);
}

// Goes through off, on at the threshold, on just above it, and off again. The energy is put back
// to its fixed value with each step, so every check sees what the last frame alone has taken.
TEST_P(ContinuousModuleTable, OffOrAtTheThresholdNothingIsPaidAboveItTheFramesShareOfTheCost) {
  const ContinuousRow& row = GetParam();
  FixEnergy(100);
  Step(5);
  EXPECT_FLOAT_EQ(Core(1).mp, 100) << "off";
  SwitchOn();
  FixEnergy(row.threshold);
  Step(5);
  // Even after five frames nothing may be gone: the energy has to be above the threshold, and
  // reaching it is not enough.
  EXPECT_FLOAT_EQ(Core(1).mp, row.threshold) << "at the threshold";
  FixEnergy(row.threshold + 0.5f);
  Step(1);
  // One frame's share of the cost per second: BackLaser goes from 50.5 to 50.5 - 10 * 0.02 = 50.3,
  // and BackSideFire from 4.5 to 4.42. The small tolerance takes up float rounding.
  EXPECT_NEAR(Core(1).mp, row.threshold + 0.5f - Cost() * 0.02f, 1e-4);
  SwitchOff();
  Step(1);
  // Back at the full fixed value, which shows that a module switched off takes nothing even with
  // energy above its threshold.
  EXPECT_FLOAT_EQ(Core(1).mp, row.threshold + 0.5f) << "off again";
}

TEST_P(ContinuousModuleTable, TheFiringBuffComesOncePerSwitchOn) {
  const ContinuousRow& row = GetParam();
  // A switch-off before any switch-on must do nothing that upsets the next one.
  SwitchOff();
  SwitchOn();
  // No step runs in this test, so the buff has to come with the message itself, and the repeated
  // message must not add a second.
  SwitchOn();
  if (row.buff >= 0) {
    ASSERT_EQ(Buffs(1).buffList.size(), 1u);
    EXPECT_EQ(Buffs(1).buffList[0]._name, Catalogue().FindBuff(row.buff)->_name);
  } else {
    EXPECT_TRUE(Buffs(1).buffList.empty());
  }
  SwitchOff();
  // One switch-off is enough after two switch-ons, and a module without a firing buff leaves the
  // list empty throughout.
  EXPECT_TRUE(Buffs(1).buffList.empty());
}

// The same check as for the modules with uses, here for the back alone. BackLaser's {7, 4, 10} are
// its dps, mass and cost per second.
TEST_P(ContinuousModuleTable, TheDescriptionIsItsKeyWithItsArgumentsAndTheMassGoesToTheBack) {
  const ContinuousRow& row = GetParam();
  std::vector<engine::ui::FormatArg> args(row.arguments.begin(), row.arguments.end());
  EXPECT_EQ(Module().intro, localization.Format(row.key, args));
  EXPECT_EQ(Core(1).backIntro, Module().intro);
  EXPECT_FLOAT_EQ(Core(1).massBack, Module().mass);
}

INSTANTIATE_TEST_SUITE_P(Modules, ContinuousModuleTable, ::testing::ValuesIn(kContinuousRows),
                         ContinuousRowName);

// Goes by the names in the component registry, so a new class whose name begins with Arm or Back
// fails here until it gets a row in one of the three tables. The melee rows live in another file
// and are asked through HasMeleeRow.
TEST(ModuleTableCompleteness, EveryRegisteredModuleClassHasARow) {
  for (const std::string& name : engine::ComponentRegistry::Instance().Names()) {
    // The back mortar's shell is a projectile that only shares its launcher's prefix.
    const bool module = ((name.rfind("Arm", 0) == 0 && name != "Arm") ||
                         (name.rfind("Back", 0) == 0 && name != "Back")) &&
                        name != "BackMortarBullet";
    // Other components, among them the two named exactly "Arm" and "Back", are passed over. rfind
    // with a position of 0 looks at the start of the name alone, which makes it a test for a
    // prefix.
    if (!module) continue;
    const bool hasRow = std::any_of(std::begin(kRows), std::end(kRows),
                                    [&](const ModuleRow& row) { return name == row.name; }) ||
                        std::any_of(std::begin(kContinuousRows), std::end(kContinuousRows),
                                    [&](const ContinuousRow& row) { return name == row.name; }) ||
                        HasMeleeRow(name);
    // Not fatal, so one run names every class that still lacks a row.
    EXPECT_TRUE(hasRow) << name << " has no row in the module table";
  }
}

}  // namespace
}  // namespace kestrom::testing
