#pragma once
// The game's sounds by name. Lists of variants are registered as "name_0", "name_1", ... and
// read back together with FindGroup.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class ClipLibrary {
 public:
  // A second clip under a name already taken is refused with a warning: pointers handed out
  // for that name must keep meaning the same sound.
  bool Add(AudioClip clip);
  // Null for an unknown name; each unknown name is logged once.
  const AudioClip* Find(std::string_view name) const;
  // "base_0", "base_1", ... up to the first gap; empty (logged once) when there is no "base_0".
  std::vector<const AudioClip*> FindGroup(std::string_view base) const;
  std::vector<std::string> Names() const;
  // The name of variant `index` of group `base`: "base_index".
  static std::string GroupMemberName(std::string_view base, size_t index);
  size_t Size() const { return clips_.size(); }

 private:
  const AudioClip* Lookup(std::string_view name) const;
  void ReportMissing(std::string_view name) const;

  std::map<std::string, AudioClip, std::less<>> clips_;
  mutable std::set<std::string, std::less<>> reported_missing_;
};

}  // namespace engine
