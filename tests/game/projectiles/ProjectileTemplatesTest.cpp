/*
 * Builds each listed template once and checks its name, its class, its trigger collider and a
 * quiet log. All of them share one world and stand in the same place, which does no harm because
 * no frame is run. A failure therefore points at the template data or at building it, not at how
 * the projectile behaves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/projectiles/BulletManager.h"

namespace kestrom {
namespace {

// Every projectile and blast template of the data set, named after its class (with a suffix
// where one class has several).
const char* const kTemplates[] = {
    "Bullet",
    "Bullet_Pellet",
    "RocketExplode",
    "RocketExplode_Die",
    "RocketElectricExplode",
    "TurretBulletExplode",
    "ExplodeDamageAll",
    "BulletLightningExplodeDamageAll",
    "BulletEMP",
    "BulletAxe",
    "BulletRocket",
    "BulletMagic",
    "BulletAcidGun",
    "BulletElectricRocket",
    "BulletRPG",
    "BulletCannon",
    "BulletDelayShotGun",
    "BulletLightning",
    "BulletTurret",
    "BulletTurretBullet",
    "BulletOil",
    "BulletWater",
    "BulletWaterElec",
    "BulletAcid",
    "BulletAcidHot",
    "OilFire",
    "MortarFire",
    "MortarBullet",
    "BackMortarBullet",
    "BulletArmMortarEleMine",
    "BulletBackMortarAcid",
    "BulletBackMortarMine",
    "BulletBackMortarOil",
    "BulletBackMortarRoadblock",
    "BulletBackMortarWater",
    "MineBullet",
    "EleMineBullet",
    "BulletRoadblock",
    "BulletRoadblock_Stage",
    "BulletShieldField",
};

TEST(ProjectileTemplates, BuildCleanlyWithTheirClassAndATriggerVolume) {
  engine::World world;
  engine::Resources resources(world, std::string(KESTROM_DATA_DIR) + "/templates");
  world.CreateObject(BulletManager::kObjectName).AddComponent<BulletManager>();
  // The entries become std::string here so that they can be compared by text and cut at the suffix
  // below.
  for (const std::string name : kTemplates) {
    // Lives for one pass of the loop, so the entries checked at the end belong to this template
    // alone.
    engine::LogCapture log;
    engine::Object* root = resources.Instantiate(name);
    ASSERT_NE(root, nullptr) << name;
    EXPECT_EQ(root->name(), name);
    // "Bullet_Pellet" gives "Bullet". With no underscore find returns npos, and substr then keeps
    // the whole name.
    const std::string className = name.substr(0, name.find('_'));
    EXPECT_NE(root->GetComponentByName(className), nullptr) << name;
    // Asked of the root object, so the template has to carry its collider there.
    const auto* volume = root->GetComponent<engine::Collider>();
    ASSERT_NE(volume, nullptr) << name;
    EXPECT_TRUE(volume->isTrigger) << name;
    for (const auto& entry : log.Entries()) {
      // Info lines are accepted; anything from Warning upwards fails, with the template's name and
      // the logged text in the message.
      EXPECT_LT(entry.level, engine::LogLevel::Warning) << name << ": " << entry.text;
    }
  }
}

}  // namespace
}  // namespace kestrom
