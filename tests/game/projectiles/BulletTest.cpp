/*
 * Checks how a flying bullet moves, picks its victims, rebounds, ends and is tracked by the bullet
 * registry, all in a real world stepped by hand. The fixture sets up the registry object and the
 * resource service before a test body runs, so bullets can enlist and load their hit effect. A
 * test places probes and fires a bullet. It then steps frames of 0.02 s and reads the probes'
 * hits, object handles and counts of objects by name. Nothing moves or collides until Frames()
 * runs, while a message sent through the world acts at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "game/projectiles/Bullet.h"
#include "game/projectiles/BulletManager.h"

namespace kestrom {
namespace {

// Records the damage messages its object receives.
class DamageProbe : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<DamageProbe>& d) {
    // The string is the message name the probe answers to, so hits fills only when a damage
    // message goes out under exactly this name.
    d.Operation("TakeDamage", &DamageProbe::TakeDamage);
  }
  void TakeDamage(float value) { hits.push_back(value); }
  std::vector<float> hits;
};
KESTROM_REGISTER_COMPONENT(DamageProbe);

class BulletTest : public ::testing::Test {
 protected:
  // Runs after world and resources are built, so the registry exists before any test can spawn a
  // bullet.
  BulletTest() { world.CreateObject(BulletManager::kObjectName).AddComponent<BulletManager>(); }
  BulletManager& registry() {
    return *world.Find(BulletManager::kObjectName)->GetComponent<BulletManager>();
  }
  // A solid ball with a damage probe, the way a robot or a shootable projectile stands.
  DamageProbe& Target(const std::string& tag, glm::vec3 at) {
    engine::Object& o = world.CreateObject("target");
    o.SetTag(tag);
    o.SetPosition(at);
    o.AddComponent<engine::SphereCollider>()->radius = 0.5f;
    return *o.AddComponent<DamageProbe>();
  }
  // Spawned the way a gun does: created, then tag and fields set before it starts.
  Bullet& Fire(const std::string& tag, glm::vec3 at, float damage = 5.0f) {
    // The tag and fields are set after the component is added but before any frame, so the
    // bullet's start already sees them. Callers may still change speed or lifeTime on the returned
    // reference before they step the world.
    engine::Object& o = world.CreateObject("bullet");
    o.SetPosition(at);
    auto* col = o.AddComponent<engine::SphereCollider>();
    col->radius = 0.1f;
    // The bullet is a trigger, so it can overlap a target without being pushed away. It touches a
    // Target() ball when their centres are less than 0.5 + 0.1 = 0.6 m apart.
    col->isTrigger = true;
    auto* b = o.AddComponent<Bullet>();
    o.SetTag(tag);
    b->damage = damage;
    b->hitEffect = "HitEffect_Test";
    return *b;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(0.02);
  }
  int CountNamed(const std::string& name) const {
    int n = 0;
    for (engine::Object* o : world.objects()) n += o->name() == name ? 1 : 0;
    return n;
  }

  // Must stay declared before resources, whose initializer registers a service in it.
  engine::World world;
  engine::Resources& resources =
      world.AddService<engine::Resources>(world, KESTROM_TEST_FIXTURES "/projectiles");
};

struct ContactCase {
  const char* bulletTag;
  const char* otherTag;
  bool damages;
  bool ends;
};

class BulletContactTest : public BulletTest, public ::testing::WithParamInterface<ContactCase> {};

// Bullet and target share one position, so they overlap from the start and the tags alone decide
// the outcome. The damage of 7 differs from Fire()'s default of 5, which proves that the field's
// value is what arrives.
TEST_P(BulletContactTest, SideTagsDecideWhoIsHitAndWhatEndsTheFlight) {
  const ContactCase c = GetParam();
  DamageProbe& target = Target(c.otherTag, {0, 0, 0});
  Bullet& bullet = Fire(c.bulletTag, {0, 0, 0}, 7.0f);
  // Taken before stepping, because the bullet reference must not be used once the object is
  // destroyed; the handle can still be asked.
  engine::ObjectHandle shot = bullet.object().handle();
  Frames(2);
  EXPECT_EQ(target.hits, c.damages ? std::vector<float>{7.0f} : std::vector<float>{});
  EXPECT_EQ(shot.valid(), !c.ends);
  EXPECT_EQ(CountNamed("HitEffect_Test"), c.ends ? 1 : 0);
}

// Damage and ending are separate results: Ground ends the flight without a damage message, while
// an own robot, an enemy bullet and an untagged object are all passed through.
INSTANTIATE_TEST_SUITE_P(Tags, BulletContactTest,
                         ::testing::Values(ContactCase{"Player1Bullet", "Player2", true, true},
                                           ContactCase{"Player2Bullet", "Player1", true, true},
                                           ContactCase{"Player1Bullet", "Player1", false, false},
                                           ContactCase{"Player1Bullet", "Player2Bullet", false,
                                                       false},
                                           ContactCase{"Player1Bullet", "Untagged", false, false},
                                           ContactCase{"Player1Bullet", "Ground", false, true}));

TEST_F(BulletTest, FliesAlongItsForwardAxisAtItsSpeed) {
  Bullet& b = Fire("Player1Bullet", {0, 0, 0});
  b.speed = 10.0f;
  Frames(11);  // the first frame starts it; ten frames of 0.02 s follow
  // 11 steps of 0.02 s at 10 m/s give 2.2 m, so the frame that starts the bullet moves it as well.
  EXPECT_NEAR(b.object().position().z, 2.2f, 1e-3f);
}

// No frame runs here, so the turn and the change of tag must both happen inside Send(). The
// unrotated bullet faces +z; one half turn gives -1 and the second restores +1.
TEST_F(BulletTest, ReboundTurnsItBackAndChangesSidesEachTime) {
  Bullet& b = Fire("Player2Bullet", {0, 0, 0});
  world.Send(b.object(), "ReboundBullet");
  EXPECT_EQ(b.object().tag(), "Player1Bullet");
  EXPECT_NEAR(b.object().forward().z, -1.0f, 1e-5f);
  world.Send(b.object(), "ReboundBullet");
  EXPECT_EQ(b.object().tag(), "Player2Bullet");
  EXPECT_NEAR(b.object().forward().z, 1.0f, 1e-5f);
}

TEST_F(BulletTest, ReboundedShotHurtsTheRobotThatFiredIt) {
  // The shooter stands behind the bullet, so only a rebounded shot can reach it. At 20 m/s a step
  // is 0.4 m, and the fourth leaves the centres 0.4 m apart, within the 0.6 m reach. The remaining
  // frames would show a second hit.
  DamageProbe& shooter = Target("Player2", {0, 0, -2});
  Bullet& b = Fire("Player2Bullet", {0, 0, 0});
  b.speed = 20.0f;
  world.Send(b.object(), "ReboundBullet");
  Frames(20);
  EXPECT_EQ(shooter.hits.size(), 1u);
}

TEST_F(BulletTest, OneBulletHitsOnceEvenWhenTwoTargetsMeetItInOneStep) {
  DamageProbe& a = Target("Player2", {0, 0, 0});
  DamageProbe& b = Target("Player2", {0, 0, 0.2f});
  Fire("Player1Bullet", {0, 0, 0.1f});
  Frames(2);
  // The bullet is 0.1 m from both centres, so both contacts fall in one step. Adding the two
  // counts keeps the test independent of which contact is handled first.
  EXPECT_EQ(a.hits.size() + b.hits.size(), 1u);
  EXPECT_EQ(CountNamed("HitEffect_Test"), 1);
}

TEST_F(BulletTest, LifetimeOfZeroEndsItInTheFrameItStarts) {
  Bullet& b = Fire("Player1Bullet", {0, 0, 0});
  b.lifeTime = 0.0f;
  engine::ObjectHandle shot = b.object().handle();
  // One frame is enough: the lifetime is checked in the starting frame too, not from the next one
  // on.
  Frames(1);
  EXPECT_FALSE(shot.valid());
}

TEST_F(BulletTest, HitEffectsAreNotListedAndGoAfterOneAndAHalfSeconds) {
  Target("Player2", {0, 0, 0});
  Fire("Player1Bullet", {0, 0, 0});
  Frames(2);
  ASSERT_EQ(CountNamed("HitEffect_Test"), 1);
  // Being unlisted, the effect is not touched by ClearBulletList() and goes by its own timer.
  EXPECT_FALSE(registry().Contains(*world.Find("HitEffect_Test")));
  // 80 frames are 1.6 s, just past the effect's 1.5 s.
  Frames(80);
  EXPECT_EQ(CountNamed("HitEffect_Test"), 0);
}

TEST_F(BulletTest, ClearDestroysWhatLivesSkipsWhatIsGoneAndEmptiesTheList) {
  Bullet& flying = Fire("Player1Bullet", {0, 0, 0});
  Bullet& shortLived = Fire("Player1Bullet", {5, 0, 0});
  shortLived.lifeTime = 0.0f;
  Frames(2);
  // The short-lived bullet is already gone, yet its entry remains, so the list may hold dead
  // entries and clearing has to skip them.
  ASSERT_EQ(registry().bulletList.size(), 2u);
  engine::ObjectHandle alive = flying.object().handle();
  registry().ClearBulletList();
  EXPECT_TRUE(registry().bulletList.empty());
  // The list is emptied at once, but the object stays valid until the next frame, so code that
  // runs between the two can still meet it.
  EXPECT_TRUE(alive.valid()) << "destruction waits for the flush";
  Frames(1);
  EXPECT_FALSE(alive.valid());
}

TEST_F(BulletTest, ObjectSpawnedButNotYetStartedIsClearedToo) {
  Bullet& late = Fire("Player1Bullet", {0, 0, 0});
  // Guards the premise: if creation already started the bullet, this test would no longer cover
  // the gap between spawn and start.
  ASSERT_FALSE(late.started());
  engine::ObjectHandle shot = late.object().handle();
  registry().ClearBulletList();
  Frames(1);
  EXPECT_FALSE(shot.valid());
}

TEST_F(BulletTest, EachObjectIsListedOnceThoughItEnlistsAtCreationAndStart) {
  Bullet& b = Fire("Player1Bullet", {0, 0, 0});
  Frames(1);
  ASSERT_TRUE(b.started());
  // Enlisting at creation covers bullets that have not started; the second call at start must
  // therefore find the entry and add nothing.
  EXPECT_EQ(registry().bulletList.size(), 1u);
}

}  // namespace
}  // namespace kestrom
