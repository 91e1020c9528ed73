/*
 * Applies a batch of changes to the stored figures and brings the static fields that mirror them
 * into line. The store is asked first, and its outcome decides where the fields get their values:
 * the stored results, a fresh read after a refusal, or arithmetic on the fields when the write
 * failed. The extra writes go to the store alone; no field here follows them.
 */
#include "game/gear/Ledger.hpp"

#include <array>
#include <cassert>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"

namespace game {
namespace {
using S = Player_statistics;
using Stored = engine::PrefsStore::ChangeOutcome;

const std::array<std::pair<std::string_view, int32_t*>, 9> kHeld = {{
    {"money_count", &PlayerInventory::money_count},
    {"total_headshots_count", &S::total_headshots_count},
    {"total_headshots_combo", &S::total_headshots_combo},
    {"total_apples_count", &S::total_apples_count},
    {"total_arrows_count", &S::total_arrows_count},
    {"total_number_of_hits", &S::total_number_of_hits},
    {"total_kills", &S::total_kills},
    {"total_deaths", &S::total_deaths},
    {"total_money_earned", &S::total_money_earned},
}};

int32_t* Held(std::string_view key) {
  for (const auto& [name, field] : kHeld) {
    if (name == key) return field;
  }
  assert(!"the ledger keeps only the balance and the totals");
  engine::Log::Error("the ledger keeps no figure '", key, "'");
  return nullptr;
}
}  // namespace

Ledger::Outcome Ledger::Apply(std::initializer_list<engine::IntChange> changes, std::initializer_list<IntWrite> writes) {
  return Apply(std::span(changes.begin(), changes.size()), std::span(writes.begin(), writes.size()));
}

Ledger::Outcome Ledger::Apply(std::span<const engine::IntChange> changes, std::span<const IntWrite> writes) {
  std::vector<int32_t> stored;
  const Stored outcome = engine::PlayerPrefs::Change(changes, writes, stored);
  if (outcome == Stored::kRefused) {
    for (const engine::IntChange& change : changes) {
      // The present figure is passed as the default, so a key absent from the save leaves it
      // unchanged.
      if (int32_t* field = Held(change.key)) *field = engine::PlayerPrefs::GetInt(change.key, *field);
    }
    return Outcome::kRefused;
  }
  if (outcome == Stored::kFailed) {
    // Worked out in memory, with the same floors the save would have held to.
    for (const engine::IntChange& change : changes) {
      // All floors are tested before any field is touched, so a batch is applied whole or not at
      // all: taking 50 from a balance of 30 would give -20, and the call ends here.
      const int32_t* field = Held(change.key);
      if (field && change.Refuses(*field)) return Outcome::kRefused;
    }
  }
  for (size_t i = 0; i < changes.size(); ++i) {
    int32_t* field = Held(changes[i].key);
    if (!field) continue;
    *field = outcome == Stored::kFailed ? changes[i].ApplyTo(*field) : stored[i];
  }
  return outcome == Stored::kSaved ? Outcome::kSaved : Outcome::kUnsaved;
}

}  // namespace game
