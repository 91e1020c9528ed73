#pragma once
// Prices and locks of the shop. Prices climb with what an item does in battle, so the first
// purchases come after a few battles and the last ones are long goals; item 0 of every kind is
// owned from the start and costs nothing.
#include <array>
#include <cstdint>

namespace content::tuning {

// The health helmets (10, 20 to 22), the gold helmet (16), the arrow helmet (17), the
// trajectory helmets (32, 33) and the snow helmet (35) cost more than their neighbours.
inline constexpr std::array<int32_t, 36> kHelmetPrices = {
    0,    150,  250,  300,  400,  500,  600,  700,  800,  900,  1500, 1000, 1100, 1200, 1300, 1400, 2500, 2500,
    1600, 1700, 2600, 2800, 3000, 1800, 1900, 2000, 2100, 2200, 2300, 2400, 2600, 2800, 4000, 3500, 3000, 5000};
// Bow 7 lengthens the aiming tips, the most wanted bow.
inline constexpr std::array<int32_t, 11> kBowPrices = {0, 300, 500, 800, 1200, 1600, 2000, 3500, 2500, 3000, 4000};
inline constexpr std::array<int32_t, 14> kSpearPrices = {0,    200,  350,  500,  700,  900,  1100,
                                                         1300, 1500, 1800, 2100, 2400, 2800, 3200};
inline constexpr std::array<int32_t, 10> kShurikenPrices = {0, 200, 350, 500, 700, 900, 1200, 1500, 1900, 2400};
inline constexpr std::array<int32_t, 5> kAxePrices = {0, 400, 900, 1500, 2400};
// A pack of five, by arrow kind; the triple and piercing arrows are worth more per shot.
inline constexpr std::array<int32_t, 7> kArrowPackPrices = {0, 100, 100, 120, 150, 200, 250};
// The reflecting shields (3 to 5) cost more than the plain ones.
inline constexpr std::array<int32_t, 6> kSkillPrices = {500, 800, 1200, 1500, 2000, 2500};

// A lock: the item it sits on and the lifetime figure that lifts it.
struct ShopLock {
  int item;
  int32_t target;
};
// The first three best-score locks sit on helmets 2, 3 and 4, as the owned-helmet rule expects.
// Helmet 30 carries two locks, so it opens only once both are reached.
inline constexpr ShopLock kHelmetBestScoreLocks[] = {{2, 20}, {3, 40}, {4, 60}, {12, 100}, {24, 150}, {30, 250}};
inline constexpr ShopLock kHelmetAppleLocks[] = {{6, 5}, {18, 20}, {27, 50}};
inline constexpr ShopLock kHelmetHeadshotLocks[] = {{9, 10}, {21, 50}, {30, 100}, {34, 200}};
inline constexpr ShopLock kBowBestScoreLocks[] = {{4, 30}, {7, 80}, {10, 200}};
inline constexpr ShopLock kSpearBestScoreLocks[] = {{6, 50}, {13, 150}};
inline constexpr ShopLock kShurikenBestScoreLocks[] = {{5, 40}, {9, 120}};
inline constexpr ShopLock kAxeBestScoreLocks[] = {{3, 60}, {4, 180}};

}  // namespace content::tuning
