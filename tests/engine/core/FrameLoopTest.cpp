/*
 * Tests what one call of World::Frame does: the order of its phases, the order of objects and
 * components within a phase, and which of them take part. Starts come first, then fixed steps,
 * updates, delayed calls, late updates and finally the destroy flush, with service calls in
 * between. Recorders write each hook they receive to the shared journal, which the tests clear
 * after the setup and compare after the frame. Further tests cover hidden objects, time scaling,
 * hooks that throw and hooks a class does not override.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/HeadlessRunner.h"

namespace engine::testing {
namespace {

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }

  Recorder& Make(const std::string& name, const std::string& label, Object* parent = nullptr) {
    Object& o = world.CreateObject(name, parent);
    auto* r = o.AddComponent<Recorder>();
    r->label = label;
    return *r;
  }

  // Matches the fragment anywhere in an entry. The tests use it to drop fixed-step entries, so
  // that their expected lists show only the hooks they are about.
  std::vector<std::string> JournalWithout(const std::string& fragment) {
    std::vector<std::string> kept;
    for (const auto& e : Journal())
      if (e.find(fragment) == std::string::npos) kept.push_back(e);
    return kept;
  }

  World world;
};

TEST_F(FrameLoopTest, PhasesRunInTheDocumentedOrder) {
  world.AddService<RecordingService>();
  Recorder& r = Make("a", "a");
  // A zero delay and an immediate destroy put the delayed call and the flush into the same frame
  // as the other phases, so one journal shows them all.
  r.CallLater("Ping", 0.0);
  world.Destroy(r.object());
  // Drops whatever the setup recorded, leaving exactly the entries of one frame.
  Journal().clear();
  world.Frame(0.02);
  // The destroyed object still gets every hook of this frame, since it goes only in the flush at
  // the end; the service hears of it just before its destroy hook runs.
  const std::vector<std::string> expected = {
      "a:start", "a:fixed",        "service:bodies", "service:contacts", "a:update", "service:tick",
      "a:ping",  "service:tweens", "a:late",         "service:dying a",  "a:destroy"};
  EXPECT_EQ(Journal(), expected);
}

TEST_F(FrameLoopTest, EveryPhaseRunsInCreationOrderThenComponentOrder) {
  Recorder& first = Make("first", "1");
  first.object().AddComponent<Recorder>()->label = "1b";
  Make("second", "2", nullptr);
  // A child created later runs after its parent's later-created sibling root: order is creation.
  Make("child", "3", &first.object());
  Journal().clear();
  world.Frame(0.02);
  std::vector<std::string> updates;
  for (const auto& e : Journal())
    if (e.ends_with(":update")) updates.push_back(e);
  EXPECT_EQ(updates, (std::vector<std::string>{"1:update", "1b:update", "2:update", "3:update"}));
}

TEST_F(FrameLoopTest, StartRunsOnceBeforeTheFirstUpdateAndWaitsForActivation) {
  Recorder& r = Make("a", "a");
  // Hidden before its first frame, so the start stays owed instead of being lost.
  r.object().SetActive(false);
  Journal().clear();
  world.Frame(0.02);
  EXPECT_TRUE(JournalWithout("fixed").empty());
  r.object().SetActive(true);
  world.Frame(0.02);
  world.Frame(0.02);
  // The activate entry comes from SetActive itself, before the frame; the start follows in the
  // first visible frame, and the second frame has none.
  EXPECT_EQ(JournalWithout("fixed"), (std::vector<std::string>{"a:activate", "a:start", "a:update",
                                                               "a:late", "a:update", "a:late"}));
}

TEST_F(FrameLoopTest, ComponentAddedDuringAFrameStartsInTheNextFrame) {
  Object& o = world.CreateObject("o");
  world.Frame(0.02);
  auto* late = o.AddComponent<Recorder>();
  late->label = "late";
  // Adding a component does not start it; the start waits for the next frame's start phase.
  EXPECT_FALSE(late->started());
  Journal().clear();
  world.Frame(0.02);
  EXPECT_EQ(Journal().front(), "late:start");
}

// At its start, attaches a recorder to another object.
class StartAttacher : public Component {
 public:
  static void Describe(ComponentDescriptor<StartAttacher>&) {}
  // The target is looked up only when the hook runs, and an empty or outdated handle makes it do
  // nothing.
  void Start() override {
    if (Object* o = target.get()) o->AddComponent<Recorder>()->label = label;
  }
  ObjectHandle target;
  std::string label;
};
KESTROM_REGISTER_COMPONENT(StartAttacher);

// The start phase goes through the objects in creation order. When middle starts, later is still
// ahead and gets its new recorder started in the same pass, while earlier has been passed and
// waits a frame.
TEST_F(FrameLoopTest, AStartHookReachesLaterObjectsThisFrameAndEarlierOnesTheNext) {
  Object& earlier = world.CreateObject("earlier");
  Object& middle = world.CreateObject("middle");
  Object& later = world.CreateObject("later");
  world.Frame(0.02);  // nothing to start yet
  auto* toEarlier = middle.AddComponent<StartAttacher>();
  toEarlier->target = earlier.handle();
  toEarlier->label = "earlier";
  auto* toLater = middle.AddComponent<StartAttacher>();
  toLater->target = later.handle();
  toLater->label = "later";
  Journal().clear();
  world.Frame(0.02);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "later:start"), 1);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "earlier:start"), 0);
  Journal().clear();
  world.Frame(0.02);
  // The late start still comes before everything else in that frame, so no hook of the frame loop
  // runs on a component before its start.
  EXPECT_EQ(Journal().front(), "earlier:start");
  // Both now update every frame, in creation order.
  std::vector<std::string> updates;
  for (const auto& e : Journal())
    if (e.ends_with(":update")) updates.push_back(e);
  EXPECT_EQ(updates, (std::vector<std::string>{"earlier:update", "later:update"}));
}

// Picks the start entries out of the journal in the order they were written.
std::vector<std::string> Starts() {
  std::vector<std::string> starts;
  for (const auto& e : Journal())
    if (e.ends_with(":start")) starts.push_back(e);
  return starts;
}

// Covers three ways of being hidden: below a hidden parent, by the object's own flag, and by
// moving under a hidden object.
TEST_F(FrameLoopTest, ObjectsThatWaitedHiddenStartInCreationOrderTheFrameTheyShow) {
  Object& panel = world.CreateObject("panel");
  panel.SetActive(false);
  Make("underPanel", "p", &panel);
  Recorder& hidden = Make("hidden", "h");
  hidden.object().SetActive(false);
  Object& away = world.CreateObject("away");
  away.SetActive(false);
  Recorder& moved = Make("moved", "m");
  moved.object().SetParent(&away);
  world.Frame(0.02);
  world.Frame(0.02);
  EXPECT_TRUE(Starts().empty());
  Make("fresh", "f");
  // The three are shown in the order moved, hidden, panel, but they start in creation order, with
  // the newly made one last.
  moved.object().SetParent(nullptr);
  hidden.object().SetActive(true);
  panel.SetActive(true);
  Journal().clear();
  world.Frame(0.02);
  EXPECT_EQ(Starts(), (std::vector<std::string>{"p:start", "h:start", "m:start", "f:start"}));
  // Hiding and showing an object that has already started must not put it back among those waiting
  // to start.
  panel.SetActive(false);
  panel.SetActive(true);
  Journal().clear();
  world.Frame(0.02);
  EXPECT_TRUE(Starts().empty()) << "a start runs once";
}

// At its start, shows another object.
class StartShower : public Component {
 public:
  static void Describe(ComponentDescriptor<StartShower>&) {}
  // Shows the target in the middle of the start phase, so whether it starts in this frame depends
  // on its place in the creation order.
  void Start() override {
    if (Object* o = target.get()) o->SetActive(true);
  }
  ObjectHandle target;
};
KESTROM_REGISTER_COMPONENT(StartShower);

TEST_F(FrameLoopTest, AnObjectShownByAStartHookStartsThisFrameWhenLaterAndTheNextWhenEarlier) {
  Recorder& earlier = Make("earlier", "earlier");
  earlier.object().SetActive(false);
  Object& shower = world.CreateObject("shower");
  Recorder& later = Make("later", "later");
  later.object().SetActive(false);
  // Both recorders are hidden during this frame, so their starts are still owed when the showers
  // are added.
  world.Frame(0.02);
  shower.AddComponent<StartShower>()->target = earlier.object().handle();
  shower.AddComponent<StartShower>()->target = later.object().handle();
  Journal().clear();
  world.Frame(0.02);
  EXPECT_EQ(Starts(), std::vector<std::string>{"later:start"});
  Journal().clear();
  world.Frame(0.02);
  EXPECT_EQ(Starts(), std::vector<std::string>{"earlier:start"});
}

TEST_F(FrameLoopTest, ADestroyedObjectLeavesEveryPhaseAndTheOthersKeepTheirOrder) {
  Make("a", "a");
  Recorder& b = Make("b", "b");
  Make("c", "c");
  world.Frame(0.02);
  world.Destroy(b.object());
  world.Frame(0.02);
  Make("d", "d");
  Journal().clear();
  world.Frame(0.02);
  // The start of d precedes the updates of a and c, because each phase finishes for all objects
  // before the next one begins.
  EXPECT_EQ(JournalWithout("fixed"),
            (std::vector<std::string>{"d:start", "a:update", "c:update", "d:update", "a:late",
                                      "c:late", "d:late"}));
}

TEST_F(FrameLoopTest, AnObjectHiddenMidFrameGetsNoFurtherCallsThatFrame) {
  Recorder& r = Make("a", "a");
  // The object hides itself in its first component's update, so the second component's update is
  // already skipped, as are both late updates.
  r.hideSelfOnUpdate = true;
  auto* second = r.object().AddComponent<Recorder>();
  second->label = "b";
  world.Frame(0.02);
  EXPECT_EQ(second->updates, 0);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a:late"), 0);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "b:late"), 0);
  Journal().clear();
  world.Frame(0.02);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(FrameLoopTest, HidingAParentDeactivatesTheSubtreeOnce) {
  Recorder& parent = Make("p", "p");
  Recorder& child = Make("c", "c", &parent.object());
  Recorder& hiddenChild = Make("h", "h", &parent.object());
  hiddenChild.object().SetActive(false);
  Journal().clear();
  parent.object().SetActive(false);
  // The child that was hidden before is not told again; only objects whose effective state changes
  // get the hook, parent first.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p:deactivate", "c:deactivate"}));
  EXPECT_FALSE(child.object().activeInHierarchy());
  // Hiding a parent leaves the child's own flag alone, so the child shows again along with the
  // parent.
  EXPECT_TRUE(child.object().activeSelf());
}

struct StepCase {
  float timeScale;
  // Fixed steps expected in one real second: game seconds divided by the 0.02 s step, so 3 / 0.02
  // = 150 at triple speed.
  int expectedSteps;
};

class FixedStepTest : public FrameLoopTest, public ::testing::WithParamInterface<StepCase> {};

class StepCounter : public Component {
 public:
  static void Describe(ComponentDescriptor<StepCounter>&) {}
  void FixedUpdate() override {
    ++steps;
    // Inside a fixed step the delta is the step length, not the frame's; the Update below reads
    // the frame's scaled delta from the same call.
    deltaSum += time().delta();
  }
  void Update() override { frameDeltaSeen = time().delta(); }
  int steps = 0;
  double deltaSum = 0.0;
  float frameDeltaSeen = 0.0f;
};
KESTROM_REGISTER_COMPONENT(StepCounter);

// Frame and step lengths do not match: at normal speed a frame adds about 0.0167 s, less than one
// step, so some frames run none and the rest carries over. At triple speed a frame holds 0.05 s,
// two or three steps. A scale of zero runs no steps at all.
TEST_P(FixedStepTest, AFrameRunsAsManyStepsAsItsScaledDeltaHolds) {
  world.time().SetTimeScale(GetParam().timeScale);
  auto* counter = world.CreateObject("c").AddComponent<StepCounter>();
  HeadlessRunner runner(world, 1.0 / 60.0);
  runner.RunFrames(60);  // one real second
  EXPECT_EQ(counter->steps, GetParam().expectedSteps);
  // A per-second rate summed over the steps covers the game time that passed, at any speed.
  EXPECT_NEAR(counter->deltaSum, 0.02 * GetParam().expectedSteps, 1e-6);
  // After one real second the game clock equals the time scale itself.
  EXPECT_NEAR(world.time().now(), GetParam().timeScale, 1e-6);
  EXPECT_NEAR(counter->frameDeltaSeen, GetParam().timeScale / 60.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FixedStepTest,
                         ::testing::Values(StepCase{1.0f, 50}, StepCase{3.0f, 150},
                                           StepCase{0.0f, 0}));

TEST_F(FrameLoopTest, RunUntilReportsReachingItsFrameLimit) {
  HeadlessRunner runner(world);
  // A condition that never holds ends at the limit with false, after exactly that many frames.
  EXPECT_FALSE(runner.RunUntil([] { return false; }, 10));
  EXPECT_EQ(runner.framesRun(), 10);
  // The ten frames before have brought the clock to about 0.2, so this condition already holds
  // when the call begins.
  EXPECT_TRUE(runner.RunUntil([&] { return world.time().now() > 0.1; }, 100));
}

class Thrower : public Component {
 public:
  static void Describe(ComponentDescriptor<Thrower>& d) { d.Operation("Boom", &Thrower::Boom); }
  // Throws in every update, so the frame loop has to catch it for objects created later to get
  // their turn.
  void Update() override { throw std::runtime_error("update broke"); }
  void Boom() { throw std::runtime_error("operation broke"); }
};
KESTROM_REGISTER_COMPONENT(Thrower);

TEST_F(FrameLoopTest, AnExceptionInAHookIsReportedAndTheFrameGoesOn) {
  LogCapture log;
  Object& o = world.CreateObject("bad");
  o.AddComponent<Thrower>();
  Recorder& after = Make("after", "after");
  EXPECT_NO_THROW(world.Frame(0.02));
  // Operations reached through Send are guarded in the same way as frame hooks: the error is
  // logged and does not reach the caller.
  EXPECT_NO_THROW(world.Send(o, "Boom"));
  // This recorder was created after the throwing object, so its update shows that the phase went
  // on past the exception.
  EXPECT_EQ(after.updates, 1);
  EXPECT_TRUE(log.Contains("update broke", LogLevel::Error));
  EXPECT_TRUE(log.Contains("operation broke", LogLevel::Error));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST(ActiveInHierarchyTest, FollowsFlagsAndParentChangesThroughTheWholeSubtree) {
  Journal().clear();
  World world;
  Object& shown = world.CreateObject("shown");
  Object& hidden = world.CreateObject("hidden");
  hidden.SetActive(false);
  Object& mover = world.CreateObject("mover", &shown);
  Object& leaf = world.CreateObject("leaf", &mover);
  auto* r = leaf.AddComponent<Recorder>();
  r->label = "leaf";
  // A new object takes its effective state from its parent at once, without waiting for a frame.
  EXPECT_FALSE(world.CreateObject("born hidden", &hidden).activeInHierarchy());

  Journal().clear();
  mover.SetParent(&hidden);
  EXPECT_FALSE(leaf.activeInHierarchy());
  // Moving under a hidden parent counts as being hidden: the recorder two levels down gets one
  // deactivate hook.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"leaf:deactivate"}));
  hidden.SetActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
  // Switched off by its own flag before moving back, so a visible parent alone is not enough to
  // show the subtree.
  mover.SetActive(false);
  mover.SetParent(&shown);
  EXPECT_FALSE(leaf.activeInHierarchy()) << "its own flag is still off";
  mover.SetActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// The frame loop skips hooks a class does not override; one inherited from a base between
// counts as overridden.
class CountingBase : public Component {
 public:
  // Overridden here and not in the registered class below, which is the case the hook detection
  // has to recognise.
  void Update() override { ++updates; }
  int updates = 0;
};
class InheritsItsUpdate : public CountingBase {
 public:
  static void Describe(ComponentDescriptor<InheritsItsUpdate>&) {}
};
KESTROM_REGISTER_COMPONENT(InheritsItsUpdate);

TEST(HookSkippingTest, AnUpdateInheritedFromABaseStillRuns) {
  World world;
  auto* c = world.CreateObject("o").AddComponent<InheritsItsUpdate>();
  // The hooks value is a set of bits, one for each overridden hook: the inherited update sets its
  // bit, while late update, overridden nowhere, leaves its own clear.
  EXPECT_EQ(c->info().hooks & kHookUpdate, kHookUpdate);
  EXPECT_EQ(c->info().hooks & kHookLateUpdate, 0u);
  world.Frame(0.02);
  world.Frame(0.02);
  // One update per frame: the bit is not only set, the loop also acts on it.
  EXPECT_EQ(c->updates, 2);
}

}  // namespace
}  // namespace engine::testing
