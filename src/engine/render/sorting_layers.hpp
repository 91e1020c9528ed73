#pragma once
// Named sorting layers and their draw ranks. "Default" is always rank 0; layers listed before
// it get negative ranks (drawn behind), layers after it positive ranks.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  SortingLayers();
  // Back to front. A list without "Default" gets it put first.
  void Set(std::vector<std::string> back_to_front);
  // An unknown name is logged once and ranks as "Default".
  int Rank(std::string_view name) const;
  const std::vector<std::string>& Names() const { return names_; }
  // Changes with every Set, and differs between any two lists: ranks kept under it stay true.
  std::uint64_t Generation() const { return generation_; }

 private:
  std::vector<std::string> names_;
  void NewGeneration();

  std::size_t default_index_ = 0;
  std::uint64_t generation_ = 0;
  mutable std::vector<std::string> reported_unknown_;
};

}  // namespace engine
