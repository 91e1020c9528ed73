/*
 * Turns the hooks a component receives into strings such as "a.Start" that a test can compare, and
 * advances a World by a fixed number of frames. Recorder keeps only a reference to the journal, so
 * the journal has to outlive it.
 */
#pragma once
// A component that writes every hook it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "support/frame_time.hpp"

namespace engine::fixtures {

using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }
  Journal& journal_;
  std::string label_;
};


inline void RunFrames(World& world, int frames, float dt = kFrame) {
  for (int i = 0; i < frames; ++i) world.Tick(dt);
}

}  // namespace engine::fixtures
