#pragma once
// Tuning of the protective skills. Each value says why it is what it is. An enemy archer shoots
// about every two to four seconds, so a shield is a few shots of cover, not a way to stand still.
#include "engine/core/math.hpp"

namespace content::tuning {

// The bubble lasts five seconds or three arrows, then needs ten: cover for one exchange.
inline constexpr float kEnergyShieldLifeTime = 5.0f;
inline constexpr int kEnergyShieldHp = 3;
inline constexpr float kEnergyShieldReloadTime = 10.0f;
// The bow shield takes any number of arrows, so it is up a second less than the bubble.
inline constexpr float kBowShieldLifeTime = 4.0f;
inline constexpr float kBowShieldReloadTime = 10.0f;
// The balls go round every three seconds, slowly enough to shoot between them; a burst turns
// them three times as fast for most of a second, and a press waits four seconds.
inline constexpr float kFlyingShieldSpeed = 120.0f;
inline constexpr float kFlyingShieldBurstRate = 3.0f;
inline constexpr float kFlyingShieldBurstTime = 0.6f;
inline constexpr float kFlyingShieldReloadTime = 4.0f;
// Three balls: enough to catch an arrow now and then, too few to make the archer untouchable.
inline constexpr int kFlyingShieldBalls = 3;

// A dimmed icon reads as "not now"; the amber indicator as "in use".
inline constexpr engine::Color kSkillDeactiveColor = engine::Color::Rgb(110, 110, 120, 0.75f);
inline constexpr engine::Color kSkillWailColor = engine::Color::Rgb(255, 190, 60);

}  // namespace content::tuning
