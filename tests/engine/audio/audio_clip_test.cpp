// Clips: conversion to 16-bit PCM, stereo interleaving, and identity for device caches.
#include "engine/audio/audio_clip.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Both signs scale by 32767, so -1 gives -32767 and not -32768. Half scale is 16383.5 and rounds
// away from zero to 16384; input beyond full scale is clamped first.
TEST(AudioClipTest, MonoConvertsRoundsAndClamps) {
  const AudioClip clip = AudioClip::FromMono("c", {0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 3.0f, -7.0f});
  const std::vector<std::int16_t> expected = {0, 32767, -32767, 16384, -16384, 32767, -32767};
  EXPECT_EQ(clip.Samples(), expected);
  EXPECT_EQ(clip.Channels(), 1);
  EXPECT_EQ(clip.FrameCount(), 7);
}

// Left and right samples alternate, and the missing right samples become 0: three frames, six
// samples. 0.25 scales to 8191.75 and rounds to 8192.
TEST(AudioClipTest, StereoInterleavesAndPadsTheShorterSide) {
  const AudioClip clip = AudioClip::FromStereo("s", {1.0f, 0.5f, 0.25f}, {-1.0f});
  const std::vector<std::int16_t> expected = {32767, -32767, 16384, 0, 8192, 0};
  EXPECT_EQ(clip.Samples(), expected);
  EXPECT_EQ(clip.Channels(), 2);
  EXPECT_EQ(clip.FrameCount(), 3);
}

TEST(AudioClipTest, DurationCountsFramesNotSamples) {
  // 22050 frames at 44100 Hz last half a second; the stereo clip holds twice the samples but lasts
  // as long.
  EXPECT_FLOAT_EQ(AudioClip::FromMono("m", Signal(22050)).DurationSeconds(), 0.5f);
  EXPECT_FLOAT_EQ(AudioClip::FromStereo("s", Signal(22050), Signal(22050)).DurationSeconds(), 0.5f);
  EXPECT_TRUE(AudioClip().Empty());
  EXPECT_EQ(AudioClip().FrameCount(), 0);
}

TEST(AudioClipTest, CopiesAreNewClipsAndMovesKeepTheirIdentity) {
  AudioClip original = AudioClip::FromMono("x", {0.5f});
  const AudioClip other = AudioClip::FromMono("y", {0.5f});
  // Equal samples do not make equal ids: identity belongs to the clip object, not to its content.
  EXPECT_NE(original.Id(), other.Id());

  const AudioClip copy = original;
  EXPECT_NE(copy.Id(), original.Id());
  EXPECT_EQ(copy.Samples(), original.Samples());
  EXPECT_EQ(copy.Name(), "x");

  AudioClip assigned = other;
  assigned = original;
  EXPECT_NE(assigned.Id(), original.Id());
  EXPECT_EQ(assigned.Name(), "x");

  // Saved before the move, so that the moved-from clip need not be read.
  const std::uint64_t id = original.Id();
  const AudioClip moved = std::move(original);
  EXPECT_EQ(moved.Id(), id);
}

}  // namespace
}  // namespace engine
