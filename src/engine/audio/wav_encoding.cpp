/*
 * Serialises a clip as a 16-bit PCM WAV file in memory, a fixed header followed by the samples.
 * The helpers append numbers low byte first, so the result does not depend on the host's byte
 * order.
 */
#include "engine/audio/wav_encoding.hpp"

namespace engine {
namespace {

// 12 bytes of RIFF opening, 24 of format chunk and 8 of data chunk header.
constexpr std::uint32_t kHeaderBytes = 44;

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The array size of 5 admits four-character literals; their closing zero is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip) {
  const auto channels = static_cast<std::uint16_t>(clip.Channels());
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(clip.Samples().size() * 2);
  const std::uint32_t rate = static_cast<std::uint32_t>(clip.SampleRate());
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + data_bytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out the tag and this field, 8 bytes in all: 100 samples make 200 data
  // bytes and 236 here.
  Put32(out, kHeaderBytes - 8 + data_bytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);  // PCM format chunk size
  Put16(out, 1);   // PCM
  Put16(out, channels);
  Put32(out, rate);
  Put32(out, rate * channels * 2);                       // bytes per second
  Put16(out, static_cast<std::uint16_t>(channels * 2));  // bytes per frame
  Put16(out, 16);                                        // bits per sample
  PutTag(out, "data");
  Put32(out, data_bytes);
  // The cast keeps the bit pattern, so -2 becomes 0xFFFE and is stored as FE FF.
  for (std::int16_t s : clip.Samples()) Put16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace engine
