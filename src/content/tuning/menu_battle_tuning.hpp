#pragma once
// Tuning of the small battle behind the main menu. Each value says why it is what it is.

namespace content::tuning {

// The player's menu archer stands left of the middle, clear of the menu's central buttons.
inline constexpr float kMenuPlayerX = -11.0f;
// Each light archer aims at the ground just in front of the player's archer: its arrows land
// near the player's feet, who never dies in the menu.
inline constexpr float kMenuTargetBeforePlayer = 2.5f;
inline constexpr float kMenuTargetY = -9.6f;
// Light archers: any hit in the head or the body fells them, so a toy shot always pays off.
inline constexpr float kMenuArcherHp = 1.0f;
inline constexpr float kMenuHeadDamage = 1.0f;
inline constexpr float kMenuBodyDamage = 1.0f;
// Clean-up zones: beyond the widest view, above the ground so the ground never enters them.
inline constexpr float kMenuBoundX = 46.0f;
inline constexpr float kMenuBoundBottomY = -32.0f;

}  // namespace content::tuning
