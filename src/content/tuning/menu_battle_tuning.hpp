#pragma once
// Tuning of the small battle behind the main menu. Each value says why it is what it is.

namespace content::tuning {

// The player's menu archer stands left of the middle, clear of the menu's central buttons.
inline constexpr float kMenuPlayerX = -11.0f;
// Each light archer aims at the ground just in front of the player's archer: its arrows land
// near the player's feet, who never dies in the menu.
inline constexpr float kMenuTargetBeforePlayer = 2.5f;
inline constexpr float kMenuTargetY = -9.6f;
// Light archers fall to one good hit: two in the body, one in the head.
inline constexpr float kMenuArcherHp = 2.0f;
inline constexpr float kMenuHeadDamage = 2.0f;
inline constexpr float kMenuBodyDamage = 1.0f;
// Clean-up zones: beyond the widest view, above the ground so the ground never enters them.
inline constexpr float kMenuBoundX = 46.0f;
inline constexpr float kMenuBoundBottomY = -32.0f;

}  // namespace content::tuning
