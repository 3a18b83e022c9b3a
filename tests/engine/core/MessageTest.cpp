/*
 * Checks how named messages reach component operations: who receives them, in what order, and with
 * what argument. A send covers the components of one object, a broadcast also those of its
 * descendants, and both return how many received it. The receivers write to the shared journal or
 * keep the values they got, and the tests compare these after each call. Later tests change the
 * object tree between two sends to show that receivers found earlier are not reused wrongly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Recorder.h"
#include "engine/core/ComponentDescriptor.h"

namespace engine::testing {
namespace {

// The journal is one list for the whole process, so entries of an earlier test would show up in
// this one if it were not cleared here.
class MessageTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  World world;
};

TEST_F(MessageTest, SendReachesEveryMatchingComponentOfTheTargetOnlyInOrder) {
  Object& target = world.CreateObject("target");
  target.AddComponent<Recorder>()->label = "first";
  target.AddComponent<Echo>();
  target.AddComponent<Recorder>()->label = "third";
  Object& child = world.CreateObject("child", &target);
  child.AddComponent<Recorder>()->label = "child";
  // Drops what hooks may have written during set-up, so that the comparison sees the delivery
  // alone.
  Journal().clear();

  // Both Recorders and the Echo between them count; the child's Recorder does not.
  EXPECT_EQ(world.Send(target, "Ping"), 3);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"first:ping", "target:echo", "third:ping"}));
}

TEST_F(MessageTest, BroadcastGoesDepthFirstInChildOrder) {
  Object& root = world.CreateObject("root");
  root.AddComponent<Recorder>()->label = "root";
  Object& a = world.CreateObject("a", &root);
  a.AddComponent<Recorder>()->label = "a";
  world.CreateObject("a1", &a).AddComponent<Recorder>()->label = "a1";
  world.CreateObject("b", &root).AddComponent<Recorder>()->label = "b";
  Journal().clear();
  world.Broadcast(root, "Ping");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"root:ping", "a:ping", "a1:ping", "b:ping"}));
}

TEST_F(MessageTest, HiddenAndNotYetStartedComponentsReceive) {
  Object& hidden = world.CreateObject("hidden");
  auto* r = hidden.AddComponent<Recorder>();
  hidden.SetActive(false);
  // The hidden component has not had its start hook, yet both calls below must still count it.
  EXPECT_FALSE(r->started());
  EXPECT_EQ(world.Send(hidden, "Ping"), 1);
  EXPECT_EQ(world.Broadcast(hidden, "Ping"), 1);
}

TEST_F(MessageTest, TheReceiverSetIsTakenWhenTheSendStarts) {
  Object& o = world.CreateObject("o");
  o.AddComponent<Echo>();
  // The Echo adds a second Echo during this call, but the count stays at 1. The next send reaches
  // both.
  EXPECT_EQ(world.Send(o, "Grow"), 1);
  EXPECT_EQ(o.GetComponents<Echo>().size(), 2u);
  EXPECT_EQ(world.Send(o, "Grow"), 2);
}

TEST_F(MessageTest, RequiredMessageWithoutReceiverLogsOneErrorAndReturns) {
  LogCapture log;
  Object& o = world.CreateObject("lonely");
  EXPECT_EQ(world.Send(o, "ThenPartOK", {}, Required::Yes), 0);
  EXPECT_EQ(log.Count("ThenPartOK", LogLevel::Error), 1);
  EXPECT_EQ(world.Send(o, "Quiet"), 0);
  EXPECT_EQ(world.Broadcast(o, "AlsoQuiet"), 0);
  // The empty text matches every entry, so this is the total: the two calls without Required::Yes
  // added no error.
  EXPECT_EQ(log.Count("", LogLevel::Error), 1);
}

TEST_F(MessageTest, AReceiverWithoutAParameterIgnoresTheArgument) {
  Object& o = world.CreateObject("o");
  o.AddComponent<Recorder>();
  EXPECT_EQ(world.Send(o, "Ping", 42.5f), 1);
}

// One number sent as float, the int expected from it, and whether a clamping warning must be
// logged.
struct FloatToIntCase {
  float sent;
  int received;
  bool warns;
};

// Joins the fixture's world and cleared journal with the table's values.
class FloatToIntTest : public MessageTest, public ::testing::WithParamInterface<FloatToIntCase> {};

TEST_P(FloatToIntTest, FloatReachesAnIntReceiverAsTheNearestInt) {
  LogCapture log;
  auto* r = world.CreateObject("o").AddComponent<Recorder>();
  world.Send(r->object(), "TakeInt", GetParam().sent);
  ASSERT_EQ(r->ints.size(), 1u);
  EXPECT_EQ(r->ints[0], GetParam().received);
  EXPECT_EQ(log.Contains("clamped", LogLevel::Warning), GetParam().warns);
}

// 2.6 and -2.6 give 3 and -3, which tells rounding from cutting off. Values beyond int, infinity
// included, end at its limits with a warning, while NaN becomes 0 without one.
INSTANTIATE_TEST_SUITE_P(
    Conversions, FloatToIntTest,
    ::testing::Values(FloatToIntCase{2.4f, 2, false}, FloatToIntCase{2.6f, 3, false},
                      FloatToIntCase{-2.6f, -3, false}, FloatToIntCase{std::nanf(""), 0, false},
                      FloatToIntCase{1e20f, std::numeric_limits<int>::max(), true},
                      FloatToIntCase{-1e20f, std::numeric_limits<int>::min(), true},
                      FloatToIntCase{std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<int>::max(), true}));

TEST_F(MessageTest, IntReachesAFloatReceiverExactly) {
  auto* r = world.CreateObject("o").AddComponent<Recorder>();
  world.Send(r->object(), "TakeFloat", 90);
  ASSERT_EQ(r->floats.size(), 1u);
  EXPECT_EQ(r->floats[0], 90.0f);
}

TEST_F(MessageTest, AnArgumentOfTheWrongKindSkipsTheReceiverWithAWarning) {
  LogCapture log;
  auto* r = world.CreateObject("o").AddComponent<Recorder>();
  // A receiver whose parameter does not fit is not counted and not called. The three misfits are a
  // wrong type, a missing argument and a bool for an int, each with its own warning.
  EXPECT_EQ(world.Send(r->object(), "TakeFloat", std::string("ninety")), 0);
  EXPECT_EQ(world.Send(r->object(), "TakeText"), 0);
  EXPECT_EQ(world.Send(r->object(), "TakeInt", true), 0) << "a bool is not a number";
  EXPECT_TRUE(r->floats.empty());
  EXPECT_TRUE(r->ints.empty());
  EXPECT_EQ(log.Count("does not fit", LogLevel::Warning), 3);
  EXPECT_EQ(world.Send(r->object(), "TakeText", std::string("hi")), 1);
}

// Sends its own message again from inside the handler, to test nested delivery on one object.
class Relay : public Component {
 public:
  static void Describe(ComponentDescriptor<Relay>& d) { d.Operation("Relay", &Relay::Forward); }
  void Forward(int depth) {
    ++calls;
    // Depth is the stop condition. Starting from 4 the calls see 4, 3, 2, 1 and 0, which makes
    // five.
    if (depth > 0) world().Send(object(), "Relay", depth - 1);
  }
  int calls = 0;
};
KESTROM_REGISTER_COMPONENT(Relay);

TEST_F(MessageTest, DeliveryIsSynchronousAndReEntrant) {
  auto* relay = world.CreateObject("o").AddComponent<Relay>();
  world.Send(relay->object(), "Relay", 4);
  // Read straight after the send, with no frame in between, so queued messages would leave the
  // count too low.
  EXPECT_EQ(relay->calls, 5);
}

// A message's receivers are looked up once and kept; each change below must be seen by the next
// send and broadcast after a first pair has filled what is kept.
struct ReceiverChangeCase {
  const char* name;
  // A plain function pointer is enough, since the lambdas in the table capture nothing.
  void (*change)(World& world, Object& root, Object& child, Object& stray);
  std::vector<std::string> sent;       // what Send(root, "Ping") reaches after the change
  std::vector<std::string> broadcast;  // what Broadcast(root, "Ping") reaches after it
};

// Does not build on MessageTest, so the test makes its own world and clears the journal itself.
class ReceiverChangeTest : public ::testing::TestWithParam<ReceiverChangeCase> {};

TEST_P(ReceiverChangeTest, TheNextSendSeesTheChange) {
  Journal().clear();
  World world;
  Object& root = world.CreateObject("root");
  root.AddComponent<Recorder>()->label = "root";
  Object& child = world.CreateObject("child", &root);
  child.AddComponent<Recorder>()->label = "child";
  Object& stray = world.CreateObject("stray");
  stray.AddComponent<Recorder>()->label = "stray";
  world.Frame(0.02);
  // This pair is the warm-up: without it nothing would be kept yet, and the change could not
  // expose a stale list.
  world.Send(root, "Ping");
  world.Broadcast(root, "Ping");
  GetParam().change(world, root, child, stray);
  // Removes the entries of the warm-up and of the change itself, such as hooks of newly added
  // components.
  Journal().clear();
  world.Send(root, "Ping");
  EXPECT_EQ(Journal(), GetParam().sent);
  Journal().clear();
  world.Broadcast(root, "Ping");
  EXPECT_EQ(Journal(), GetParam().broadcast);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReceiverChangeTest,
    ::testing::Values(
        ReceiverChangeCase{"Nothing",
                           [](World&, Object&, Object&, Object&) {},
                           {"root:ping"},
                           {"root:ping", "child:ping"}},
        ReceiverChangeCase{"ComponentAdded",
                           [](World&, Object& root, Object& child, Object&) {
                             // The two additions separate the calls: the send must gain the Echo
                             // on the root, the broadcast also the child's second Recorder.
                             root.AddComponent<Echo>();
                             child.AddComponent<Recorder>()->label = "second";
                           },
                           {"root:ping", "root:echo"},
                           {"root:ping", "root:echo", "child:ping", "second:ping"}},
        ReceiverChangeCase{
            "MovedIn",
            [](World&, Object&, Object& child, Object& stray) { stray.SetParent(&child); },
            {"root:ping"},
            {"root:ping", "child:ping", "stray:ping"}},
        ReceiverChangeCase{
            "MovedOut",
            [](World&, Object&, Object& child, Object&) { child.SetParent(nullptr); },
            {"root:ping"},
            {"root:ping"}},
        ReceiverChangeCase{"CreatedUnder",
                           [](World& world, Object&, Object& child, Object&) {
                             world.CreateObject("new", &child).AddComponent<Recorder>()->label =
                                 "new";
                           },
                           {"root:ping"},
                           {"root:ping", "child:ping", "new:ping"}},
        ReceiverChangeCase{"ChildDestroyed",
                           [](World& world, Object&, Object& child, Object&) {
                             // The check comes after a full frame, so this case says nothing about
                             // a send between the two calls.
                             world.Destroy(child);
                             world.Frame(0.02);
                           },
                           {"root:ping"},
                           {"root:ping"}},
        // Hidden components still receive, so hiding keeps them among the receivers.
        ReceiverChangeCase{"ChildHidden",
                           [](World&, Object&, Object& child, Object&) { child.SetActive(false); },
                           {"root:ping"},
                           {"root:ping", "child:ping"}}),
    [](const ::testing::TestParamInfo<ReceiverChangeCase>& info) { return info.param.name; });

// Uses one message name in both ways on the same root. If the broadcast's receivers were taken for
// the send, "child:ping" would appear twice. The sends after that vary the message and then the
// target, so neither may be answered with the receivers of another.
TEST_F(MessageTest, ASendAndABroadcastOfOneMessageKeepTheirReceiversApart) {
  Object& root = world.CreateObject("root");
  root.AddComponent<Recorder>()->label = "root";
  world.CreateObject("child", &root).AddComponent<Recorder>()->label = "child";
  Object& other = world.CreateObject("other");
  other.AddComponent<Recorder>()->label = "other";
  Journal().clear();
  world.Broadcast(root, "Ping");
  world.Send(root, "Ping");
  world.Send(root, "TakeText", std::string("x"));
  world.Send(other, "Ping");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"root:ping", "child:ping", "root:ping",
                                                 "root:text=x", "other:ping"}));
}

}  // namespace
}  // namespace engine::testing
