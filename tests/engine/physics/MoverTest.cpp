/*
 * Walks robots through small scenes and checks where the mover lets them end up: on floors, along
 * walls, against each other, after teleports and in very fast moves. A Walker hands its velocity
 * to the mover in each update, so a test sets a velocity, runs frames of 0.02 s and reads the
 * position. The parameterized suite changes a wall between the physics step and the robot's move
 * in the same frame, and expects the mover to obey the wall as it stands at that moment. Expected
 * positions follow from box faces and the capsule radius of 0.5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "PhysicsScene.h"
#include "engine/core/ComponentDescriptor.h"

namespace engine::testing {
namespace {

TEST(MoverTest, FallsOntoTheFloorAndStaysThere) {
  PhysicsScene scene;
  scene.Floor();
  Walker& robot = scene.Robot("Player1", {0, 3, 0});
  scene.Frames(100);
  EXPECT_NEAR(robot.object().position().y, 0.0f, 0.02f);
  EXPECT_TRUE(robot.object().GetComponent<CharacterMover>()->isGrounded());
  // Vertical input is not a jump.
  robot.velocity = {0, 20, 0};
  scene.Frames(20);
  // Had the vertical speed been used, 20 units a second over 0.4 s would have lifted the robot by
  // 8.
  EXPECT_NEAR(robot.object().position().y, 0.0f, 0.02f);
}

TEST(MoverTest, SlidesAlongAWallItRunsInto) {
  PhysicsScene scene;
  scene.Floor();
  // The near face is at 3 - 0.5 = 2.5, so the robot's centre stops at x = 2 after about 1 s and
  // slides for the rest of the run.
  scene.Box("Wall", {3, 1, 0}, {1, 4, 40}, false);
  Walker& robot = scene.Robot("Player1", {0, 0, 0});
  robot.velocity = {2, 0, 2};  // diagonally into the wall
  scene.Frames(100);           // 2 s
  const glm::vec3 p = robot.object().position();
  EXPECT_NEAR(p.x, 2.0f, 0.02f) << "stops at the wall face minus its radius";
  EXPECT_NEAR(p.z, 4.0f, 0.05f) << "keeps the motion along the wall";
  EXPECT_NEAR(p.y, 0.0f, 0.02f);
}

TEST(MoverTest, IsStoppedByTheOtherRobot) {
  PhysicsScene scene;
  scene.Floor();
  Walker& one = scene.Robot("Player1", {0, 0, 0});
  Walker& two = scene.Robot("Player2", {0, 0, 4});
  one.velocity = {0, 0, 3};
  // Unhindered, the robot would reach z = 6 in these 2 s, well beyond the other one at 4.
  scene.Frames(100);
  EXPECT_NEAR(one.object().position().z, 3.0f, 0.02f) << "two radii of 0.5 apart";
  EXPECT_NEAR(one.object().position().x, 0.0f, 0.02f);
  EXPECT_NEAR(two.object().position().z, 4.0f, 1e-4f) << "the other robot is not pushed";
}

TEST(MoverTest, SettingTheTransformTeleportsAndTriggersSeeIt) {
  PhysicsScene scene;
  scene.Floor();
  scene.Box("Wall", {3, 1, 0}, {1, 4, 40}, false);
  scene.Probe(scene.Box("Puddle", {10, 0, 0}, {4, 1, 4}, true), "puddle");
  Walker& robot = scene.Robot("Player1", {0, 0, 0});
  scene.Frames(5);
  // The wall fills x from 2.5 to 3.5, so a sweep from the old place would stop at 2. The new
  // position must be taken as it is.
  robot.object().SetPosition({10, 0, 0});  // past the wall, into the puddle
  scene.Frames(1);
  EXPECT_NEAR(robot.object().position().x, 10.0f, 1e-4f);
  EXPECT_NE(std::find(ContactJournal().begin(), ContactJournal().end(), "puddle:enter:Player1"),
            ContactJournal().end());
}

TEST(MoverTest, FastMovesDoNotTunnelThroughThinWalls) {
  PhysicsScene scene;
  scene.Floor();
  scene.Box("Wall", {2, 1, 0}, {0.1f, 4, 40}, false);
  Walker& robot = scene.Robot("Player1", {0, 0, 0});
  // The wall fills only x from 1.95 to 2.05, so a check of the end position at 4 alone would miss
  // it.
  robot.velocity = {200, 0, 0};  // 4 units in one frame
  scene.Frames(3);
  // The bound is just beyond the near face: it asks that the centre stays on this side, not where
  // exactly it stops.
  EXPECT_LT(robot.object().position().x, 1.96f);
}

// Runs one change in its update, once armed: created before the robot, it runs after the frame's
// physics step and before the robot moves, when what the step saw may no longer hold.
class Changer : public Component {
 public:
  static void Describe(ComponentDescriptor<Changer>&) {}
  void Update() override {
    // The member is emptied before the call, so a change runs once, in a single frame, while the
    // temporary keeps the function alive until it returns.
    if (change) std::exchange(change, nullptr)();
  }
  std::function<void()> change;
};
KESTROM_REGISTER_COMPONENT(Changer);

// A wall whose face stands 0.05 ahead of the robot's capsule: walking 0.1 a frame into it, the
// robot stops at 0.5 if it sees the wall as a solid, and reaches 0.55 if it does not.
struct ChangeCase {
  // Also becomes the test's name, so each label must be unique and hold only letters, digits and
  // spaces.
  const char* what;
  std::function<void(Object& wall, Object& hiddenParent)> before;  // ahead of the listing step
  std::function<void(Object& wall)> change;                        // after it, before the move
  // Whether the wall is solid and in the way by the time the robot moves.
  bool blocks;
  // gtest finds this through the argument's type; without it, failures would print the struct as
  // raw bytes.
  friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }
};

class MoverSeesChangesSinceTheStep : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(MoverSeesChangesSinceTheStep, AsTheyStandWhenItMoves) {
  const ChangeCase& c = GetParam();
  PhysicsScene scene;
  scene.Floor();
  Changer& changer = *scene.world.CreateObject("Changer").AddComponent<Changer>();
  Object& hiddenParent = scene.world.CreateObject("Hidden");
  // The near face is at 1.5 - 0.5 = 1.0 and the capsule's front at 0.45 + 0.5 = 0.95, which leaves
  // the gap of 0.05.
  Object& wall = scene.Box("Wall", {1.5f, 1, 0}, {1, 4, 10}, false);
  scene.Box("Far", {-8, 1, 0}, {1, 4, 10}, false);
  Walker& robot = scene.Robot("Player1", {0.45f, 0, 0});
  scene.Frames(5);
  hiddenParent.SetActive(false);
  c.before(wall, hiddenParent);
  // Lets the physics step take in the wall in its earlier state, so that the change below makes
  // that knowledge out of date.
  scene.Frames(2);
  changer.change = [&] {
    c.change(wall);
    // Set together with the change, so the robot stands still until then and makes one move of 5 *
    // 0.02 = 0.1.
    robot.velocity = {5, 0, 0};
  };
  scene.Frames(1);
  EXPECT_NEAR(robot.object().position().x, c.blocks ? 0.5f : 0.55f, 1e-3f) << c.what;
}

// For the cases that begin with the wall solid and in the way, and then remove it.
const auto kNothing = [](Object&, Object&) {};
BoxCollider& WallBox(Object& wall) {
  // Returns the live collider, so writes through it act on the scene; the object must have a
  // BoxCollider.
  return *wall.GetComponent<BoxCollider>();
}

// Cases with true at the end start without a solid wall in the way and bring it in; those with
// false do the reverse. Some go through setters and others write fields such as enabled, isTrigger
// or size directly, so the mover cannot depend on a setter to tell it of a change.
INSTANTIATE_TEST_SUITE_P(
    Changes, MoverSeesChangesSinceTheStep,
    ::testing::Values(
        ChangeCase{"switched on", [](Object& w, Object&) { WallBox(w).SetEnabled(false); },
                   [](Object& w) { WallBox(w).SetEnabled(true); }, true},
        ChangeCase{"written on", [](Object& w, Object&) { WallBox(w).enabled = false; },
                   [](Object& w) { WallBox(w).enabled = true; }, true},
        ChangeCase{"set on by name", [](Object& w, Object&) { WallBox(w).SetEnabled(false); },
                   [](Object& w) {
                     BoxCollider& box = WallBox(w);
                     // A failed ASSERT leaves only this lambda; the caller still sets the robot's
                     // velocity and checks its position.
                     ASSERT_EQ(box.info().Field("enabled")->read(box, true, {}), "");
                   },
                   true},
        ChangeCase{"a trigger turned solid",
                   [](Object& w, Object&) { WallBox(w).isTrigger = true; },
                   [](Object& w) { WallBox(w).isTrigger = false; }, true},
        ChangeCase{"shown", [](Object& w, Object&) { w.SetActive(false); },
                   [](Object& w) { w.SetActive(true); }, true},
        ChangeCase{"taken out from under a hidden parent",
                   [](Object& w, Object& hidden) { w.SetParent(&hidden); },
                   [](Object& w) { w.SetParent(nullptr); }, true},
        ChangeCase{"moved into the way",
                   [](Object& w, Object&) {
                     w.SetPosition({6, 1, 0});
                   },
                   [](Object& w) {
                     w.SetPosition({1.5f, 1, 0});
                   },
                   true},
        ChangeCase{"grown into the way",
                   [](Object& w, Object&) {
                     // At z = 6 and 0.1 thick, the wall is well clear of the robot's path along z
                     // = 0.
                     WallBox(w).size = {1, 4, 0.1f};
                     w.SetPosition({1.5f, 1, 6});
                   },
                   [](Object& w) {
                     // Only the size changes: around z = 6 the wall now spans -4 to 16 and so
                     // crosses the path.
                     WallBox(w).size = {1, 4, 20};
                   },
                   true},
        ChangeCase{"switched off", kNothing, [](Object& w) { WallBox(w).SetEnabled(false); },
                   false},
        ChangeCase{"turned into a trigger", kNothing,
                   [](Object& w) { WallBox(w).isTrigger = true; }, false},
        ChangeCase{"hidden", kNothing, [](Object& w) { w.SetActive(false); }, false},
        ChangeCase{"moved away", kNothing,
                   [](Object& w) {
                     w.SetPosition({6, 1, 0});
                   },
                   false}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) {
      std::string name = info.param.what;
      // gtest accepts only letters, digits and underscores in parameter names.
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// A move outside the frame, after a destroy flush took solids away and before any step ran again.
TEST(MoverTest, MovesPastSolidsDestroyedSinceTheStep) {
  PhysicsScene scene;
  scene.Floor();
  Object& wall = scene.Box("Wall", {1.5f, 1, 0}, {1, 4, 10}, false);
  Walker& robot = scene.Robot("Player1", {0.45f, 0, 0});
  scene.Frames(5);
  scene.world.Destroy(wall);
  scene.Frames(1);
  // Move takes a displacement, not a velocity: 0.45 + 0.1 = 0.55. The Walker's velocity is still
  // zero, so the frames before have not moved the robot sideways.
  robot.object().GetComponent<CharacterMover>()->Move({0.1f, 0, 0});
  EXPECT_NEAR(robot.object().position().x, 0.55f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
