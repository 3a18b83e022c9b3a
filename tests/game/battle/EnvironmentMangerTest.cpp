#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/EnvironmentManger.h"

namespace kestrom {
namespace {

// Stands in for a hazard class this build does not have yet, under the class's own name, with
// the fields the manager sets. The checks read values through the registered field writers, so
// they run unchanged on the real class once it is built (and registered before this probe).
template <int Kind>
class HazardProbe : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<HazardProbe>& d) {
    d.Field("lifeTime", &HazardProbe::lifeTime)
        .Field("damage", &HazardProbe::damage)
        .Field("dps", &HazardProbe::dps);
  }
  float lifeTime = 5.0f;
  float damage = 1.0f;
  float dps = 1.0f;
};

// The real hazard classes win when the build has them.
template <int Kind>
void RegisterProbeAs(const char* name) {
  if (!engine::ComponentRegistry::Instance().Find(name)) {
    engine::ComponentRegistry::Instance().Register<HazardProbe<Kind>>(name);
  }
}

class EnvironmentMangerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterProbeAs<1>("MineBullet");
    RegisterProbeAs<2>("BulletWater");
    RegisterProbeAs<3>("BulletOil");
    RegisterProbeAs<4>("BulletAcid");
    RegisterProbeAs<5>("BulletRoadblock");
  }
  EnvironmentMangerTest() {
    manager = world.CreateObject("EnvironmentManger").AddComponent<EnvironmentManger>();
  }
  std::vector<engine::ObjectHandle> Points(int count) {
    std::vector<engine::ObjectHandle> points;
    for (int i = 0; i < count; ++i) {
      engine::Object& p = world.CreateObject("point");
      p.SetPosition({float(i), 0, 2});
      p.SetEulerAngles({0, 30.0f * i, 0});
      points.push_back(p.handle());
    }
    return points;
  }
  std::vector<engine::Object*> Laid(const std::string& name) const {
    std::vector<engine::Object*> found;
    for (engine::Object* o : world.objects()) {
      if (o->name() == name) found.push_back(o);
    }
    return found;
  }
  // The hazard's field as its class writes it, probe or real.
  static nlohmann::json FieldOf(const engine::Object& hazard, const std::string& field) {
    const engine::Component* component = hazard.GetComponentByName(hazard.name());
    if (!component) return "no " + hazard.name() + " component";
    const engine::FieldInfo* info = component->info().Field(field);
    return info ? info->write(*component) : nlohmann::json("no field " + field);
  }

  engine::World world;
  engine::Resources& resources =
      world.AddService<engine::Resources>(world, KESTROM_TEST_FIXTURES "/environment");
  EnvironmentManger* manager = nullptr;
};

TEST_F(EnvironmentMangerTest, MinesCarryTheOpponentsTagAndTheirValuesBeforeTheyStart) {
  manager->Location1 = Points(3);
  engine::LogCapture log;
  manager->SetEnvironment(1);
  const auto mines = Laid("MineBullet");
  ASSERT_EQ(mines.size(), 3u);
  for (engine::Object* mine : mines) {
    EXPECT_EQ(mine->parent(), nullptr);
    EXPECT_FALSE(mine->components()[0]->started()) << "the values are in before it starts";
    EXPECT_EQ(mine->tag(), "Player2");
    EXPECT_EQ(FieldOf(*mine, "lifeTime"), 60.0);
    EXPECT_EQ(FieldOf(*mine, "damage"), 20.0);
  }
  EXPECT_FALSE(log.Contains("EnvironmentManger", engine::LogLevel::Error));
}

TEST_F(EnvironmentMangerTest, OilPoolsBurnTenPerSecondAndLastSeventySeconds) {
  manager->Location3 = Points(2);
  engine::LogCapture log;
  manager->SetEnvironment(3);
  const auto pools = Laid("BulletOil");
  ASSERT_EQ(pools.size(), 2u);
  for (engine::Object* pool : pools) {
    EXPECT_EQ(FieldOf(*pool, "lifeTime"), 70.0);
    EXPECT_EQ(FieldOf(*pool, "dps"), 10.0);
    EXPECT_EQ(pool->tag(), "Hazard") << "pools keep the template's tag";
  }
  EXPECT_FALSE(log.Contains("EnvironmentManger", engine::LogLevel::Error));
}

TEST_F(EnvironmentMangerTest, RoadblocksStandAtEachPointWithItsOrientation) {
  const auto points = Points(5);
  manager->Location5 = points;
  manager->SetEnvironment(5);
  const auto blocks = Laid("BulletRoadblock");
  ASSERT_EQ(blocks.size(), 5u);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(blocks[i]->position(), points[i]->position());
    EXPECT_NEAR(glm::dot(blocks[i]->rotation(), points[i]->rotation()), 1.0f, 1e-5f);
    EXPECT_NE(blocks[i]->GetComponentByName("BulletRoadblock"), nullptr);
  }
}

TEST_F(EnvironmentMangerTest, NumbersWithoutHazardsAndEmptyListsLayNothing) {
  manager->Location1 = Points(2);
  manager->Location2 = {};
  const std::size_t before = world.objectCount();
  for (int environment : {0, 6, -1, 2}) manager->SetEnvironment(environment);
  EXPECT_EQ(world.objectCount(), before);
}

TEST_F(EnvironmentMangerTest, CanLaySaysWhichHazardTemplateIsMissing) {
  std::string why;
  EXPECT_TRUE(manager->CanLay(0, &why));
  EXPECT_TRUE(manager->CanLay(4, &why));
  manager->Acid = "NoSuchAcid";
  EXPECT_FALSE(manager->CanLay(4, &why));
  EXPECT_NE(why.find("NoSuchAcid"), std::string::npos);
}

}  // namespace
}  // namespace kestrom
