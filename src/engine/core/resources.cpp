/*
 * Keeps object templates in a map apart from the typed assets, while failed lookups of both kinds
 * share one warning filter.
 */
#include "engine/core/resources.hpp"

namespace engine {

void Resources::RegisterTemplate(std::string path, ObjectTemplate builder) {
  templates_[std::move(path)] = std::move(builder);
}

const ObjectTemplate* Resources::FindTemplate(std::string_view path) const {
  auto it = templates_.find(std::string(path));
  if (it == templates_.end()) {
    ReportMissing(path);
    return nullptr;
  }
  return &it->second;
}

bool Resources::Contains(std::string_view path) const {
  const std::string key(path);
  return templates_.contains(key) || assets_.contains(key);
}

void Resources::ReportMissing(std::string_view path) const {
  // The set is mutable so that const lookups can record a path; a path already missed as a
  // template stays quiet as an asset.
  if (reported_.contains(path)) return;
  reported_.emplace(path);
  Log::Warn("unknown resource path '", path, "'");
}

}  // namespace engine
