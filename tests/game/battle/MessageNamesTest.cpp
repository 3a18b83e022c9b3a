/*
 * Holds the registered operations of the battle classes against hand-written tables. One table
 * lists, per class, the messages it must answer and the calls it schedules on itself; another
 * lists whether chosen messages carry an argument. The tests look classes up by name in the
 * ComponentRegistry, so no object or world is created, and what they check is registration, not
 * what an operation does when it runs. The last test applies the argument rule to the shared
 * MessageRecorder, comparing it with the other registered classes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "support/MessageRecorder.h"

namespace kestrom::testing {
namespace {

// Every message of the protocol. A class answers a message when it registered an operation of
// that name, so these sets are what each class must register, no more and no less.
const std::vector<std::string> kProtocol = {
    msg::SetCore,       msg::OnFire,         msg::OffFire,        msg::Reload,
    msg::Fire,          msg::ArmOn,          msg::ArmOff,         msg::BackOn,
    msg::BackOff,       msg::MoveForward,    msg::MoveBack,       msg::Stop,
    msg::DirRotation,   msg::TakeDamage,     msg::HitBack,        msg::HitStop,
    msg::HitElectric,   msg::AddBuff,        msg::RemoveBuffByID, msg::Light,
    msg::ReboundBullet, msg::OilDissolve,    msg::AcidDissolve,   msg::WaterToOil,
    msg::WaterElectric, msg::Test,           msg::ThenPartOK,     msg::Para,
    msg::SetIfId,       msg::ViewButtonPara, msg::ChangePara,     msg::SetPara,
    msg::CloseHintSet,  msg::HitGround,      msg::BeginAttack,    msg::EndAttack};

// One row of expectations for a class. The two sets are checked differently: answers must match
// exactly, ownDelayedCalls only has to be present.
struct Receiver {
  const char* className;
  // Being a set, it ignores the order in which a row lists its messages. A name that kProtocol
  // lacks can never be found among the answers, so such a row would fail.
  std::set<std::string> answers;
  // Operations the class calls on itself after a delay. A class may register further ones without
  // failing, since extra names outside kProtocol are not looked at.
  std::set<std::string> ownDelayedCalls;
};

// A class that gains or loses a message needs its row changed along with it. Empty sets are
// expectations too: the row for XLine fails as soon as that class registers any protocol message.
// A name may stand in both sets, as Fire does for BackCannon, which answers it and also schedules
// it. A class without a row is not checked by the first test.
const Receiver kReceivers[] = {
    {"CoreSystem",
     {msg::MoveForward, msg::MoveBack, msg::Stop, msg::DirRotation, msg::TakeDamage, msg::HitBack,
      msg::HitStop, msg::HitElectric},
     {delayed::InitPara, delayed::DieEffect, delayed::SetLookEnemy}},
    {"BuffSystem", {msg::AddBuff, msg::RemoveBuffByID}, {}},
    {"Arm", {msg::ArmOn, msg::ArmOff}, {}},
    {"Back", {msg::BackOn, msg::BackOff}, {}},
    {"Weapon_Plank", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"Weapon_Sword", {msg::OnFire, msg::OffFire}, {}},
    {"ArmGun", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmHandGun", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmShotGun", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmDoubleGun", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmMachineGun", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmShieldGun", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload, msg::TakeDamage}, {}},
    {"ArmSideGun", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"BackMiniGun", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmFlintlock", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {delayed::Attack}},
    // "Reload" as the message table lists it, though no relay sends it to the back.
    {"BackSniper", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {delayed::Attack}},
    {"ArmDelayShotGun", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmMagicGun", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmAcidGun", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmRPG", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmRocket", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmLightningGun", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"BackMissile", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"BackCannon", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Fire}, {msg::Fire}},
    {"BackEMP", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"BackTurret", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmHeal", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"BackAmmo", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"BackHeal", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"BackSpeed", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"BackLaser", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"XLine", {}, {}},
    {"BackSideFire", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"ArmMortar", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmEleMineMortar", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"BackMortar", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"BackMortarAcid", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"BackMortarMine", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"BackMortarOil", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"BackMortarRoadblock", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"BackMortarWater", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"BackPanField", {msg::SetCore, msg::OnFire, msg::OffFire}, {delayed::ClosePanField}},
    {"ArmAcid", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmAcidHot", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmOil", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmWater", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmWaterElec", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmRoadblock", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"BackOilRoadblock", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"BackShieldField", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"ArmPanField", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"ArmKnife", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"ArmSickle", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"ArmBat", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"ArmPan", {msg::SetCore, msg::OnFire, msg::OffFire, msg::TakeDamage}, {}},
    {"ArmAxe", {msg::SetCore, msg::OnFire, msg::OffFire, msg::TakeDamage, msg::HitGround}, {}},
    {"ArmSpear", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"ArmLightSaber", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"ArmSaw", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"ArmFireGun", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"ArmTurkey", {msg::SetCore, msg::OnFire, msg::OffFire}, {}},
    {"ArmShield", {msg::SetCore, msg::OnFire, msg::OffFire, msg::TakeDamage}, {}},
    {"ArmBigShield",
     {msg::SetCore, msg::OnFire, msg::OffFire, msg::TakeDamage, msg::BeginAttack, msg::EndAttack},
     {}},
    {"FirePoint", {}, {}},
    {"AttachmentPointWeapon", {}, {}},
    {"WeaponBody", {}, {}},
    {"WeaponLeg", {}, {}},
    {"WeaponHead", {}, {}},
    {"CoreIfGroup", {}, {}},
    // The card program calls a rule's test directly; only condition cards answer "Test".
    {"IfSlotAI", {}, {}},
    {"UIRobotInfo", {}, {delayed::DisableLeftEnHint, delayed::DisableRightEnHint}},
    {"UIHeadHint", {}, {delayed::DisableHint}},
    {"UIItemBuff", {}, {delayed::DisableHint}},
    {"UIHud", {}, {}},
    {"Bullet", {msg::TakeDamage, msg::ReboundBullet}, {}},
    {"RocketExplode", {}, {delayed::CloseCol}},
    {"RocketElectricExplode", {}, {delayed::CloseCol}},
    {"TurretBulletExplode", {}, {delayed::CloseCol}},
    {"ExplodeDamageAll", {msg::TakeDamage}, {delayed::CloseCol}},
    {"BulletLightningExplodeDamageAll", {msg::TakeDamage}, {delayed::CloseCol}},
    {"BulletEMP", {msg::TakeDamage}, {delayed::CloseCol}},
    {"BulletAxe", {msg::TakeDamage}, {delayed::CloseCol}},
    {"BulletRocket", {msg::TakeDamage}, {delayed::Explode, delayed::ExplodeDie}},
    {"BulletMagic", {msg::ReboundBullet}, {delayed::SetTracking}},
    {"BulletAcidGun", {msg::ReboundBullet}, {}},
    {"BulletElectricRocket", {msg::TakeDamage}, {delayed::Explode}},
    {"BulletRPG", {msg::TakeDamage}, {delayed::Explode}},
    {"BulletCannon", {msg::TakeDamage}, {delayed::Explode}},
    {"BulletDelayShotGun", {msg::TakeDamage, msg::ReboundBullet}, {delayed::Explode}},
    {"BulletLightning", {msg::TakeDamage}, {delayed::Explode}},
    {"BulletTurret",
     {msg::OnFire, msg::OffFire, msg::Reload, msg::TakeDamage},
     {delayed::SetEnemy, delayed::Explode}},
    {"BulletTurretGun", {}, {}},
    {"BulletTurretBullet", {msg::TakeDamage, msg::ReboundBullet}, {delayed::Explode}},
    {"BulletOil",
     {msg::Light, msg::OilDissolve},
     {delayed::Appear, delayed::Disappear, delayed::PlayRandomSound}},
    {"BulletWater",
     {msg::WaterToOil, msg::WaterElectric},
     {delayed::Appear, delayed::Disappear, delayed::PlayRandomSound}},
    {"BulletWaterElec",
     {msg::WaterToOil, msg::WaterElectric},
     {delayed::Appear, delayed::Disappear, delayed::PlayRandomSound}},
    {"BulletAcid",
     {msg::AcidDissolve},
     {delayed::Appear, delayed::Disappear, delayed::BeWork, delayed::PlayRandomSound}},
    {"BulletAcidHot",
     {msg::AcidDissolve},
     {delayed::Appear, delayed::Disappear, delayed::BeWork, delayed::PlayRandomSound}},
    {"OilFire", {}, {}},
    {"MortarFire", {}, {}},
    {"MortarBullet", {msg::TakeDamage}, {delayed::Explode}},
    {"BackMortarBullet", {msg::TakeDamage}, {delayed::Explode}},
    {"BulletArmMortarEleMine", {msg::TakeDamage}, {delayed::Explode}},
    {"BulletBackMortarAcid", {msg::TakeDamage}, {delayed::Explode}},
    {"BulletBackMortarMine", {msg::TakeDamage}, {delayed::Explode}},
    {"BulletBackMortarOil", {msg::TakeDamage}, {delayed::Explode}},
    {"BulletBackMortarRoadblock", {msg::TakeDamage}, {delayed::Explode}},
    {"BulletBackMortarWater", {msg::TakeDamage}, {delayed::Explode}},
    {"MineBullet", {msg::TakeDamage}, {delayed::Explode, delayed::Die, delayed::Shake}},
    {"EleMineBullet", {msg::TakeDamage}, {delayed::Explode, delayed::Die, delayed::Shake}},
    {"MineCollider", {}, {delayed::Explode, delayed::Activate}},
    {"EleMineCollider", {}, {delayed::Explode, delayed::Activate}},
    {"BulletRoadblock", {msg::TakeDamage}, {delayed::Explode}},
    {"BulletShieldField", {msg::TakeDamage}, {delayed::Explode}},
    {"BulletArmPanField", {}, {delayed::OpenPanField, delayed::ClosePanField}},
    {"ArmMine", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
    {"BackEleMine", {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload}, {}},
};

TEST(MessageNamesTest, EachReceivingClassAnswersExactlyItsMessages) {
  // Failed comparisons do not stop the loop, so one run lists the mismatches of several classes.
  for (const Receiver& r : kReceivers) {
    const engine::ComponentInfo* info = engine::ComponentRegistry::Instance().Find(r.className);
    // Ends the whole test at the first unknown class, because info is dereferenced below; the rows
    // after it are then not reached.
    ASSERT_NE(info, nullptr) << r.className << " is registered under its own name";
    // Starts empty for each class, otherwise the answers of earlier rows would count for later
    // ones.
    std::set<std::string> answered;
    for (const std::string& message : kProtocol) {
      // Operation returns null for a name the class did not register, so only protocol messages it
      // really answers are collected. Delayed calls and other private operations stay out, because
      // the loop asks for protocol names only.
      if (info->Operation(message)) answered.insert(message);
    }
    // Equality catches both directions. Weapon_Sword, for example, is expected to answer OnFire
    // and OffFire: registering SetCore as well makes the collected set larger and fails, and
    // dropping OffFire makes it smaller and fails too.
    EXPECT_EQ(answered, r.answers) << r.className;
    for (const std::string& call : r.ownDelayedCalls) {
      // Delayed calls are found by name among the same operations as messages. For ArmFlintlock
      // this asks for Attack, which the comparison above does not cover, since kProtocol does not
      // list it.
      EXPECT_NE(info->Operation(call), nullptr) << r.className << " schedules " << call;
    }
  }
}

TEST(MessageNamesTest, TheArgumentsTheTableGivesReachTheirOperations) {
  // A message paired with one class that receives it. The argument flag belongs to the operation,
  // so the same message can be listed for several classes, as TakeDamage is for CoreSystem,
  // ArmShield and ArmPan.
  struct Case {
    const char* className;
    const char* message;
    // Tells whether the operation is registered as taking the value sent along, such as the damage
    // of TakeDamage.
    bool takesArgument;
  };
  // A selection, not the full table: it mixes operations with and without an argument, so a
  // registration that always reported the same flag would fail on some row.
  const Case cases[] = {
      {"CoreSystem", msg::DirRotation, true}, {"CoreSystem", msg::TakeDamage, true},
      {"CoreSystem", msg::HitBack, true},     {"CoreSystem", msg::HitElectric, true},
      {"CoreSystem", msg::HitStop, false},    {"CoreSystem", msg::MoveForward, false},
      {"BuffSystem", msg::AddBuff, true},     {"BuffSystem", msg::RemoveBuffByID, true},
      {"Weapon_Plank", msg::SetCore, true},   {"Weapon_Plank", msg::OnFire, false},
      {"BulletWater", msg::WaterToOil, true}, {"BulletWaterElec", msg::WaterElectric, true},
      {"BulletOil", msg::Light, false},       {"BulletAcid", msg::AcidDissolve, false},
      {"ArmShield", msg::TakeDamage, true},   {"ArmPan", msg::TakeDamage, true},
      {"ArmAxe", msg::HitGround, false},      {"ArmBigShield", msg::BeginAttack, false}};
  for (const Case& c : cases) {
    const engine::OperationInfo* op =
        engine::ComponentRegistry::Instance().Find(c.className)->Operation(c.message);
    // A missing operation ends the test here, since op is read on the next line.
    ASSERT_NE(op, nullptr) << c.className << "." << c.message;
    EXPECT_EQ(op->takesArgument, c.takesArgument) << c.className << "." << c.message;
  }
}

// The shared recorder stands in for robots, bullets and field effects in many tests: whatever it
// answers, it must take an argument exactly where every real receiver of that message does.
TEST(MessageNamesTest, TheMessageRecorderTakesTheArgumentsOfTheRealReceivers) {
  const engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  const engine::ComponentInfo* probe = registry.Find(MessageRecorder::kClassName);
  ASSERT_NE(probe, nullptr);
  // Walks the recorder's own operations, so a message it does not answer is not compared, and one
  // added to it later is covered without a change here.
  for (const auto& [message, op] : probe->operations) {
    // Goes through every registered class and not only kReceivers, which also brings in classes
    // that have no row there.
    for (const std::string& name : registry.Names()) {
      const engine::OperationInfo* real = registry.Find(name)->Operation(message);
      // The recorder would trivially agree with itself, and a class without this operation has no
      // say.
      if (name == probe->name || !real) continue;
      // If the recorder answers TakeDamage, it is compared with CoreSystem, whose operation takes
      // an argument, so the recorder's must as well. Two real receivers that disagree about one
      // message fail the test whatever the recorder does, so receivers of a message the recorder
      // answers must also agree among themselves.
      EXPECT_EQ(real->takesArgument, op.takesArgument) << name << "." << message;
    }
  }
}

}  // namespace
}  // namespace kestrom::testing
