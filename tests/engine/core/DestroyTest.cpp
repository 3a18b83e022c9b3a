/*
 * Tests the two steps of destroying an object: Destroy marks it, at once or for a later time, and
 * the flush at the end of a frame removes every object that is due together with its subtree.
 * Until that flush the object works as before; afterwards its handles read as invalid and its
 * waiting calls are gone. The later tests have destroy hooks create, move or destroy further
 * objects while the flush is running, and check that it still ends and leaves the world's lists in
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/HeadlessRunner.h"

namespace engine::testing {
namespace {

struct DestroyCase {
  const char* name;
  std::vector<double> calls;  // Destroy(object, seconds) in this order, at time 0
  // For a delay of 0.5 this is 24: time then reads 0.48, and the flush of the 25th frame, at 0.5,
  // takes the object.
  int framesAlive;            // 0.02 s frames after which the object is still there
};

class DestroyTimingTest : public ::testing::TestWithParam<DestroyCase> {};

TEST_P(DestroyTimingTest, TheEarliestCallDecidesTheFlush) {
  World world;
  Object& o = world.CreateObject("o");
  const ObjectHandle h = o.handle();
  // A further call can bring the time forward but not push it back: 0.1 and 0.5 in either order
  // end at 0.1, the fifth frame. A negative delay acts like zero.
  for (double s : GetParam().calls) world.Destroy(o, s);
  HeadlessRunner runner(world);
  runner.RunFrames(GetParam().framesAlive);
  EXPECT_TRUE(h.valid()) << "gone too early";
  runner.RunFrames(1);
  EXPECT_FALSE(h.valid()) << "still there";
}

INSTANTIATE_TEST_SUITE_P(Cases, DestroyTimingTest,
                         ::testing::Values(DestroyCase{"ThisFrame", {0.0}, 0},
                                           DestroyCase{"Negative", {-1.0}, 0},
                                           DestroyCase{"HalfSecond", {0.5}, 24},
                                           DestroyCase{"LaterCallDoesNotDelay", {0.1, 0.5}, 4},
                                           DestroyCase{"EarlierCallWins", {0.5, 0.1}, 4},
                                           DestroyCase{"ImmediateAfterTimed", {1.0, 0.0}, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(DestroyTest, ObjectStaysWholeUntilTheFlush) {
  Journal().clear();
  World world;
  Object& parent = world.CreateObject("parent");
  Object& child = world.CreateObject("child", &parent);
  auto* r = child.AddComponent<Recorder>();
  r->label = "child";
  const ObjectHandle parentHandle = parent.handle();
  const ObjectHandle childHandle = child.handle();

  // Only the parent is named here; the child has to go with it because it sits below it.
  world.Destroy(parent);
  // Still in lookups, child lists and handles, and still answering messages.
  EXPECT_EQ(world.Find("child"), &child);
  EXPECT_EQ(world.FindPath("parent/child"), &child);
  EXPECT_EQ(parent.childCount(), 1u);
  EXPECT_TRUE(childHandle.valid());
  EXPECT_EQ(world.Send(child, "Ping"), 1);
  EXPECT_TRUE(parent.destroyPending());

  world.Frame(0.02);
  EXPECT_FALSE(parentHandle.valid());
  EXPECT_FALSE(childHandle.valid());
  EXPECT_EQ(world.Find("child"), nullptr);
  EXPECT_EQ(world.objectCount(), 0u);
  // The child's destroy hook ran as well, so its components get the same goodbye as those of an
  // object destroyed directly.
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "child:destroy"), Journal().end());
}

TEST(DestroyTest, AReusedSlotDoesNotReviveAStaleHandle) {
  World world;
  Object& first = world.CreateObject("first");
  const ObjectHandle stale = first.handle();
  world.Destroy(first);
  world.Frame(0.02);
  Object& second = world.CreateObject("second");
  // Both handles share one slot, yet only the new one is valid, so a handle must identify its
  // object by more than the slot number.
  EXPECT_EQ(second.handle().slot(), stale.slot());
  EXPECT_FALSE(stale.valid());
  EXPECT_TRUE(second.handle().valid());
}

TEST(DestroyTest, DestroyingAChildLeavesTheParentAndItsOtherChildren) {
  World world;
  Object& parent = world.CreateObject("parent");
  Object& a = world.CreateObject("a", &parent);
  world.CreateObject("b", &parent);
  world.Destroy(a);
  world.Frame(0.02);
  // This holds only after the flush; before it the dying child still counts among the parent's
  // children.
  ASSERT_EQ(parent.childCount(), 1u);
  EXPECT_EQ(parent.child(0)->name(), "b");
}

TEST(DestroyTest, DelayedCallsAndTasksGoWithTheirComponent) {
  Journal().clear();
  World world;
  auto* r = world.CreateObject("o").AddComponent<Recorder>();
  r->CallLater("Ping", 0.1);
  bool taskRan = false;
  r->RunAfter(0.1, [&] { taskRan = true; });
  world.Destroy(r->object());
  // The object goes in the first frame, and ten frames reach 0.2 s, well past the 0.1 s at which
  // the call and the task were due.
  HeadlessRunner(world).RunFrames(10);
  EXPECT_FALSE(taskRan);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r:ping"), 0);
}

TEST(DestroyTest, TimedDestroysDueAtOneFlushGoInCreationOrderWithTheirSubtrees) {
  Journal().clear();
  World world;
  Object& first = world.CreateObject("first");
  first.AddComponent<Recorder>()->label = "first";
  Object& second = world.CreateObject("second");
  second.AddComponent<Recorder>()->label = "second";
  Object& child = world.CreateObject("child", &second);
  child.AddComponent<Recorder>()->label = "child";
  // Called in the other order, and the child has a later time of its own: it goes with its
  // parent, and its own due time later finds nothing to do.
  world.Destroy(child, 0.5);
  world.Destroy(second, 0.1);
  world.Destroy(first, 0.1);
  HeadlessRunner runner(world);
  // Forty frames reach 0.8 s, past the child's own time of 0.5 s, so destroying it a second time
  // would show as an extra journal entry.
  runner.RunFrames(40);
  std::vector<std::string> destroys;
  for (const auto& e : Journal())
    if (e.ends_with(":destroy")) destroys.push_back(e);
  // All three go in the flush at 0.1 s: the two roots in creation order, and the child after its
  // parent.
  EXPECT_EQ(destroys,
            (std::vector<std::string>{"first:destroy", "second:destroy", "child:destroy"}));
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST(DestroyTest, ADestroyHookMayDestroyMoreInTheSameFlush) {
  class Chain : public Component {
   public:
    static void Describe(ComponentDescriptor<Chain>&) {}
    // Runs inside the flush, so the object destroyed here has to be picked up by the flush already
    // under way; the single frame below leaves no other chance.
    void OnDestroy() override {
      if (Object* next = next_.get()) world().Destroy(*next);
    }
    ObjectHandle next_;
  };
  ComponentRegistry::Instance().Register<Chain>("DestroyTestChain");
  World world;
  Object& a = world.CreateObject("a");
  Object& b = world.CreateObject("b");
  a.AddComponent<Chain>()->next_ = b.handle();
  const ObjectHandle hb = b.handle();
  world.Destroy(a);
  world.Frame(0.02);
  EXPECT_FALSE(hb.valid());
}

// At its destroy, adds a child under its own (dying) object: a new one, or a live one moved there.
class Wreck : public Component {
 public:
  static void Describe(ComponentDescriptor<Wreck>&) {}
  // A valid moveHere handle selects the moving case and ends the hook; an empty one selects the
  // creating case.
  void OnDestroy() override {
    if (Object* live = moveHere.get()) {
      live->SetParent(&object());
      return;
    }
    Object& late = world().CreateObject("wreck", &object());
    late.AddComponent<Recorder>()->label = "late";
    // The new child carries the same hook and flag, so each destroy adds another child and the
    // chain has no end of its own.
    if (again) late.AddComponent<Wreck>()->again = true;
  }
  ObjectHandle moveHere;
  bool again = false;
};
KESTROM_REGISTER_COMPONENT(Wreck);

TEST(DestroyTest, ChildrenAddedByADestroyHookDieWithTheirParent) {
  Journal().clear();
  World world;
  Object& turret = world.CreateObject("turret");
  Object& barrel = world.CreateObject("barrel", &turret);
  barrel.AddComponent<Wreck>();
  Object& bystander = world.CreateObject("bystander");
  Object& roadblock = world.CreateObject("roadblock");
  Object& loose = world.CreateObject("loose");
  world.CreateObject("inside", &loose).AddComponent<Recorder>()->label = "moved";
  // The whole subtree of loose moves under the dying roadblock, so the recorder on its inside
  // object must go too, although neither was passed to Destroy.
  roadblock.AddComponent<Wreck>()->moveHere = loose.handle();
  const ObjectHandle movedHandle = loose.handle();
  world.Destroy(turret);
  world.Destroy(roadblock);
  world.Frame(0.02);

  EXPECT_FALSE(movedHandle.valid()) << "a live object moved under a dying one outlived it";
  // Exactly one entry each: the objects that joined during the flush get their destroy hook, and
  // get it once.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "late:destroy"), 1);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "moved:destroy"), 1);
  ASSERT_EQ(world.objectCount(), 1u) << "a new child outlived its parent";
  EXPECT_EQ(world.objects()[0], &bystander);
}

TEST(DestroyTest, HooksThatKeepAddingChildrenStopWithAnErrorLine) {
  World world;
  Object& o = world.CreateObject("o");
  o.AddComponent<Wreck>()->again = true;
  LogCapture log;
  world.Destroy(o);
  world.Frame(0.02);
  // Even when the limit cuts the chain short, nothing stays behind, not even the child added last.
  EXPECT_EQ(world.objectCount(), 0u);
  EXPECT_EQ(log.Count("destroy hooks kept adding objects", LogLevel::Error), 1);
}

TEST(DestroyTest, TheFlushRoundLimitIsReported) {
  class Relay : public Component {
   public:
    static void Describe(ComponentDescriptor<Relay>&) {}
    void OnDestroy() override {
      // Made as a root and destroyed by its own call, unlike the children Wreck adds, so each
      // object needs a new round of the flush rather than joining a dying subtree.
      Object& next = world().CreateObject("next");
      next.AddComponent<Relay>();
      world().Destroy(next);
    }
  };
  ComponentRegistry::Instance().Register<Relay>("DestroyTestRelay");
  World world;
  Object& first = world.CreateObject("first");
  first.AddComponent<Relay>();
  world.Destroy(first);
  LogCapture log;
  world.Frame(0.02);
  EXPECT_EQ(log.Count("destroy hooks still destroy more", LogLevel::Error), 1);
  // Each round removes one object and leaves one new one, so exactly one is still there when the
  // limit stops the flush.
  EXPECT_EQ(world.objectCount(), 1u) << "the last one waits for the next flush";
}

// The flush drops the dying from the world's lists wherever they stand (the first, two side by
// side, the newest), and the rest keep their order.
TEST(DestroyTest, TheRestKeepUpdatingInCreationOrderAfterAFlush) {
  World world;
  std::vector<Object*> objects;
  for (int i = 0; i < 7; ++i) {
    Object& o = world.CreateObject("o" + std::to_string(i));
    o.AddComponent<Recorder>()->label = o.name();
    objects.push_back(&o);
  }
  // Lets the first seven start and update before late is created, so the flush has to handle
  // settled objects as well as a brand new one.
  world.Frame(0.02);
  Object& late = world.CreateObject("late");
  late.AddComponent<Recorder>()->label = "late";
  // Removes the first, the neighbours 3 and 4, and number 6; with late gone too, only 1, 2 and 5
  // remain.
  for (int i : {0, 3, 4, 6}) world.Destroy(*objects[static_cast<std::size_t>(i)]);
  world.Destroy(late);
  world.Frame(0.02);
  // Drops the entries of the frame that did the flush, in which the dying objects could still
  // update.
  Journal().clear();
  world.Frame(0.02);
  const std::vector<std::string> updates = {"o1:update", "o2:update", "o5:update"};
  std::vector<std::string> seen;
  std::copy_if(Journal().begin(), Journal().end(), std::back_inserter(seen),
               [](const std::string& line) { return line.ends_with(":update"); });
  EXPECT_EQ(seen, updates);
  std::vector<std::string> names;
  for (const Object* o : world.objects()) names.push_back(o->name());
  EXPECT_EQ(names, (std::vector<std::string>{"o1", "o2", "o5"}));
}

}  // namespace
}  // namespace engine::testing
