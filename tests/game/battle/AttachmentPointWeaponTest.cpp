/*
 * Checks how a mount swaps its part, and what the part then gives to the robot's core. Attach
 * hands over the core at once, but the part starts on the next frame, and that is when its mass,
 * description, energy and flags reach the core. Replaced parts are likewise destroyed at the end
 * of a frame. The tests therefore set fields between Attach and Frames, and read results after it.
 * The relay tests instead send messages to a mount and look at the weapon below it.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Keyboard.h"
#include "game/battle/AttachmentPointWeapon.h"
#include "game/battle/CoreIfGroup.h"
#include "game/battle/WeaponBody.h"
#include "game/battle/WeaponHead.h"
#include "game/battle/WeaponLeg.h"
#include "game/battle/Weapon_Plank.h"
#include "game/common/MessageNames.h"
#include "support/BattleArena.h"

namespace kestrom::testing {
namespace {

class AttachmentPointWeaponTest : public ArenaFixture {
 protected:
  AttachmentPointWeapon& Mount(int side, const char* name) {
    return *Robot(side).FindChild(name)->GetComponent<AttachmentPointWeapon>();
  }
  // Gives null for an empty mount as well as for a part that holds no plank.
  Weapon_Plank* Plank(int side, const char* mount) {
    engine::Object* part = Part(side, mount);
    return part ? part->GetComponentInChildren<Weapon_Plank>() : nullptr;
  }
};

TEST_F(AttachmentPointWeaponTest, AttachingAgainMakesAFreshPartAndTheOldOneGoesAtTheFlush) {
  AttachmentPointWeapon& mount = Mount(1, "LeftArm");
  engine::Object* first = mount.Attach("Weapon_Plank");
  // The handle can still be asked about the old part after its destruction, when the pointer
  // `first` may no longer be used.
  const engine::ObjectHandle firstHandle = first->handle();
  engine::Object* second = mount.Attach("Weapon_Plank");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->parent(), &mount.object());
  EXPECT_EQ(second->localPosition(), glm::vec3(0.0f));
  EXPECT_EQ(mount.mTemplate, "Weapon_Plank");
  EXPECT_TRUE(firstHandle.valid()) << "still there until the end of the frame";
  Frames(1);
  EXPECT_FALSE(firstHandle.valid());
  // Counted only after the frame, because until then the old part still exists beside the new one.
  EXPECT_EQ(mount.object().childCount(), 1u);
}

TEST_F(AttachmentPointWeaponTest, AnEmptyTemplateEmptiesTheMountAndReturnsNothing) {
  AttachmentPointWeapon& mount = Mount(1, "Back");
  const engine::ObjectHandle old = mount.Attach("Weapon_Sword")->handle();
  EXPECT_EQ(mount.Attach(""), nullptr) << "never the part being destroyed";
  // The mount lets go of its part immediately, although the object itself is only required to be
  // gone after the next frame.
  EXPECT_FALSE(mount.mChild.valid());
  Frames(1);
  EXPECT_FALSE(old.valid());
  // An unknown template name gives the same null result as an empty one, so callers must check the
  // return value in both cases.
  EXPECT_EQ(mount.Attach("NoSuchPart"), nullptr);
}

TEST_F(AttachmentPointWeaponTest, ThePartKnowsItsCoreBeforeItStarts) {
  engine::Object* part = Mount(1, "LeftArm").Attach("Weapon_Plank");
  auto* plank = part->GetComponentInChildren<Weapon_Plank>();
  EXPECT_FALSE(plank->started());
  // The core has to be known this early because starting the part, which happens in the frame
  // below, writes into it.
  EXPECT_EQ(plank->Core(), &Core(1));
  Frames(1);
  EXPECT_FLOAT_EQ(Core(1).massLeft, plank->mass);
  EXPECT_FALSE(Core(1).leftArmIntro.empty());
}

TEST_F(AttachmentPointWeaponTest, APreviewMountWithoutCoreWritesNothingIntoACore) {
  AttachmentPointWeapon& mount = Mount(1, "RightArm");
  // Cleared before Attach, since that call is what passes the core on to the part.
  mount.core = {};
  // Wipes what the right arm's earlier part may have written, so that any value found later must
  // come from the new plank.
  Core(1).massRight = 0.0f;
  Core(1).rightArmIntro.clear();
  auto* plank = mount.Attach("Weapon_Plank")->GetComponentInChildren<Weapon_Plank>();
  Frames(1);
  EXPECT_EQ(plank->Core(), nullptr);
  EXPECT_FALSE(plank->intro.empty()) << "the description is still made";
  EXPECT_EQ(Core(1).massRight, 0.0f);
  EXPECT_TRUE(Core(1).rightArmIntro.empty());
}

TEST_F(AttachmentPointWeaponTest, RemoveClearsEveryObjectBelowTheMount) {
  AttachmentPointWeapon& mount = Mount(2, "Head");
  mount.Attach("Head_1");
  // This object did not come through Attach, so mChild does not refer to it. Remove has to go by
  // the children of the mount to catch it.
  world.CreateObject("Stray", &mount.object());
  mount.Remove();
  Frames(1);
  EXPECT_EQ(mount.object().childCount(), 0u);
}

TEST_F(AttachmentPointWeaponTest, EachArmRelayReachesOnlyItsOwnWeapon) {
  PrepareBattle();
  // Both arms go on before the left goes off; a relay that reached the wrong arm would leave the
  // two planks in the opposite states.
  world.Send(*Robot(1).FindChild("LeftArm"), msg::ArmOn, {}, engine::Required::Yes);
  world.Send(*Robot(1).FindChild("RightArm"), msg::ArmOn, {}, engine::Required::Yes);
  world.Send(*Robot(1).FindChild("LeftArm"), msg::ArmOff, {}, engine::Required::Yes);
  EXPECT_FALSE(Plank(1, "LeftArm")->isOnFire);
  EXPECT_TRUE(Plank(1, "RightArm")->isOnFire);
  // The back relay switches what is mounted on the back, here a plank.
  Mount(1, "Back").Attach("Weapon_Plank");
  world.Send(*Robot(1).FindChild("Back"), msg::BackOn, {}, engine::Required::Yes);
  EXPECT_TRUE(Plank(1, "Back")->isOnFire);
  // The left arm is already off here, so the two weapons still firing are the ones that show the
  // stop reaching arm and back.
  Core(1).StopAction();
  EXPECT_FALSE(Plank(1, "RightArm")->isOnFire);
  EXPECT_FALSE(Plank(1, "Back")->isOnFire);
}

TEST_F(AttachmentPointWeaponTest, TheFireKeyWithoutABackCannonReportsTheMissingReceiver) {
  auto& keyboard = world.AddService<engine::ui::Keyboard>(world);
  engine::LogCapture log;
  keyboard.Press("space");
  // The key is held over one frame before its release. The count below is exact for all three
  // frames, so a report repeated on each frame would fail the test too.
  Frames(1);
  keyboard.Release("space");
  Frames(2);
  // One report per robot: nobody on either back answers "Fire".
  EXPECT_EQ(log.Count("message \"Fire\" broadcast into", engine::LogLevel::Error), 2);
}

TEST_F(AttachmentPointWeaponTest, TheLegsPayTheirEnergyWithoutGoingNegative) {
  struct Case {
    float bodyRegeneration, legCost, mpAdd;
  };
  // The core receives body regeneration minus leg cost, floored at 0: 1 - 0.5 gives 0.5, 1 - 1
  // gives 0, and 0.5 - 2 would be -1.5 but gives 0. Each case has its own arena, so no earlier sum
  // carries over.
  for (const Case& c : {Case{1, 0.5f, 0.5f}, Case{1, 1, 0}, Case{0.5f, 2, 0}}) {
    BattleArena arena;
    arena.Core(1).Reset();
    arena.Assemble(1);
    // Both fields must be changed after Assemble has made the parts and before the frame in which
    // they start and pay in.
    arena.Part(1, "Body")->GetComponent<WeaponBody>()->mpAdd = c.bodyRegeneration;
    arena.Part(1, "Leg")->GetComponent<WeaponLeg>()->energyCost = c.legCost;
    arena.Frames(1);
    EXPECT_FLOAT_EQ(arena.Core(1).mpAdd, c.mpAdd) << c.bodyRegeneration << " - " << c.legCost;
  }
}

TEST_F(AttachmentPointWeaponTest, TheLegsTurnAlongTheTravelHeading) {
  PrepareBattle();
  Core(1).DirRotation(90);
  Frames(1);
  EXPECT_NEAR(Part(1, "Leg")->localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(AttachmentPointWeaponTest, TheHeadGrantsItsFlagsAndDescribesThem) {
  Core(1).Reset();
  engine::Object* head = Mount(1, "Head").Attach("Head_1");
  auto* part = head->GetComponent<WeaponHead>();
  // Switched off before the head starts; done after the frame, the flag would already have been
  // granted and described.
  part->checkDistance = false;
  Frames(1);
  EXPECT_EQ(Core(1).headIntro, localization.Get("Head_Des")) << "no flag, no extra text";
  const CoreIfGroup& group = *Robot(1).GetComponent<CoreIfGroup>();
  EXPECT_FALSE(group.checkDistance || group.checkEnergy || group.checkTime || group.checkCD);

  // The first head granted nothing, so the flags seen from here on come from this one. checkEnergy
  // stays unset to show that flags are granted one by one, and the texts follow in the order
  // distance, time, CD.
  auto* full = Mount(1, "Head").Attach("Head_1")->GetComponent<WeaponHead>();
  full->checkDistance = full->checkTime = full->checkCD = true;
  Frames(1);
  EXPECT_TRUE(group.checkDistance && group.checkTime && group.checkCD);
  EXPECT_FALSE(group.checkEnergy);
  EXPECT_EQ(Core(1).headIntro,
            localization.Get("Head_Des") + localization.Get("Head_Des_Distance") +
                localization.Get("Head_Des_Time") + localization.Get("Head_Des_CD"));
}

TEST_F(AttachmentPointWeaponTest, TheBodyWritesItsStatisticsAndDescription) {
  PrepareBattle();
  EXPECT_FLOAT_EQ(Core(1).massBody, 2.0f);
  EXPECT_FLOAT_EQ(Core(1).mpMax, 100.0f);
  EXPECT_EQ(Core(1).bodyIntro, localization.Format("Body_Des", {100.0f, 2.0f, 1.0f, 0.0f}));
  // Without this line, a lookup that gave back the bare key on both sides would satisfy the
  // comparison above.
  EXPECT_NE(Core(1).bodyIntro, "Body_Des") << "the data set has the text";
}

}  // namespace
}  // namespace kestrom::testing
