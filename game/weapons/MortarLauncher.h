#pragma once

#include "engine/core/Object.h"
#include "game/weapons/WeaponModule.h"

namespace kestrom {

// What sets one mortar class apart beyond its policy row.
struct MortarShot {
  // g in the launch speed sqrt(distance x g): a 45-degree launch under that pull comes down
  // at the measured distance on level ground.
  double launchConstant = 9.4;
  // The arm mortars' muzzle effect and ammunition report after each shell.
  bool armExtras = false;
  // `BackMortar`'s random sound before the shell and camera shake after it.
  bool soundAndShake = false;
  // Whether the payload is the description's first argument.
  bool payloadDescribed = true;
};

// The mortar shot, told once: a shell from the fire point, side-tagged, with its payload (the
// shared `damage`, under the class's own field name) and a launch speed from the distance
// between the module itself and the enemy root, both set before the shell's first frame.
class MortarLauncher : public WeaponModule {
 public:
  static constexpr char kMainCamera[] = "Main Camera";

  // float(sqrt(double distance x constant)), the distance in three dimensions.
  static float LaunchSpeed(const glm::vec3& from, const glm::vec3& to, double constant);

  engine::ObjectHandle mainCamera;

 protected:
  MortarLauncher(const CyclePolicy& policy, const MortarShot& shot)
      : WeaponModule(policy), shot_(shot) {}
  void Started() override;
  void Use() override;
  std::vector<engine::ui::FormatArg> DescriptionArgs() const override;
  // Hands the class's shell component its payload and speed.
  virtual void Load(engine::Object& shell, float speed) = 0;

  // The shell component of type T on `shell`, given `payload` and `speed`; nothing when the
  // template carries none.
  template <typename T>
  void LoadAs(engine::Object& shell, float T::*payload, float speed) {
    if (T* loaded = shell.GetComponent<T>()) {
      loaded->*payload = damage;
      loaded->speed = speed;
    }
  }

 private:
  MortarShot shot_;
};

}  // namespace kestrom
