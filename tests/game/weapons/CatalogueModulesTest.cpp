// Every arm and back row of the catalogue names a weapon module class that is registered (and
// so, by the module tables' completeness test, has its row).
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

class CatalogueModules : public ::testing::Test, public BattleArena {};

TEST_F(CatalogueModules, EveryArmAndBackRowNamesABuiltModule) {
  const engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  int modules = 0;
  const auto check = [&](const std::string& attachment) {
    // The plank and the sword are the battle core's own arms, not weapon modules.
    if (attachment.rfind("Arm", 0) != 0 && attachment.rfind("Back", 0) != 0) return;
    ++modules;
    EXPECT_TRUE(registry.Find(attachment)) << attachment << " is not a registered module";
  };
  for (const auto& row : Catalogue().allArm.rows()) check(row.attachment);
  for (const auto& row : Catalogue().allBack.rows()) check(row.attachment);
  EXPECT_GT(modules, 0);
}

}  // namespace
}  // namespace kestrom::testing
