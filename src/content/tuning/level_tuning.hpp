#pragma once
// Tuning of a battle's run: score, coins and the continue.

namespace content::tuning {

// Masks of the split score and coin counters: any negative value serves, a million keeps the
// halves far from overflow however long a battle runs.
inline constexpr int kScoreMaskLimit = 1 << 20;
inline constexpr int kCoinMaskLimit = 1 << 20;
// The continue's starting price: 3 or more means "70 % of the battle's coins" from the first death.
inline constexpr int kContinueStartPrice = 3;

}  // namespace content::tuning
