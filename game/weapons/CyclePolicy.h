#pragma once

#include <string_view>

namespace kestrom {

// Where a module's reports go: an arm module writes by its mount's name ("LeftArm" or
// "RightArm", nothing under any other name); a back module writes the back's description and
// mass whatever its mount is called, and makes no side report.
enum class ModulePlace { Arm, Back };

// What drives the interval clock.
enum class ClockStep { Frame, PhysicsStep };

// When the clock advances: only while switched on and able to use (behind the gate), in every
// frame in which an enemy exists, or in every frame.
enum class ClockRuns { BehindGate, WithEnemy, Always };

// The count test before each use: `bulletNum` > 0 (N uses from N), `bulletNum` >= 0 (N + 1
// uses), or none at all.
enum class CountGuard { AboveZero, NotNegative, Unlimited };

// The energy test: `mp` >= the cost (only `ArmGun`) or `mp` > the cost (everyone else).
enum class EnergyTest { AtLeast, Above };

// What a turning module points at: the enemy's body, where its shots and rays are to hit, or
// the enemy's root on the floor, where a lobbed shell is to land or under which a mine is laid.
enum class TurnTarget { Body, Floor };

// The firing buff added once per switch-on: none, 2 or 9 by the arm mount's name, or 10.
enum class FiringBuff { None, ArmSide, Back };

// How one module class runs the shared interval cycle. Every module class holds one row; the
// cycle itself is written once, in WeaponModule.
struct CyclePolicy {
  ModulePlace place = ModulePlace::Arm;
  std::string_view descriptionKey;
  ClockStep step = ClockStep::Frame;
  ClockRuns clockRuns = ClockRuns::BehindGate;
  // Without an enemy the module does nothing at all in that step (no turn, clock or use).
  bool idleWithoutEnemy = true;
  // Turns its object toward the enemy whenever an enemy exists.
  bool turns = true;
  TurnTarget turnsTo = TurnTarget::Body;
  // Looks its enemy up when it starts (a module that keeps none never has one).
  bool findsEnemy = true;
  CountGuard count = CountGuard::AboveZero;
  EnergyTest energy = EnergyTest::Above;
  // The side's energy-short hint in every step in which a use is due and the energy is short.
  bool hintWhenShort = true;
  // Reports the count to the side's ammunition display (at start, each use and "Reload").
  bool reportsAmmo = true;
  // Sets the side's part status from the clock in every step the clock is looked at.
  bool reportsReadiness = false;
  // Fills the magazine when it starts; otherwise it keeps the count it was created with.
  bool fillsOnStart = true;
  FiringBuff buff = FiringBuff::None;
  // How many levels above the component's object its mount is.
  int mountLevels = 1;
};

}  // namespace kestrom
