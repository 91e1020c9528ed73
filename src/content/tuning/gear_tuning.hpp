#pragma once
// What each helmet does beyond its look, by helmet number; each value says why.
#include <array>

#include "content/art/gear_art.hpp"

namespace content::tuning {

// Hits a helmet takes before it falls: cloth and hats one, leather and light caps two, iron
// helms three, the closed great helms four, so the price buys staying power. Helmet 0 is the
// bare head and never used.
inline constexpr std::array<int, art::kHelmetCount> kShopHelmetHits = {
    0, 1, 2, 2, 3, 1, 3, 3, 3, 3,   // 0-9
    4, 1, 3, 3, 2, 2, 2, 3, 4, 1,   // 10-19
    4, 4, 4, 3, 2, 2, 3, 3, 3, 3,   // 20-29
    2, 4, 2, 2, 3, 2};              // 30-35
// The healers: a hit on them heals fully (or pays at full health). Only soft, green-gemmed
// headwear heals, and it falls after two hits at most, so a heal is a reward for cover, not a
// shield that never breaks.
inline constexpr std::array<int, 3> kHealingHelmets = {14, 25, 30};
inline constexpr int kHealingHelmetType = 1;

}  // namespace content::tuning
