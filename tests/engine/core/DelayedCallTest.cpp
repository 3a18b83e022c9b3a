/*
 * Tests work scheduled for later on a component: named operations through CallLater, plain actions
 * through RunAfter and InvokeAfter, and task objects handed to Run. Nothing here runs at the
 * moment it is scheduled; the frames of a HeadlessRunner, 0.02 s each by default, advance game
 * time until an entry comes due. Recorders write what they did to a shared journal, whose entries
 * most of the checks count.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/HeadlessRunner.h"

namespace engine::testing {
namespace {

class DelayedCallTest : public ::testing::Test {
 protected:
  // The journal outlives a single test, so entries left by an earlier one would spoil the counts.
  void SetUp() override { Journal().clear(); }
  Recorder& Make(const std::string& label) {
    auto* r = world.CreateObject(label).AddComponent<Recorder>();
    r->label = label;
    return *r;
  }
  int Count(const std::string& entry) {
    return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry));
  }
  World world;
};

TEST_F(DelayedCallTest, ACallFiresInTheFirstFrameWhoseTimeReachesIt) {
  Recorder& r = Make("a");
  r.CallLater("Ping", 0.1);
  HeadlessRunner runner(world);
  runner.RunFrames(4);
  // Four frames of 0.02 s reach only 0.08, short of the 0.1 s delay.
  EXPECT_EQ(Count("a:ping"), 0);
  runner.RunFrames(1);  // time reads 0.1 now
  EXPECT_EQ(Count("a:ping"), 1);
  runner.RunFrames(10);
  EXPECT_EQ(Count("a:ping"), 1);
}

TEST_F(DelayedCallTest, TiesRunInSchedulingOrderAndDuplicatesEachRun) {
  Recorder& a = Make("a");
  Recorder& b = Make("b");
  b.CallLater("Ping", 0.04);
  a.CallLater("Ping", 0.04);
  b.CallLater("Ping", 0.04);
  a.CallLater("Ping", 0.02);
  HeadlessRunner(world).RunFrames(3);
  std::vector<std::string> pings;
  for (const auto& e : Journal())
    if (e.ends_with(":ping")) pings.push_back(e);
  // The 0.02 call comes first although it was scheduled last; the three due at 0.04 follow in the
  // order b, a, b in which they were made.
  EXPECT_EQ(pings, (std::vector<std::string>{"a:ping", "b:ping", "a:ping", "b:ping"}));
}

TEST_F(DelayedCallTest, CancelAndQueryWorkPerOperation) {
  Recorder& r = Make("a");
  r.CallLater("Ping", 0.1);
  r.CallLater("Tick", 0.1);
  EXPECT_TRUE(r.IsCallPending("Ping"));
  r.CancelCall("Ping");
  EXPECT_FALSE(r.IsCallPending("Ping"));
  // Cancelling Ping leaves Tick, due at the same time, in place.
  EXPECT_TRUE(r.AnyCallPending());
  HeadlessRunner(world).RunFrames(10);
  EXPECT_EQ(Count("a:ping"), 0);
  EXPECT_FALSE(r.AnyCallPending());
  r.CallLater("Ping", 0.1);
  r.CancelAllCalls();
  HeadlessRunner(world).RunFrames(10);
  EXPECT_EQ(Count("a:ping"), 0);
}

TEST_F(DelayedCallTest, CallsAndTasksRunWhileTheObjectIsHidden) {
  Recorder& r = Make("a");
  r.object().SetActive(false);
  r.CallLater("Ping", 0.02);
  int taskRuns = 0;
  r.RunAfter(0.04, [&] { ++taskRuns; });
  HeadlessRunner(world).RunFrames(3);
  EXPECT_EQ(Count("a:ping"), 1);
  EXPECT_EQ(taskRuns, 1);
}

TEST_F(DelayedCallTest, AZeroDelayCallScheduledByACallWaitsForTheNextFrame) {
  class Again : public Component {
   public:
    static void Describe(ComponentDescriptor<Again>& d) { d.Operation("Again", &Again::Run); }
    void Run() {
      ++runs;
      // Due at once, yet held for the next frame; if it ran in the same pass, this operation would
      // reschedule itself without end.
      CallLater("Again", 0.0);
    }
    int runs = 0;
  };
  // AddComponent refuses an unregistered class, so this local one is registered by hand first.
  ComponentRegistry::Instance().Register<Again>("DelayedCallTestAgain");
  auto* again = world.CreateObject("o").AddComponent<Again>();
  again->CallLater("Again", 0.0);
  HeadlessRunner(world).RunFrames(3);
  EXPECT_EQ(again->runs, 3);
}

TEST_F(DelayedCallTest, UnknownOperationsAndOperationsWithAnArgumentAreRefusedWithALogLine) {
  // A delayed call carries no argument: "TakeInt" could never run, so it is refused at once.
  for (const char* operation : {"NoSuchThing", "TakeInt"}) {
    // A fresh capture for each name keeps the expected count at one error line per refused call.
    LogCapture log;
    Recorder& r = Make("a");
    r.CallLater(operation, 0.1);
    EXPECT_FALSE(r.IsCallPending(operation)) << operation;
    EXPECT_EQ(log.Count(operation, LogLevel::Error), 1) << operation;
  }
}

TEST_F(DelayedCallTest, TimeScaleSpeedsUpCallsInRealTime) {
  world.time().SetTimeScale(3.0f);
  Recorder& r = Make("a");
  r.CallLater("Ping", 3.0);
  HeadlessRunner runner(world);
  runner.RunFrames(49);  // 0.98 real seconds, 2.94 game seconds
  EXPECT_EQ(Count("a:ping"), 0);
  // The fiftieth frame brings game time to 50 * 0.02 * 3 = 3.0, which reaches the delay.
  runner.RunFrames(1);
  EXPECT_EQ(Count("a:ping"), 1);
}

// The way to pass an argument later: the value as it was when scheduled, once, at its time.
TEST_F(DelayedCallTest, AnActionRunsWithItsArgumentOnceAtItsTime) {
  Recorder& r = Make("a");
  std::string text = "seven";
  r.InvokeAfter(
      0.1, [&r](const std::string& v) { r.TakeText(v); }, text);
  text = "changed";
  HeadlessRunner runner(world);
  runner.RunFrames(4);
  EXPECT_EQ(Count("a:text=seven"), 0);
  runner.RunFrames(1);
  EXPECT_EQ(Count("a:text=seven"), 1);
  runner.RunFrames(10);
  EXPECT_EQ(Count("a:text=seven"), 1);
  EXPECT_EQ(Count("a:text=changed"), 0);
}

// A task handed to two owners shares its action: the first to reach its time runs it, and a
// task whose owner went first is dropped unrun, whether the owner or a parent was destroyed.
TEST_F(DelayedCallTest, AWaitingTaskRunsOnceAndNotAfterItsOwnerIsGone) {
  int runs = 0;
  const WaitingTask shared(0.04, [&] { ++runs; });
  // Both owners reach 0.04 in the same frame, but the first run finishes the shared task, so runs
  // stays at 1.
  Make("a").Run(shared);
  Make("b").Run(shared);
  HeadlessRunner runner(world);
  runner.RunFrames(5);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(shared.finished());

  for (bool parentGoes : {false, true}) {
    SCOPED_TRACE(parentGoes);
    Object& parent = world.CreateObject("parent");
    Object& child = world.CreateObject("child", &parent);
    auto* owner = child.AddComponent<Recorder>();
    int late = 0;
    owner->InvokeAfter(
        0.04, [&late](int n) { late += n; }, 1);
    // The flush of the next frame comes 0.02 s from now, before the action is due at 0.04 s, so
    // the owner is gone in time.
    world.Destroy(parentGoes ? parent : child);
    runner.RunFrames(5);
    EXPECT_EQ(late, 0);
  }
}

}  // namespace
}  // namespace engine::testing
