/*
 * Keeps touches and their sources in two lists where the same index means the same finger. During
 * a frame, Down, Move and End change the phases; BeginFrame then drops finished touches, applies
 * ends that were held back and resets movement for the rest. FindLive decides which touch a raw
 * event belongs to, and skips those that are over or about to be.
 */
#include "engine/input/touch_tracker.hpp"

#include "engine/core/log.hpp"

namespace engine {
namespace {

bool IsOver(TouchPhase phase) {
  return phase == TouchPhase::kEnded || phase == TouchPhase::kCanceled;
}

}  // namespace

void TouchTracker::BeginFrame() {
  size_t kept = 0;
  for (size_t i = 0; i < touches_.size(); ++i) {
    if (IsOver(touches_[i].phase)) continue;
    // Both lists are compacted in the same order, or a touch would be paired with another finger's
    // source.
    touches_[kept] = touches_[i];
    sources_[kept] = sources_[i];
    ++kept;
  }
  touches_.resize(kept);
  sources_.resize(kept);

  for (size_t i = 0; i < touches_.size(); ++i) {
    Touch& touch = touches_[i];
    Source& source = sources_[i];
    if (source.end_pending) {
      source.end_pending = false;
      // The held-back end shows for this frame; the next BeginFrame then finds the touch over and
      // removes it.
      touch.phase = source.pending_phase;
      touch.position = source.pending_position;
      touch.deltaPosition = touch.position - source.frame_start;
    } else {
      touch.phase = TouchPhase::kStationary;
      touch.deltaPosition = {};
    }
    // Movement is measured from here all frame: from x 100, moves to 104 and then 110 give deltas
    // of 4 and 10.
    source.frame_start = touch.position;
  }
}

void TouchTracker::Down(Pointer pointer, Vec2 position) {
  if (FindLive(pointer) >= 0) {
    Log::Warn("input: finger ", pointer.finger, " went down twice; taken as a move");
    Move(pointer, position);
    return;
  }
  touches_.push_back({LowestFreeFingerId(), position, {}, TouchPhase::kBegan});
  sources_.push_back({pointer, position});
}

void TouchTracker::Move(Pointer pointer, Vec2 position) {
  // Moves of unknown fingers are normal: a touch may have begun outside the window.
  const int i = FindLive(pointer);
  if (i < 0) return;
  Touch& touch = touches_[i];
  touch.position = position;
  if (touch.phase == TouchPhase::kBegan) {
    // A began touch reports where it is now, with no movement yet.
    sources_[i].frame_start = position;
  } else {
    touch.phase = TouchPhase::kMoved;
    touch.deltaPosition = position - sources_[i].frame_start;
  }
}

void TouchTracker::End(Pointer pointer, Vec2 position, TouchPhase phase) {
  const int i = FindLive(pointer);
  if (i < 0) {
    Log::Warn("input: finger ", pointer.finger, " lifted but never went down");
    return;
  }
  Touch& touch = touches_[i];
  Source& source = sources_[i];
  // Ending it now would overwrite the began phase before the game saw it, so the end waits for the
  // next BeginFrame.
  if (touch.phase == TouchPhase::kBegan) {
    source.end_pending = true;
    source.pending_phase = phase;
    source.pending_position = position;
    return;
  }
  touch.phase = phase;
  touch.position = position;
  touch.deltaPosition = position - source.frame_start;
}

void TouchTracker::CancelAll() {
  for (size_t i = 0; i < touches_.size(); ++i) {
    // A touch already ending keeps its own end phase and position.
    if (!IsOver(touches_[i].phase) && !sources_[i].end_pending) {
      End(sources_[i].pointer, touches_[i].position, TouchPhase::kCanceled);
    }
  }
}

bool TouchTracker::HasFinger(int finger_id) const {
  // Ended touches still in the list count too, so with 0 and 2 listed a new finger gets 1.
  for (const Touch& touch : touches_) {
    if (touch.fingerId == finger_id) return true;
  }
  return false;
}

int TouchTracker::FindLive(Pointer pointer) const {
  for (size_t i = 0; i < touches_.size(); ++i) {
    if (sources_[i].pointer == pointer && !IsOver(touches_[i].phase) && !sources_[i].end_pending) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int TouchTracker::LowestFreeFingerId() const {
  int id = 0;
  while (HasFinger(id)) ++id;
  return id;
}

}  // namespace engine
