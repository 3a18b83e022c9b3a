/*
 * Tests how a component class gets into the registry and what its description then offers. Classes
 * named in a registration macro can be found by name or added by type, while a class without one
 * is refused. The field tests call a field's own read and write: read puts a plain value into the
 * member and returns an error text, empty on success, and write gives the member back as a plain
 * value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/ComponentDescriptor.h"

namespace engine::testing {
namespace {

// A component class whose source forgot KESTROM_REGISTER_COMPONENT.
class NeverRegistered : public Component {
 public:
  static void Describe(ComponentDescriptor<NeverRegistered>&) {}
};

TEST(ComponentRegistry, AddingAnUnregisteredClassByTypeFailsWithAnErrorLine) {
  World world;
  Object& o = world.CreateObject("o");
  LogCapture log;
  EXPECT_EQ(o.AddComponent<NeverRegistered>(), nullptr);
  EXPECT_TRUE(log.Contains("NeverRegistered is not registered", LogLevel::Error));
  EXPECT_TRUE(o.components().empty());
  EXPECT_EQ(ComponentRegistry::Instance().InfoFor<NeverRegistered>(), nullptr)
      << "the failed add must not register the class under some other name";
  // The object stays usable after the refused add: a registered class still goes on it.
  ASSERT_NE(o.AddComponent<Recorder>(), nullptr);
}

// A base with its own registration, and two derived classes: one takes over the base's list in
// one line, one lists a base member itself.
class Gun : public Component {
 public:
  static void Describe(ComponentDescriptor<Gun>& d) {
    d.Field("damage", &Gun::damage).Field("ammo", &Gun::ammo).Operation("Fire", &Gun::Fire);
  }
  void Fire() { ++shots; }
  float damage = 1.0f;
  int ammo = 10;
  int shots = 0;
};

class RapidGun : public Gun {
 public:
  static void Describe(ComponentDescriptor<RapidGun>& d) {
    // Inherit brings in damage and ammo first, so the later ammo entry replaces the base's: the
    // name now leads to magazine, and the order stays damage, ammo, spread.
    d.Inherit<Gun>().Field("spread", &RapidGun::spread).Field("ammo", &RapidGun::magazine);
  }
  float spread = 0.5f;
  int magazine = 30;
};

class Turret : public Gun {
 public:
  static void Describe(ComponentDescriptor<Turret>& d) {
    // Names base members one by one through Gun pointers instead of taking over the whole list.
    d.Field("damage", &Gun::damage).Field("target", &Turret::target).Operation("Fire", &Gun::Fire);
  }
  ComponentRef<Recorder> target;
};

KESTROM_REGISTER_COMPONENT(Gun);
KESTROM_REGISTER_COMPONENT(RapidGun);
KESTROM_REGISTER_COMPONENT(Turret);

std::vector<std::string> FieldNames(const ComponentInfo& info) {
  std::vector<std::string> names;
  for (const FieldInfo& f : info.fields) names.push_back(f.name);
  return names;
}

TEST(ComponentRegistry, ADerivedClassTakesOverItsBasesFieldsAndOperations) {
  const ComponentInfo& info = *ComponentRegistry::Instance().Find("RapidGun");
  EXPECT_EQ(FieldNames(info), (std::vector<std::string>{"damage", "ammo", "spread"}))
      << "a field listed again replaces the base's in place";
  World world;
  auto* gun = world.CreateObject("gun").AddComponent<RapidGun>();
  EXPECT_EQ(info.Field("damage")->read(*gun, 2.5, {}), "");
  EXPECT_EQ(info.Field("ammo")->read(*gun, 40, {}), "");
  EXPECT_EQ(gun->damage, 2.5f);
  EXPECT_EQ(gun->magazine, 40);
  // The 40 went to magazine through the replaced entry, so the base's own ammo keeps its initial
  // 10.
  EXPECT_EQ(gun->ammo, 10);
  EXPECT_EQ(info.Field("damage")->write(*gun), 2.5);
  EXPECT_EQ(world.Send(gun->object(), "Fire"), 1);
  EXPECT_EQ(gun->shots, 1);
}

TEST(ComponentRegistry, AComponentReferenceFieldReadsAPathAndFindsTheComponentThere) {
  World world;
  Object& robot = world.CreateObject("Player1");
  auto* core = world.CreateObject("Core", &robot).AddComponent<Recorder>();
  world.CreateObject("Bare", &robot);
  auto* turret = world.CreateObject("turret").AddComponent<Turret>();
  const FieldInfo& field = *turret->info().Field("target");
  // A path that leads nowhere gives an empty handle, which the field's read then reports as an
  // error.
  const PathResolver resolve = [&](const std::string& path) {
    Object* found = world.FindPath(path);
    return found ? found->handle() : ObjectHandle{};
  };

  EXPECT_EQ(field.read(*turret, "Player1/Core", resolve), "");
  EXPECT_EQ(turret->target.get(), core);
  // Writing gives only the object's name, not the path it was read from.
  EXPECT_EQ(field.write(*turret), "Core");
  EXPECT_NE(field.read(*turret, "Player1/Bare", resolve), "") << "no Recorder there";
  EXPECT_EQ(turret->target.get(), core) << "a failed read leaves the field alone";
  EXPECT_NE(field.read(*turret, "Player1/Nowhere", resolve), "");
  // Null is a valid value: it clears the reference and reports no error.
  EXPECT_EQ(field.read(*turret, nullptr, resolve), "");
  EXPECT_EQ(turret->target.get(), nullptr);
  EXPECT_EQ(field.write(*turret), nullptr);

  EXPECT_EQ(field.read(*turret, "Player1/Core", resolve), "");
  world.Destroy(core->object());
  // Destroy only marks the object; the flush in this frame removes it, and the reference then
  // reads as null.
  world.Frame(0.02);
  EXPECT_EQ(turret->target.get(), nullptr) << "the reference never dangles";
}

}  // namespace
}  // namespace engine::testing
