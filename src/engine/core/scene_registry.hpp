#pragma once
// Scenes by name: each is a builder that creates the scene's objects in the world.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
using SceneBuilder = std::function<void(World&)>;

class SceneRegistry {
 public:
  void Register(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }
  const SceneBuilder* Find(std::string_view name) const {
    auto it = scenes_.find(std::string(name));
    return it == scenes_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : scenes_) names.push_back(name);
    return names;
  }

 private:
  std::map<std::string, SceneBuilder> scenes_;
};

}  // namespace engine
