#pragma once

// Every by-name message of the game, in one place, so a sender and its receivers can never
// disagree on a spelling. Each receiving class registers its operation under the same constant;
// a plain char array turns into the std::string a descriptor takes and the view a send takes.
namespace kestrom::msg {

// Part mounting and weapon switching.
inline constexpr char SetCore[] = "SetCore";
inline constexpr char OnFire[] = "OnFire";
inline constexpr char OffFire[] = "OffFire";
inline constexpr char Reload[] = "Reload";
inline constexpr char Fire[] = "Fire";
inline constexpr char ArmOn[] = "ArmOn";
inline constexpr char ArmOff[] = "ArmOff";
inline constexpr char BackOn[] = "BackOn";
inline constexpr char BackOff[] = "BackOff";

// Robot movement.
inline constexpr char MoveForward[] = "MoveForward";
inline constexpr char MoveBack[] = "MoveBack";
inline constexpr char Stop[] = "Stop";
inline constexpr char DirRotation[] = "DirRotation";

// Hits and effects on robots.
inline constexpr char TakeDamage[] = "TakeDamage";
inline constexpr char HitBack[] = "HitBack";
inline constexpr char HitStop[] = "HitStop";
inline constexpr char HitElectric[] = "HitElectric";
inline constexpr char AddBuff[] = "AddBuff";
inline constexpr char RemoveBuffByID[] = "RemoveBuffByID";

// Field effects.
inline constexpr char Light[] = "Light";
inline constexpr char ReboundBullet[] = "ReboundBullet";
inline constexpr char OilDissolve[] = "OilDissolve";
inline constexpr char AcidDissolve[] = "AcidDissolve";
inline constexpr char WaterToOil[] = "WaterToOil";
inline constexpr char WaterElectric[] = "WaterElectric";

// Card program in battle.
inline constexpr char Test[] = "Test";
inline constexpr char ThenPartOK[] = "ThenPartOK";
inline constexpr char Para[] = "Para";
inline constexpr char SetIfId[] = "SetIfId";

// Card editing in the garage.
inline constexpr char ViewButtonPara[] = "ViewButtonPara";
inline constexpr char ChangePara[] = "ChangePara";
inline constexpr char SetPara[] = "SetPara";
inline constexpr char CloseHintSet[] = "CloseHintSet";

// Animation events that weapon swings raise on their own object.
inline constexpr char HitGround[] = "HitGround";
inline constexpr char BeginAttack[] = "BeginAttack";
inline constexpr char EndAttack[] = "EndAttack";

}  // namespace kestrom::msg
