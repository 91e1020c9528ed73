/*
 * Stores sounds by name and builds those given as recipes when they are first wanted. Both Add
 * overloads go through Register, which fills a map for lookups and a list that keeps the order of
 * adding. Lookups and MakeAll end in Made, where the entry's once-flag decides whether its recipe
 * still has to run.
 */
#include "engine/audio/clip_library.hpp"

#include "engine/core/log.hpp"

namespace engine {

bool ClipLibrary::Register(const std::string& name, std::unique_ptr<Entry> entry) {
  if (name.empty()) {
    Log::Warn("ClipLibrary: a clip without a name was not added");
    return false;
  }
  if (clips_.contains(name)) {
    Log::Warn("ClipLibrary: clip \"", name, "\" is already registered; kept the first");
    return false;
  }
  auto [it, added] = clips_.emplace(name, std::move(entry));
  // Map nodes never move, so these pointers to key and entry stay valid as more clips are added.
  order_.emplace_back(&it->first, it->second.get());
  return added;
}

bool ClipLibrary::Add(AudioClip clip) {
  auto entry = std::make_unique<Entry>();
  const std::string name = clip.Name();
  entry->clip = std::move(clip);
  // Spends the flag up front: this entry has no recipe, and Made would otherwise call an empty
  // function.
  std::call_once(entry->made, [] {});
  return Register(name, std::move(entry));
}

bool ClipLibrary::Add(std::string name, Recipe recipe) {
  auto entry = std::make_unique<Entry>();
  entry->recipe = std::move(recipe);
  return Register(name, std::move(entry));
}

const AudioClip& ClipLibrary::Made(Entry& entry, const std::string& name) {
  // Threads wanting the same clip wait here for the first to make it; if the recipe throws, the
  // next lookup tries again.
  std::call_once(entry.made, [&] {
    entry.clip = entry.recipe(name);
    entry.recipe = nullptr;
  });
  return entry.clip;
}

const AudioClip* ClipLibrary::Lookup(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &Made(*it->second, it->first);
}

void ClipLibrary::MakeAll(const BackgroundTask::StopFlag* stop) const {
  for (const auto& [name, entry] : order_) {
    if (stop && stop->load()) return;
    Made(*entry, *name);
  }
}

void ClipLibrary::ReportMissing(std::string_view name) const {
  if (reported_missing_.insert(std::string(name)).second) {
    Log::Warn("ClipLibrary: no clip named \"", name, "\"");
  }
}

const AudioClip* ClipLibrary::Find(std::string_view name) const {
  const AudioClip* clip = Lookup(name);
  if (clip == nullptr) ReportMissing(name);
  return clip;
}

std::vector<const AudioClip*> ClipLibrary::FindGroup(std::string_view base) const {
  std::vector<const AudioClip*> group;
  // Lookup, not Find, so the miss that ends a group is not logged: hit_0, hit_1 and hit_3 give two
  // clips.
  while (const AudioClip* clip = Lookup(GroupMemberName(base, group.size()))) {
    group.push_back(clip);
  }
  if (group.empty()) ReportMissing(GroupMemberName(base, 0));
  return group;
}

std::string ClipLibrary::GroupMemberName(std::string_view base, size_t index) {
  return std::string(base) + "_" + std::to_string(index);
}

std::vector<std::string> ClipLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

}  // namespace engine
