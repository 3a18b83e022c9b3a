/*
 * Runs small scenes frame by frame and compares the journal that probes write with the exact
 * callbacks expected, order included. The tests cover how contacts begin, last and end, which
 * pairs count, how size, scale and rotation decide overlap, and which objects are told. A journal
 * line reads listener, event, then the other object, with @ and the collider's name when a body
 * hears for a child. The journal is shared by the probes of a scene, so tests clear it between
 * phases to look at one stretch of frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "PhysicsScene.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/physics/ContactBody.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

// A trigger zone with a solid visitor inside it, both probed.
struct ZoneAndVisitor {
  // Members are initialised in this order, and the ones below are built from the scene, so it must
  // stay first. Zone is created before Visitor, and its lines come first in the journal. The
  // visitor's centre at x 0.5 lies well inside the zone, which spans -1 to 1.
  PhysicsScene scene;
  Object& zone = scene.Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  Object& visitor = scene.Sphere("Visitor", {0.5f, 0, 0}, 0.5f, false);
  ContactProbe& zoneProbe = scene.Probe(zone, "zone");
  ContactProbe& visitorProbe = scene.Probe(visitor, "visitor");
};

TEST(TriggerContactTest, EnterOnceThenStayEveryStepWithTheStepTime) {
  ZoneAndVisitor s;
  s.zone.SetTag("Puddle");
  s.scene.Frames(1);
  // The step that begins a contact reports both enter and stay, with both sides told of the enter
  // before either hears the stay.
  EXPECT_EQ(ContactJournal(), (Lines{"zone:enter:Visitor", "visitor:enter:Zone",
                                     "zone:stay:Visitor", "visitor:stay:Zone"}));
  EXPECT_EQ(s.visitorProbe.lastOtherTag, "Puddle");
  ContactJournal().clear();
  // A frame of 0.06 s at speed 1 holds three steps; each reads the step time, not the frame's.
  s.scene.Frames(1, 0.06);
  EXPECT_EQ(ContactJournal(),
            (Lines{"zone:stay:Visitor", "visitor:stay:Zone", "zone:stay:Visitor",
                   "visitor:stay:Zone", "zone:stay:Visitor", "visitor:stay:Zone"}));
  EXPECT_FALSE(s.zoneProbe.sawWrongStepTime);
}

// One way to end a contact: act runs between frames on a pair already touching, and nextFrame is
// the complete journal of the single frame after it.
struct EndingCase {
  const char* name;
  std::function<void(ZoneAndVisitor&)> act;
  Lines nextFrame;
};

class ContactEndingTest : public ::testing::TestWithParam<EndingCase> {};

TEST_P(ContactEndingTest, EndsWithExits) {
  ZoneAndVisitor s;
  // The contact must be established before act runs, otherwise there would be nothing to end. Its
  // enter and stay lines are then dropped.
  s.scene.Frames(2);
  ContactJournal().clear();
  GetParam().act(s);
  s.scene.Frames(1);
  EXPECT_EQ(ContactJournal(), GetParam().nextFrame);
  ContactJournal().clear();
  s.scene.Frames(2);
  EXPECT_EQ(ContactJournal(), Lines{}) << "no further callbacks once parted";
}

const EndingCase kEndings[] = {
    {"Parting",
     [](ZoneAndVisitor& s) {
       // At x 5 the sphere begins at 4.5, far beyond the zone's edge at 1.
       s.visitor.SetPosition({5, 0, 0});
     },
     {"zone:exit:Visitor", "visitor:exit:Zone"}},
    {"SwitchedOff",
     [](ZoneAndVisitor& s) { s.visitor.GetComponent<SphereCollider>()->SetEnabled(false); },
     {"zone:exit:Visitor", "visitor:exit:Zone"}},
    // The hidden side hears nothing; the other side is told.
    {"Hidden", [](ZoneAndVisitor& s) { s.visitor.SetActive(false); }, {"zone:exit:Visitor"}},
    // Until the flush the doomed object is still there: its step still reports stay.
    {"Destroyed",
     [](ZoneAndVisitor& s) { s.scene.world.Destroy(s.visitor); },
     {"zone:stay:Visitor", "visitor:stay:Zone", "zone:exit:Visitor", "visitor:exit:Zone"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContactEndingTest, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerContactTest, DelayedDestroyKeepsTheContactUntilItsFlush) {
  ZoneAndVisitor s;
  s.scene.Frames(1);
  // Each plain frame here holds one step of 0.02 s, so two frames reach 0.04 s and the zone is
  // still there. The third passes 0.05 s: its step reports stay first, and the flush at its end
  // brings the exits.
  s.scene.world.Destroy(s.zone, 0.05);
  ContactJournal().clear();
  s.scene.Frames(2);
  EXPECT_EQ(ContactJournal(), (Lines{"zone:stay:Visitor", "visitor:stay:Zone", "zone:stay:Visitor",
                                     "visitor:stay:Zone"}));
  ContactJournal().clear();
  s.scene.Frames(1);
  EXPECT_EQ(ContactJournal(), (Lines{"zone:stay:Visitor", "visitor:stay:Zone", "zone:exit:Visitor",
                                     "visitor:exit:Zone"}));
}

TEST(TriggerContactTest, TriggersMeetTriggersButSolidsDoNotMeetSolids) {
  PhysicsScene scene;
  scene.Probe(scene.Sphere("A", {0, 0, 0}, 1, true), "a");
  scene.Probe(scene.Sphere("B", {1, 0, 0}, 1, true), "b");
  // C spans 9 to 11 on x and D spans 10 to 12, so they do overlap. Their silence comes from both
  // being solid, not from distance.
  scene.Probe(scene.Sphere("C", {10, 0, 0}, 1, false), "c");
  scene.Probe(scene.Box("D", {11, 0, 0}, {2, 2, 2}, false), "d");
  scene.Frames(1);
  EXPECT_EQ(ContactJournal(), (Lines{"a:enter:B", "b:enter:A", "a:stay:B", "b:stay:A"}));
}

TEST(TriggerContactTest, CallbacksFollowCreationOrderNotPosition) {
  PhysicsScene scene;
  scene.Probe(scene.Box("Zone", {0, 0, 0}, {10, 2, 2}, true), "zone");
  scene.Sphere("Third", {-4, 0, 0}, 0.5f, false);
  scene.Sphere("Second", {0, 0, 0}, 0.5f, false);
  scene.Sphere("First", {4, 0, 0}, 0.5f, false);
  // Created in the order Third, Second, First, so that is the order of the calls.
  scene.Frames(1);
  // Pairs are handled one at a time: a visitor's enter and stay both arrive before the next
  // visitor's enter.
  EXPECT_EQ(ContactJournal(), (Lines{"zone:enter:Third", "zone:stay:Third", "zone:enter:Second",
                                     "zone:stay:Second", "zone:enter:First", "zone:stay:First"}));
}

TEST(TriggerContactTest, AGrowingBoxReachesAStandingObject) {
  PhysicsScene scene;
  Object& puddle = scene.Box("Puddle", {0, 0, 0}, {1, 1, 1}, true);
  scene.Probe(scene.Sphere("Robot", {3, 0, 0}, 0.5f, false), "robot");
  auto* box = puddle.GetComponent<BoxCollider>();
  // Stays -1 if the box never arrives within the 20 frames, so the check after the loop fails
  // instead of passing by chance.
  int enteredAt = -1;
  for (int frame = 0; frame < 20 && enteredAt < 0; ++frame) {
    // Resized between frames, as frame code does; the next step sees the new size.
    box->SetSize({1.0f + frame * 0.5f, 1, 1.0f + frame * 0.5f});
    scene.Frames(1);
    // Only the robot carries a probe, and the loop ends with the first frame that writes anything.
    // In frame 7 the size is 4.5 and the half-width 2.25, short of the sphere's edge at 3 - 0.5 =
    // 2.5. In frame 8 the two merely touch, and that already counts.
    if (!ContactJournal().empty()) enteredAt = frame;
  }
  // Half-width reaches 2.5 (touching the sphere) at size 5, set in frame 8.
  EXPECT_EQ(enteredAt, 8);
  EXPECT_EQ(ContactJournal().front(), "robot:enter:Puddle");
}

TEST(TriggerContactTest, WorldScaleStretchesTheBox) {
  PhysicsScene scene;
  Object& zone = scene.Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
  scene.Probe(scene.Sphere("Robot", {1.5f, 0, 0}, 0.2f, false), "robot");
  // The sphere's near edge is at 1.5 - 0.2 = 1.3. Scale 2 gives a half-width of 1 and misses,
  // scale 3 gives 1.5 and reaches it. The size field stays 1 throughout, so only the scale can
  // make the difference.
  zone.SetLocalScale({2.0f, 1.0f, 1.0f});
  scene.Frames(1);
  EXPECT_TRUE(ContactJournal().empty()) << "half-width 1 does not reach 1.3";
  zone.SetLocalScale({3.0f, 1.0f, 1.0f});
  scene.Frames(1);
  EXPECT_EQ(ContactJournal().front(), "robot:enter:Zone");
}

TEST(TriggerContactTest, OrientedBoxesUseTheirRotation) {
  PhysicsScene scene;
  // A long thin bar along x, turned 90 degrees about y so it runs along z.
  Object& bar = scene.Box("Bar", {0, 0, 0}, {8, 0.5f, 0.5f}, true);
  // After the turn the bar covers z from -4 to 4 and only 0.25 to each side on x. If the rotation
  // were ignored, OnX would be hit and OnZ missed, the reverse of what is expected.
  bar.SetEulerAngles({0, 90, 0});
  scene.Probe(scene.Sphere("OnZ", {0, 0, 3}, 0.3f, false), "onZ");
  scene.Probe(scene.Sphere("OnX", {3, 0, 0}, 0.3f, false), "onX");
  scene.Probe(scene.Box("Tilted", {0, 0, -3.5f}, {1, 1, 1}, false), "tilted");
  // Turned on two axes to put two differently oriented boxes against each other. Its centre at z
  // -3.5 lies inside the bar, so they overlap at any angle.
  scene.world.Find("Tilted")->SetEulerAngles({30, 45, 0});
  scene.Frames(1);
  EXPECT_EQ(ContactJournal(),
            (Lines{"onZ:enter:Bar", "onZ:stay:Bar", "tilted:enter:Bar", "tilted:stay:Bar"}));
}

TEST(TriggerContactTest, ZonesReportToTheBodyTheyBelongTo) {
  PhysicsScene scene;
  Object& module = scene.world.CreateObject("SideFire");
  module.AddComponent<ContactBody>();
  scene.Probe(module, "module");
  // Holder has no body mark itself. The search for the zone's body must go past it to the module
  // two levels up.
  Object& holder = scene.world.CreateObject("Holder", &module);
  Object& zone = scene.world.CreateObject("Zone1", &holder);
  zone.AddComponent<BoxCollider>()->isTrigger = true;
  scene.Probe(zone, "zone");
  // Without a body mark, a parent hears nothing of its children's colliders.
  Object& plain = scene.world.CreateObject("Plain");
  scene.Probe(plain, "plain");
  Object& plainChild = scene.world.CreateObject("PlainZone", &plain);
  plainChild.SetPosition({0, 0, 5});
  plainChild.AddComponent<BoxCollider>()->isTrigger = true;
  Object& robot = scene.Sphere("Player2", {0.2f, 0, 0}, 0.5f, false);
  robot.SetTag("Player2");
  // This touches PlainZone, so a contact does exist there. The missing plain lines show that the
  // parent is not told, not that nothing happened.
  scene.Sphere("Other", {0, 0, 5.2f}, 0.5f, false);
  scene.Frames(1);
  // The zone hears first, then its body, for enter and again for stay. The part after @ tells the
  // body which of its colliders was touched.
  EXPECT_EQ(ContactJournal(), (Lines{"zone:enter:Player2", "module:enter:Player2@Zone1",
                                     "zone:stay:Player2", "module:stay:Player2@Zone1"}));
}

TEST(TriggerContactTest, ABodyMarkedOrMovedLaterIsFoundAtTheNextStep) {
  PhysicsScene scene;
  Object& zone = scene.Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  scene.Sphere("Player2", {0.2f, 0, 0}, 0.5f, false);
  Object& module = scene.world.CreateObject("Module");
  scene.Probe(module, "module");
  // The contact begins in this frame, but neither Zone nor Player2 has a probe and the module is
  // unrelated, so nothing is written.
  scene.Frames(1);
  EXPECT_EQ(ContactJournal(), Lines{}) << "not its body yet";
  // Mark the module as a body, then move the zone under it: the cached answer must not stick.
  module.AddComponent<ContactBody>();
  zone.SetParent(&module);
  ContactJournal().clear();
  scene.Frames(1);
  // The pair was already touching, so the module joins in the middle of the contact: it hears stay
  // without ever having heard enter. After the zone leaves it again, it hears nothing, not even an
  // exit.
  EXPECT_EQ(ContactJournal(), (Lines{"module:stay:Player2@Zone"}));
  zone.SetParent(nullptr);
  ContactJournal().clear();
  scene.Frames(1);
  EXPECT_EQ(ContactJournal(), Lines{});
}

TEST(TriggerContactTest, OnlyStartedCollidersInActiveObjectsTakePart) {
  PhysicsScene scene;
  scene.Probe(scene.Box("Zone", {0, 0, 0}, {2, 2, 2}, true), "zone");
  Object& hidden = scene.Sphere("Hidden", {0, 0, 0}, 0.5f, false);
  // Hidden before its first frame, so the collider has not started when the steps run, although it
  // sits at the zone's centre.
  hidden.SetActive(false);
  scene.Frames(2);
  EXPECT_TRUE(ContactJournal().empty());
  hidden.SetActive(true);
  scene.Frames(1);
  EXPECT_EQ(ContactJournal(), (Lines{"zone:enter:Hidden", "zone:stay:Hidden"}));
}

TEST(TriggerContactTest, ANonFiniteSizeIsReportedAndLeftOut) {
  PhysicsScene scene;
  LogCapture log;
  scene.Probe(scene.Box("Zone", {0, 0, 0}, {2, 2, 2}, true), "zone");
  // A radius that is not a number is neither above nor below any limit, so it cannot be sorted out
  // by an ordinary comparison. The collider has to be left out without disturbing Fine.
  scene.Sphere("Broken", {0, 0, 0}, std::numeric_limits<float>::quiet_NaN(), false);
  scene.Sphere("Fine", {0.5f, 0, 0}, 0.5f, false);
  scene.Frames(2);
  EXPECT_EQ(ContactJournal(), (Lines{"zone:enter:Fine", "zone:stay:Fine", "zone:stay:Fine"}));
  // Two frames ran with the broken size, yet the warning comes once, not once per step.
  EXPECT_EQ(log.Count("\"Broken\"", LogLevel::Warning), 1);
}

// Contacts skip components without trigger callbacks; one inherited from a base between counts.
class StayCounter : public Component {
 public:
  void OnTriggerStay(const Contact&) override { ++stays; }
  int stays = 0;
};
// Declares no callback of its own. A check that looked only at what this class itself declares
// would skip it, and stays would remain 0.
class InheritsItsStay : public StayCounter {
 public:
  static void Describe(ComponentDescriptor<InheritsItsStay>&) {}
};
KESTROM_REGISTER_COMPONENT(InheritsItsStay);

TEST(TriggerContactTest, ACallbackInheritedFromABaseStillReceives) {
  PhysicsScene scene;
  Object& zone = scene.Sphere("Zone", {0, 0, 0}, 1, true);
  scene.Sphere("Visitor", {0.5f, 0, 0}, 1, false);
  auto* counter = zone.AddComponent<InheritsItsStay>();
  scene.Frames(3);
  // One stay per step over three frames. The first step counts too, as it reports stay along with
  // enter.
  EXPECT_EQ(counter->stays, 3);
}

}  // namespace
}  // namespace engine::testing
