#pragma once

// The operations a component runs on itself by name: its delayed calls, and the steps every
// kind of a family registers under one name. They are not messages between objects, but they
// are looked up by name all the same, so they share one spelling here.
namespace kestrom::delayed {

inline constexpr char InitPara[] = "InitPara";
inline constexpr char DieEffect[] = "DieEffect";
inline constexpr char SetLookEnemy[] = "SetLookEnemy";
inline constexpr char DisableLeftEnHint[] = "DisableLeftEnHint";
inline constexpr char DisableRightEnHint[] = "DisableRightEnHint";
inline constexpr char DisableHint[] = "DisableHint";

// Every projectile kind enlists itself in the battle's projectile registry.
inline constexpr char BulletList[] = "BulletList";

// Projectiles: the end of a blast's window, the end steps, the magic shot's homing and the
// turret handing its target to the gun head; and the shared sound and shake steps.
inline constexpr char CloseCol[] = "CloseCol";
inline constexpr char Explode[] = "Explode";
inline constexpr char ExplodeDie[] = "ExplodeDie";
inline constexpr char SetTracking[] = "SetTracking";
inline constexpr char SetEnemy[] = "SetEnemy";
inline constexpr char PlayRandomSound[] = "PlayRandomSound";
inline constexpr char Shake[] = "Shake";
// Mines: shot down, and the trigger arming; the rebound field's animation events.
inline constexpr char Die[] = "Die";
inline constexpr char Activate[] = "Activate";
inline constexpr char OpenPanField[] = "OpenPanField";
inline constexpr char ClosePanField[] = "ClosePanField";

// Puddles: growing in and vanishing, and the acids beginning to work.
inline constexpr char Appear[] = "Appear";
inline constexpr char Disappear[] = "Disappear";
inline constexpr char BeWork[] = "BeWork";

// Weapon modules: the marksman weapons' shot (the flintlock's, one charge after paying).
inline constexpr char Attack[] = "Attack";

}  // namespace kestrom::delayed
