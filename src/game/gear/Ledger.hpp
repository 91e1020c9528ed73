#pragma once
// The one way the coin balance and the lifetime totals change. Every change is worked in 64 bits,
// clamped to the 32 the save holds, and applied to the stored value as it commits, so another
// copy of the game on the same save keeps what it wrote meanwhile. The figures in memory then
// take the stored results; when the save cannot take a change they are worked out in memory, and
// play goes on.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/storage/prefs_store.hpp"

namespace game {

class Ledger {
 public:
  // kUnsaved: applied in memory only (the write failed, or the save lives in memory this run).
  // kRefused: a floor was crossed; nothing changed, and the figures were read again from the save.
  enum class Outcome { kSaved, kUnsaved, kRefused };
  using IntWrite = engine::PrefsStore::IntWrite;

  static engine::IntChange Add(std::string_view key, int64_t amount) { return {key, amount}; }
  static engine::IntChange RaiseTo(std::string_view key, int64_t value) {
    return {key, value, engine::IntChange::Kind::kRaiseTo};
  }
  // Takes `amount` unless the stored value would fall below 0.
  static engine::IntChange Take(std::string_view key, int64_t amount) { return {key, -amount, engine::IntChange::Kind::kAdd, 0}; }

  // Changes keys the game keeps in memory: "money_count" and the "total_…" statistics. `writes`
  // are plain values stored in the same transaction (what a purchase bought).
  static Outcome Apply(std::span<const engine::IntChange> changes, std::span<const IntWrite> writes = {});
  static Outcome Apply(std::initializer_list<engine::IntChange> changes, std::initializer_list<IntWrite> writes = {});
};

}  // namespace game
