#pragma once
// Score and coins are held as two integers whose sum is the value, so the plain value never sits
// in one variable. These keep that sum honest: worked in 64 bits, and clamped so that a long
// battle or a damaged save can never wrap a total round to a negative number.
#include <algorithm>
#include <cstdint>

namespace game {

inline int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The value a pair stands for.
inline int32_t SplitSum(int32_t part, int32_t offset) {
  return ClampToInt32(static_cast<int64_t>(part) + offset);
}

// Moves `part` so the pair's value becomes `value` (clamped to 0..INT32_MAX); `offset` stays.
inline void SetSplit(int32_t& part, int32_t offset, int64_t value) {
  const int64_t wanted = std::clamp<int64_t>(value, 0, INT32_MAX);
  part = ClampToInt32(wanted - offset);
}

// A total saved as one integer, grown without wrapping.
inline int32_t AddClamped(int32_t total, int64_t amount) {
  return ClampToInt32(static_cast<int64_t>(total) + amount);
}

}  // namespace game
