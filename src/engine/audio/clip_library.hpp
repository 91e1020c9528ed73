#pragma once
// The game's sounds by name. Lists of variants are registered as "name_0", "name_1", ... and
// read back together with FindGroup.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/background_task.hpp"

namespace engine {

class ClipLibrary {
 public:
  // Makes the clip of the name it is given.
  using Recipe = std::function<AudioClip(std::string name)>;

  // A second clip under a name already taken is refused with a warning: pointers handed out
  // for that name must keep meaning the same sound.
  bool Add(AudioClip clip);
  // A clip made on its first lookup, so a run pays only for the sounds it uses. Every clip is
  // added before the first lookup; making them is safe from several threads at once.
  bool Add(std::string name, Recipe recipe);
  // Null for an unknown name; each unknown name is logged once.
  const AudioClip* Find(std::string_view name) const;
  // "base_0", "base_1", ... up to the first gap; empty (logged once) when there is no "base_0".
  std::vector<const AudioClip*> FindGroup(std::string_view base) const;
  std::vector<std::string> Names() const;
  // Makes the clip of `name` (if there is one) ahead of its first lookup.
  void Make(std::string_view name) const { Lookup(name); }
  // Makes every clip not made yet, in the order they were added, until `stop` is requested.
  void MakeAll(const BackgroundTask::StopFlag* stop = nullptr) const;
  // The name of variant `index` of group `base`: "base_index".
  static std::string GroupMemberName(std::string_view base, size_t index);
  size_t Size() const { return clips_.size(); }

 private:
  struct Entry {
    Recipe recipe;
    std::once_flag made;
    AudioClip clip;
  };
  bool Register(const std::string& name, std::unique_ptr<Entry> entry);
  const AudioClip* Lookup(std::string_view name) const;
  static const AudioClip& Made(Entry& entry, const std::string& name);
  void ReportMissing(std::string_view name) const;

  std::map<std::string, std::unique_ptr<Entry>, std::less<>> clips_;
  std::vector<std::pair<const std::string*, Entry*>> order_;
  mutable std::set<std::string, std::less<>> reported_missing_;
};

}  // namespace engine
