#pragma once
// What the crash-restart driver plays, as data: each scenario is one headless run of the real
// program that credits coins, and the bounds on what one run of it may credit. A new kind of
// purchase is one more entry: a shop purchase spends coins, so its least_coins is minus the
// price, its most_coins 0, and paid_with the key that says the item is owned.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/tuning/shop_tuning.hpp"

namespace crash {

using Save = std::map<std::string, std::int64_t>;  // the integer keys of a save

struct Scenario {
  std::string name;
  std::string scene;
  int frames;
  std::string script;       // an input script, inline
  std::string script_file;  // or a file under tests/app/scripts
  // The coins one whole run credits, at least and at most: more would be a double credit.
  std::int64_t least_coins;
  std::int64_t most_coins;
  // The scenario is played only on a save where it can work (a sister app's button shows only
  // until its page was visited); none: always.
  bool (*applies)(const Save&) = nullptr;
  // A key stored in one write with the coins: once it is set the run has paid them all (at
  // least_coins), and while it is not it has paid nothing, wherever the run was killed.
  const char* paid_with = nullptr;
};

struct SisterApp {
  const char* key;
  const char* button;
  std::int64_t coins;
};
inline const SisterApp kSisterApps[] = {{"Norvane", "app1_bt", 999},
                                        {"Hurlstone", "app2_bt", 499},
                                        {"Lancewick", "app3_bt", 499},
                                        {"Duskstep", "app4_bt", 499}};

inline bool Visited(const Save& save, int app) {
  const auto it = save.find(kSisterApps[app].key);
  return it != save.end() && it->second == 1;
}
// The menu shows the first of the first three apps not visited, then the fourth.
template <int App>
bool SisterAppShown(const Save& save) {
  for (int app = 0; app < App; ++app) {
    if (!Visited(save, app)) return false;
  }
  return !Visited(save, App);
}

inline std::string SisterAppVisit(int app) {
  return std::string(R"([{"frame": 30, "tap": ")") + kSisterApps[app].button +
         R"(", "within": 120}])";
}

// A purchase in the shop: the item's key and the coins go in one write.
struct Purchase {
  const char* key;     // set to 1 once the item is owned
  const char* tab;
  const char* button;
  std::int64_t price;
};
inline const Purchase kPurchases[] = {
    {"helmet_1", "HelmetsTab", "Helmet_1_Buy", content::tuning::kHelmetPrices[1]},
    {"bow_1", "BowsTab", "Bow_1_Buy", content::tuning::kBowPrices[1]},
    {"spear_1", "SpearsTab", "Spear_1_Buy", content::tuning::kSpearPrices[1]},
    {"protective_skill_0", "SkillsTab", "Skill_0_Buy", content::tuning::kSkillPrices[0]},
};
// Open only while the item is for sale and the balance covers it.
template <int Item>
bool Affordable(const Save& save) {
  const auto owned = save.find(kPurchases[Item].key);
  const auto money = save.find("money_count");
  return (owned == save.end() || owned->second != 1) && money != save.end() &&
         money->second >= kPurchases[Item].price;
}
inline Scenario Buy(int item, bool (*applies)(const Save&)) {
  const Purchase& p = kPurchases[item];
  return {std::string("buy ") + p.key, "level0", 120,
          std::string(R"([{"frame": 30, "tap": "Shop", "within": 120}, {"frame": 40, "tap": ")") + p.tab +
              R"(", "within": 60}, {"frame": 50, "tap": ")" + p.button + R"(", "within": 60}])",
          "", -p.price, 0, applies, p.key};
}

inline std::vector<Scenario> Scenarios() {
  return {
      // A battle (seed 1) with one kill worth a coin, the continue declined: coins and totals
      // settled.
      {"battle settlement", "level1", 2700, "", "kill_then_decline.json", 1, 1},
      // The same, then the end-of-battle video that pays the coins once more.
      {"double coins", "level1", 3300, "", "settle_then_double_coins.json", 2, 2},
      {"free coins", "level0", 420,
       R"([{"frame": 30, "tap": "FreeCoins", "within": 120}, {"frame": 340, "tap": "AdvertClose", "within": 60}])",
       "", 100, 100},
      {"sister app 1", "level0", 90, SisterAppVisit(0), "", 999, 999, SisterAppShown<0>,
       kSisterApps[0].key},
      {"sister app 2", "level0", 90, SisterAppVisit(1), "", 499, 499, SisterAppShown<1>,
       kSisterApps[1].key},
      {"sister app 3", "level0", 90, SisterAppVisit(2), "", 499, 499, SisterAppShown<2>,
       kSisterApps[2].key},
      {"sister app 4", "level0", 90, SisterAppVisit(3), "", 499, 499, SisterAppShown<3>,
       kSisterApps[3].key},
      Buy(0, Affordable<0>),
      Buy(1, Affordable<1>),
      Buy(2, Affordable<2>),
      Buy(3, Affordable<3>),
  };
}

}  // namespace crash
