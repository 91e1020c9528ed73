/*
 * Stores clips in a map keyed by their own names and hands out pointers into it. Find and
 * FindGroup both search through the quiet Lookup and call ReportMissing only when the caller ends
 * up with nothing.
 */
#include "engine/audio/clip_library.hpp"

#include "engine/core/log.hpp"

namespace engine {

bool ClipLibrary::Add(AudioClip clip) {
  if (clip.Name().empty()) {
    Log::Warn("ClipLibrary: a clip without a name was not added");
    return false;
  }
  if (clips_.contains(clip.Name())) {
    Log::Warn("ClipLibrary: clip \"", clip.Name(), "\" is already registered; kept the first");
    return false;
  }
  // Copied out first, so the key does not depend on a clip that is being moved from.
  std::string name = clip.Name();
  clips_.emplace(std::move(name), std::move(clip));
  return true;
}

const AudioClip* ClipLibrary::Lookup(std::string_view name) const {
  auto it = clips_.find(name);
  // Map nodes stay put when others are added, so this pointer remains valid.
  return it == clips_.end() ? nullptr : &it->second;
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
  // The group's size doubles as the next index. With _0, _1 and _3 registered, the loop stops at
  // _2 and returns two clips.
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
