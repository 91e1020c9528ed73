#pragma once
// Registry from resource path to an object template or an asset (sprite, particle template,
// sound). An unknown path yields null and is logged once.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/log.hpp"

namespace engine {

class GameObject;
class World;

// Builds a fresh copy of an object tree in the world and returns its root.
using ObjectTemplate = std::function<GameObject&(World&)>;

class Resources {
 public:
  void RegisterTemplate(std::string path, ObjectTemplate builder);
  const ObjectTemplate* FindTemplate(std::string_view path) const;

  template <class T>
  void Register(std::string path, std::shared_ptr<const T> asset) {
    assets_[std::move(path)] = {std::type_index(typeid(T)), std::move(asset)};
  }
  template <class T>
  std::shared_ptr<const T> Load(std::string_view path) const {
    auto it = assets_.find(std::string(path));
    if (it == assets_.end() || it->second.type != std::type_index(typeid(T))) {
      ReportMissing(path);
      return nullptr;
    }
    return std::static_pointer_cast<const T>(it->second.asset);
  }
  bool Contains(std::string_view path) const;

 private:
  struct Asset {
    std::type_index type = std::type_index(typeid(void));
    std::shared_ptr<const void> asset;
  };
  void ReportMissing(std::string_view path) const;

  std::unordered_map<std::string, ObjectTemplate> templates_;
  std::unordered_map<std::string, Asset> assets_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
