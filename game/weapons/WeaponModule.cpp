/*
 * Runs the shared life of a weapon module as its policy row directs. SetCore ties the module to a
 * robot, Start readies the clock, enemy, description and magazine, and Step then decides in each
 * frame or physics step whether a use is due. Step pays the energy and restarts the clock before
 * it calls the class's own Use, and Use is what lowers the round count. The core reference is the
 * gate for everything written to the robot: while it is empty, reports are dropped and Step does
 * nothing.
 */
#include "game/weapons/WeaponModule.h"

#include "engine/assets/Resources.h"
#include "engine/core/EulerAngles.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/Rotation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/present/AudioSource.h"
#include "engine/ui/Localization.h"
#include "game/battle/AimPoint.h"
#include "game/battle/BuffSystem.h"
#include "game/battle/CoreSystem.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"

namespace kestrom {

namespace {

constexpr int kLeftArmFiringBuff = 2;
constexpr int kRightArmFiringBuff = 9;
constexpr int kBackFiringBuff = 10;

std::string DescriptionText(engine::World& world, std::string_view key,
                            std::span<const engine::ui::FormatArg> args) {
  const auto* localization = world.GetService<engine::ui::Localization>();
  // Without a localization service the bare key stands in as the text.
  return localization ? localization->Format(key, args) : std::string(key);
}

}  // namespace

void ModuleData::Template(std::string_view field, const std::string& name) {
  // The first problem found is kept, so later checks cannot overwrite it and the log names the
  // earliest one.
  if (!problem_.empty()) return;
  auto* resources = world_.GetService<engine::Resources>();
  if (name.empty()) {
    problem_ = fmt::format("\"{}\" names no template", field);
  } else if (!resources || !resources->IsTemplate(name)) {
    problem_ = fmt::format("\"{}\" names the unknown template \"{}\"", field, name);
  }
}

void ModuleData::Point(std::string_view field, const engine::ObjectHandle& point) {
  if (problem_.empty() && !point.valid()) problem_ = fmt::format("\"{}\" is not set", field);
}

// Starting.

void WeaponModule::Start() {
  // The reset has to come first: it gives the clock its interval and zeroes it, and the advance
  // then fills it by one whole interval.
  RestartClock();
  AdvanceClock(attackRate);  // the clock starts full: the first use can come at once
  if (policy_.findsEnemy) {
    // The side is read from the mount's tag, and the enemy is the object named after the other
    // side's tag. With any other tag the enemy stays as it was.
    const std::string side = SideTag();
    if (side == kPlayer1Tag) {
      if (engine::Object* other = world().Find(kPlayer2Tag)) enemy = other->handle();
    } else if (side == kPlayer2Tag) {
      if (engine::Object* other = world().Find(kPlayer1Tag)) enemy = other->handle();
    }
  }
  // Reaches the robot only if SetCore came before Start; the same holds for the ammunition report
  // below.
  UpdateIntro();
  if (policy_.fillsOnStart) {
    bulletNum = bulletNumMax;
    SetAmmo(bulletNum);
  }
  CheckData();
  Started();
}

void WeaponModule::CheckData() {
  ModuleData data(world());
  NeededData(data);
  if (data.problem().empty()) return;
  // Start still runs to its end, Started included; it is Step that refuses to go on with this flag
  // down.
  usable_ = false;
  engine::LogError("{} {}: {}; it will not be used", typeName(), object().Path(), data.problem());
}

// The default needs of a gun. A class that overrides this decides for itself which fields must be
// set.
void WeaponModule::NeededData(ModuleData& data) const {
  data.Template("bullet", bullet);
  data.Point("firePosition", firePosition);
}

// Messages.

void WeaponModule::SetCore(engine::ObjectHandle root) {
  engine::Object* robot = root.get();
  CoreSystem* found = robot ? robot->GetComponent<CoreSystem>() : nullptr;
  // A root that is gone or has no CoreSystem leaves an empty reference, so an earlier robot is let
  // go as well.
  core = found ? engine::ComponentRef<CoreSystem>(root, found) : engine::ComponentRef<CoreSystem>{};
  root_ = root;
  me = root;
}

void WeaponModule::OnFire() {
  isOnFire = true;
  // Repeated OnFire messages stop here, so the buff is added once until OffFire clears the flag.
  if (policy_.buff == FiringBuff::None || isAddBuff) return;
  const int id = FiringBuffId();
  // A back module finds the buffs on the core's object, an arm module on the parent of its mount.
  engine::Object* robot = policy_.buff == FiringBuff::Back
                              ? (Core() ? &Core()->object() : nullptr)
                              : (Mount() ? Mount()->parent() : nullptr);
  if (auto* buffs = robot ? robot->GetComponent<BuffSystem>() : nullptr; buffs && id >= 0) {
    buffs->AddBuff(id);
  }
  // Set even when no buff system was found; OffFire makes the same lookup, so it then has nothing
  // to remove.
  isAddBuff = true;
}

void WeaponModule::OffFire() {
  isOnFire = false;
  // Only a switch-on that set the flag is undone, so an OffFire without an OnFire removes no buff.
  if (policy_.buff == FiringBuff::None || !isAddBuff) return;
  const int id = FiringBuffId();
  engine::Object* robot = policy_.buff == FiringBuff::Back
                              ? (Core() ? &Core()->object() : nullptr)
                              : (Mount() ? Mount()->parent() : nullptr);
  if (auto* buffs = robot ? robot->GetComponent<BuffSystem>() : nullptr; buffs && id >= 0) {
    buffs->RemoveBuffByID(id);
  }
  isAddBuff = false;
}

int WeaponModule::FiringBuffId() const {
  if (policy_.buff == FiringBuff::Back) return kBackFiringBuff;
  if (OnMount("LeftArm")) return kLeftArmFiringBuff;
  if (OnMount("RightArm")) return kRightArmFiringBuff;
  // Not a buff id: both callers skip the buff system when they get a negative number.
  return -1;
}

void WeaponModule::Reload() {
  bulletNum = bulletNumMax;
  SetAmmo(bulletNum);
}

// Reports.

void WeaponModule::UpdateIntro() {
  // Built before the core check, so a module on a preview mount still has its own text.
  intro = Description();
  CoreSystem* robot = Core();
  if (!robot) return;  // a preview mount sends no core: nothing is written anywhere
  if (policy_.place == ModulePlace::Back) {
    robot->backIntro = intro;
    robot->massBack = mass;
  } else if (OnMount("LeftArm")) {
    robot->leftArmIntro = intro;
    robot->massLeft = mass;
  } else if (OnMount("RightArm")) {
    robot->rightArmIntro = intro;
    robot->massRight = mass;
  } else {
    return;
  }
  // Comes after the part mass is written, as the robot's total is to include the new value.
  robot->UpdateMass();
}

std::string WeaponModule::Description() const {
  const std::vector<engine::ui::FormatArg> args = DescriptionArgs();
  return DescriptionText(world(), policy_.descriptionKey, args);
}

std::vector<engine::ui::FormatArg> WeaponModule::DescriptionArgs() const {
  return {damage, mass, mpCost, attackRate};
}

void WeaponModule::SetAmmo(int count) {
  CoreSystem* robot = Core();
  if (!robot || !policy_.reportsAmmo) return;
  if (OnMount("LeftArm")) robot->SetLeftArmAmmo(count);
  if (OnMount("RightArm")) robot->SetRightArmAmmo(count);
}

void WeaponModule::EnLackHint() {
  CoreSystem* robot = Core();
  if (!robot) return;
  if (OnMount("LeftArm")) robot->LeftLackEnHint();
  if (OnMount("RightArm")) robot->RightLackEnHint();
}

void WeaponModule::SetNormal() {
  CoreSystem* robot = Core();
  if (!robot) return;
  if (OnMount("LeftArm")) robot->StatusLeftArmSetNormal();
  if (OnMount("RightArm")) robot->StatusRightArmSetNormal();
}

void WeaponModule::SetCoolDown() {
  CoreSystem* robot = Core();
  if (!robot) return;
  if (OnMount("LeftArm")) robot->StatusLeftArmSetCoolDown();
  if (OnMount("RightArm")) robot->StatusRightArmSetCoolDown();
}

// Where it hangs.

engine::Object* WeaponModule::Mount() const {
  return object().Ancestor(policy_.mountLevels);
}

bool WeaponModule::OnMount(std::string_view name) const {
  const engine::Object* mount = Mount();
  return mount && mount->name() == name;
}

std::string WeaponModule::SideTag() const {
  const engine::Object* mount = Mount();
  // An empty tag when there are too few levels above; Start then finds no enemy.
  return mount ? mount->tag() : std::string();
}

CoreSystem* WeaponModule::Core() const {
  return core.get();
}

// The cycle.

void WeaponModule::Update() {
  if (policy_.step == ClockStep::Frame) Step();
}

void WeaponModule::FixedUpdate() {
  if (policy_.step == ClockStep::PhysicsStep) Step();
}

// With 3 rounds and one taken per use, AboveZero allows uses at 3, 2 and 1, while NotNegative
// allows one more at 0 and ends at -1.
bool WeaponModule::HasUses() const {
  switch (policy_.count) {
    case CountGuard::AboveZero:
      return bulletNum > 0;
    case CountGuard::NotNegative:
      return bulletNum >= 0;
    case CountGuard::Unlimited:
      return true;
  }
  return false;
}

bool WeaponModule::EnergySuffices(float mp) const {
  // At a cost of 10 with exactly 10 energy, AtLeast fires and leaves 0, while Above refuses.
  return policy_.energy == EnergyTest::AtLeast ? mp >= mpCost : mp > mpCost;
}

void WeaponModule::AdvanceClock(float seconds) {
  clock_.Advance(seconds);
  // A copy for reading: ClockDue asks the clock itself, so writing to timer does not change when a
  // use is due.
  timer = static_cast<float>(clock_.elapsed());
}

bool WeaponModule::ClockDue() const {
  // Against the interval as it stands now, which a template or a test may have changed.
  return engine::IntervalClock::Covers(clock_.elapsed(), attackRate);
}

void WeaponModule::RestartClock() {
  // Picks up the current attackRate as the clock's interval for the next cycle.
  clock_.Reset(attackRate);
  timer = 0.0f;
}

// The order of the tests matters. Turning and the free-running clocks come before the fire gate,
// so they go on while the module is switched off; energy is tested last, so a hint appears only
// when a use is really due.
void WeaponModule::Step() {
  // Without a core (a preview mount) or without its spawn data a module pays, counts and
  // spawns nothing.
  CoreSystem* robot = Core();
  if (!robot || !usable_) return;
  engine::Object* target = enemy.get();
  if (!target && policy_.idleWithoutEnemy) return;
  if (target && policy_.turns) {
    engine::motion::LookAt(
        object(), policy_.turnsTo == TurnTarget::Body ? AimPoint(*target) : target->position());
  }
  const float step = time().delta();
  if (policy_.clockRuns == ClockRuns::Always ||
      (policy_.clockRuns == ClockRuns::WithEnemy && target)) {
    AdvanceClock(step);
  }
  // Placed ahead of the fire gate, so the status is also kept up to date while the module is off
  // or empty.
  if (policy_.reportsReadiness) ClockDue() ? SetNormal() : SetCoolDown();
  if (!isOnFire || !HasUses()) {
    StopPlayLoopSound();
    return;
  }
  // Time spent switched off or empty does not count here: with a rate of 2 s, a module switched
  // off after 0.5 s still has 1.5 s to wait when it is switched on again.
  if (policy_.clockRuns == ClockRuns::BehindGate) AdvanceClock(step);
  if (!ClockDue()) return;
  // The clock is not restarted on this path, so the use stays due and goes off in the first step
  // with enough energy, provided the module is still firing.
  if (!EnergySuffices(robot->mp)) {
    if (policy_.hintWhenShort) EnLackHint();
    StopPlayLoopSound();
    return;
  }
  // Paid before Use, so an override of Use must not charge the energy again.
  robot->mp -= mpCost;
  // Back to 0, not down by the interval: the rest of the frame is lost, one use a frame at most.
  RestartClock();
  Use();
}

void WeaponModule::TakeRounds(int rounds) {
  bulletNum -= rounds;
  SetAmmo(bulletNum);
}

// Spawning, effects and sounds.

engine::Object* WeaponModule::Spawn(const std::string& templateName, const glm::vec3& position,
                                    const glm::quat& rotation, SpawnTag tag) {
  auto* resources = world().GetService<engine::Resources>();
  if (templateName.empty() || !resources) return nullptr;
  engine::Object* spawned = resources->Instantiate(templateName, position, rotation);
  if (!spawned) return nullptr;
  // Tagged before the caller gets the object, so its own preparation can already rely on the tag.
  if (tag == SpawnTag::Side) spawned->SetTag(SideTag());
  if (tag == SpawnTag::SideBullet) spawned->SetTag(SideTag() + "Bullet");
  return spawned;
}

engine::Object* WeaponModule::SpawnAt(const std::string& templateName, const engine::Object& point,
                                      SpawnTag tag) {
  return Spawn(templateName, point.position(), point.rotation(), tag);
}

void WeaponModule::SpawnEffect(const std::string& templateName, const glm::vec3& position,
                               const glm::quat& rotation, double seconds, engine::Object* parent) {
  auto* resources = world().GetService<engine::Resources>();
  if (templateName.empty() || !resources) return;
  if (engine::Object* effect = resources->Instantiate(templateName, position, rotation, parent)) {
    world().Destroy(*effect, seconds);
  }
}

glm::quat WeaponModule::Spread(const glm::quat& rotation, int k) {
  auto& draws = world().random().gameplay();
  // Range leaves out its upper end, so k = 3 draws from -3 to 2. Pitch is drawn before yaw, and
  // swapping them would give each angle the other's number from the stream.
  const int pitch = draws.Range(-k, k);
  const int yaw = draws.Range(-k, k);
  glm::vec3 angles = engine::QuatToEulerDegrees(rotation);
  angles.x += static_cast<float>(pitch);
  angles.y += static_cast<float>(yaw);
  return engine::EulerDegreesToQuat(angles);
}

void WeaponModule::RayShot(const engine::Object& point, const std::string& hitEffect, float force) {
  const auto hit = engine::PhysicsWorld::Of(world()).RayCast(point.position(), point.forward());
  // A ray that meets nothing shows no muzzle effect either.
  if (!hit) return;
  FireEffectAt(point);
  // The effect shows on whatever was struck, own side included; the side test below limits only
  // the damage and the push.
  SpawnEffect(hitEffect, hit->point, point.rotation(), kEffectLife);
  engine::Object* struck = hit->object.get();
  const CoreSystem* robot = Core();
  // The own side is the robot root's tag; whatever carries the other side's tag is hurt.
  if (!struck || !robot || !IsEnemySide(robot->object().tag(), struck->tag())) return;
  world().Send(*struck, msg::TakeDamage, damage, engine::Required::No);
  if (force > 0.0f) world().Send(*struck, msg::HitBack, force, engine::Required::No);
}

void WeaponModule::FireEffect() {
  if (const engine::Object* point = firePosition.get()) FireEffectAt(*point);
}

void WeaponModule::FireEffectAt(const engine::Object& point) {
  SpawnEffect(fireEffect, point.position(), point.rotation(), kEffectLife);
}

void WeaponModule::PlayRandomSound() {
  engine::AudioSource::PlayOneOf(sound, world().random().cosmetic());
}

void WeaponModule::PlayLoopSound() {
  auto* source = ComponentOn<engine::AudioSource>(loopSound);
  // Use may call this on every shot, and the test keeps a running loop from starting over.
  if (source && !source->isPlaying()) source->Play();
}

void WeaponModule::StopPlayLoopSound() {
  auto* source = ComponentOn<engine::AudioSource>(loopSound);
  // Step calls this in each step the module holds its fire, so it acts only on a source that is
  // playing.
  if (source && source->isPlaying()) source->Stop();
}

}  // namespace kestrom
