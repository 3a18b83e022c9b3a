/*
 * Checks how objects and components are found, how transforms compose, and how random streams
 * behave. The lookup tests share one small tree, built afresh for each test, and change it by
 * hiding objects or adding components before asking again. The transform and random tests build
 * their own world or streams and need nothing from the fixture.
 */
#include <gtest/gtest.h>

#include <set>

#include "Recorder.h"
#include "engine/core/Random.h"

namespace engine::testing {
namespace {

// Holds the chain Player1/AI/ifSlot/if_slot_1 with a Recorder on the lowest object, plus a second
// root also named Player1. The pointers refer to objects of `world`, so they are usable only while
// it lives.
class LookupTest : public ::testing::Test {
 protected:
  LookupTest() {
    player = &world.CreateObject("Player1");
    player->SetTag("Player1");
    ai = &world.CreateObject("AI", player);
    slot = &world.CreateObject("ifSlot", ai);
    card = &world.CreateObject("if_slot_1", slot);
    card->AddComponent<Recorder>();
    second = &world.CreateObject("Player1");  // same name, created later
  }
  World world;
  Object* player;
  Object* ai;
  Object* slot;
  Object* card;
  Object* second;
};

TEST_F(LookupTest, ByNameFindsTheFirstInCreationOrder) {
  EXPECT_EQ(world.Find("Player1"), player);
  EXPECT_EQ(world.Find("nobody"), nullptr);
}

TEST_F(LookupTest, ByPathFindsActiveObjectsOnly) {
  EXPECT_EQ(world.FindPath("Player1/AI/ifSlot/if_slot_1"), card);
  EXPECT_EQ(world.FindPath("/Player1/AI"), ai);
  // Hiding the slot makes the card below it unreachable by path as well, though the card itself
  // was not switched off.
  slot->SetActive(false);
  EXPECT_EQ(world.FindPath("Player1/AI/ifSlot/if_slot_1"), nullptr);
  EXPECT_EQ(world.FindPath("Player1/AI/ifSlot"), nullptr);
  // Relative lookups below an object see hidden children too.
  EXPECT_EQ(player->FindChild("AI/ifSlot/if_slot_1"), card);
}

TEST_F(LookupTest, ByPathFallsThroughToALaterRootOfTheSameName) {
  // The first Player1 has no child "Extra", so a search that stopped at the first matching root
  // would return null.
  Object& only = world.CreateObject("Extra", second);
  EXPECT_EQ(world.FindPath("Player1/Extra"), &only);
}

TEST_F(LookupTest, ByTagFindsActiveObjects) {
  EXPECT_EQ(world.FindWithTag("Player1"), player);
  player->SetActive(false);
  EXPECT_EQ(world.FindWithTag("Player1"), nullptr);
  EXPECT_TRUE(world.FindAllWithTag("Player1").empty());
}

TEST_F(LookupTest, ComponentsOnSelfParentsAndChildren) {
  EXPECT_EQ(card->GetComponentInParent<Recorder>(), card->GetComponent<Recorder>());
  // The search goes from the object upward; the Recorder on the card is below and does not count.
  EXPECT_EQ(ai->GetComponentInParent<Recorder>(), nullptr);
  auto* top = player->AddComponent<Recorder>();
  EXPECT_EQ(slot->GetComponentInParent<Recorder>(), top);
  // The object itself comes before its descendants, so the new Recorder wins over the card's.
  EXPECT_EQ(player->GetComponentInChildren<Recorder>(), top);
  EXPECT_EQ(ai->GetComponentInChildren<Recorder>(), card->GetComponent<Recorder>());
}

TEST_F(LookupTest, ByTypeTheFirstInComponentOrderAlsoThroughABaseAndAfterLaterAttaches) {
  Object& o = world.CreateObject("mixed");
  EXPECT_EQ(o.GetComponent<Component>(), nullptr);
  auto* echo = o.AddComponent<Echo>();
  // Asked while only Echo is attached. If this "none" were kept past the next attach, the loop
  // below would fail.
  EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
  auto* recorder = o.AddComponent<Recorder>();
  for (int ask = 0; ask < 2; ++ask) {  // the second ask is answered from what the first found
    EXPECT_EQ(o.GetComponent<Component>(), echo);
    EXPECT_EQ(o.GetComponent<Recorder>(), recorder);
    EXPECT_EQ(o.GetComponent<Echo>(), echo);
  }
}

TEST_F(LookupTest, AncestorsAndChildrenByIndex) {
  EXPECT_EQ(card->Ancestor(0), card);
  // Index 0 is the object itself, then slot 1, AI 2 and Player1 3; going past the root gives null.
  EXPECT_EQ(card->Ancestor(3), player);
  EXPECT_EQ(card->Ancestor(4), nullptr);
  EXPECT_EQ(player->child(0), ai);
  EXPECT_EQ(player->child(1), nullptr);
  Object& last = world.CreateObject("last", player);
  EXPECT_EQ(player->child(1), &last);
  EXPECT_EQ(card->Path(), "Player1/AI/ifSlot/if_slot_1");
}

TEST(TransformTest, YawTurnsForwardTowardRightAndParentsCompose) {
  World world;
  Object& parent = world.CreateObject("p");
  parent.SetLocalPosition({1, 0, 0});
  // A yaw of 90 degrees turns forward from +z to +x, so the child's local z of 2 is added to the
  // parent's x: 1 + 2 = 3.
  parent.SetLocalEulerAngles({0, 90, 0});
  EXPECT_NEAR(parent.forward().x, 1.0f, 1e-5);
  EXPECT_NEAR(parent.forward().z, 0.0f, 1e-5);
  Object& child = world.CreateObject("c", &parent);
  child.SetLocalPosition({0, 0, 2});  // two ahead of the parent
  EXPECT_NEAR(child.position().x, 3.0f, 1e-5);
  EXPECT_NEAR(child.position().z, 0.0f, 1e-5);
  // This sets the world position; the yaw inherited from the parent stays at 90.
  child.SetPosition({0, 0, 0});
  EXPECT_NEAR(child.position().x, 0.0f, 1e-5);
  EXPECT_NEAR(child.eulerAngles().y, 90.0f, 1e-3);
  // Detaching keeps the world pose, so the former parent's yaw must now be in the child's own
  // rotation.
  child.SetParent(nullptr);
  EXPECT_NEAR(child.position().x, 0.0f, 1e-5);
  EXPECT_NEAR(child.eulerAngles().y, 90.0f, 1e-3);
}

TEST(RandomTest, SeededStreamsRepeatAndStayApart) {
  Random a(7), b(7);
  std::vector<int> drawsA, drawsB;
  for (int i = 0; i < 50; ++i) {
    drawsA.push_back(a.gameplay().Range(0, 10));
    b.cosmetic().Range(0, 10);  // cosmetic draws must not move the gameplay stream
    drawsB.push_back(b.gameplay().Range(0, 10));
  }
  EXPECT_EQ(drawsA, drawsB);
}

TEST(RandomTest, IntegerRangesAreHalfOpen) {
  RandomStream r(3);
  std::set<int> seen;
  // The seed is fixed, so the result repeats; 1000 draws over five values leave ample room for
  // each to turn up.
  for (int i = 0; i < 1000; ++i) seen.insert(r.Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(r.Range(5, 5), 5);
  // An empty or reversed range gives its first bound.
  EXPECT_EQ(r.Range(5, 1), 5);
  for (int i = 0; i < 100; ++i) {
    const float f = r.Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
  }
}

}  // namespace
}  // namespace engine::testing
