/*
 * Keeps an ordered list of layer names and turns a name into a rank relative to "Default". Set
 * replaces the list, makes sure "Default" is in it and takes a new generation number, which tells
 * holders of older ranks to look them up again.
 */
#include "engine/render/sorting_layers.hpp"

#include <algorithm>
#include <atomic>

#include "engine/core/log.hpp"

namespace engine {

namespace {
constexpr std::string_view kDefaultLayer = "Default";
}  // namespace

SortingLayers::SortingLayers() : names_{std::string(kDefaultLayer)} { NewGeneration(); }

void SortingLayers::NewGeneration() {
  static std::atomic<std::uint64_t> last_generation{0};
  // The counter is shared by all instances and atomic, so two lists never get the same number.
  generation_ = ++last_generation;
}

void SortingLayers::Set(std::vector<std::string> back_to_front) {
  if (std::find(back_to_front.begin(), back_to_front.end(), kDefaultLayer) == back_to_front.end()) {
    Log::Warn("SortingLayers::Set: no \"Default\" layer in the list; putting it at the back");
    back_to_front.insert(back_to_front.begin(), std::string(kDefaultLayer));
  }
  names_ = std::move(back_to_front);
  default_index_ = static_cast<std::size_t>(std::find(names_.begin(), names_.end(), kDefaultLayer) -
                                            names_.begin());
  reported_unknown_.clear();
  NewGeneration();
}

int SortingLayers::Rank(std::string_view name) const {
  auto it = std::find(names_.begin(), names_.end(), name);
  if (it == names_.end()) {
    if (std::find(reported_unknown_.begin(), reported_unknown_.end(), name) ==
        reported_unknown_.end()) {
      Log::Warn("SortingLayers: unknown layer \"", name, "\"; drawing it as \"Default\"");
      reported_unknown_.emplace_back(name);
    }
    return 0;
  }
  // In the list Sky, Default, Front the ranks are -1, 0 and 1. If a name is repeated, its first
  // place counts.
  return static_cast<int>(it - names_.begin()) - static_cast<int>(default_index_);
}

}  // namespace engine
