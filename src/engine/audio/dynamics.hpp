#pragma once
// Level measurement and control: keeps synthesised sounds loud enough and never hard-clipped.
#include "engine/audio/signal.hpp"

namespace engine {

float Peak(const Signal& signal);
float Rms(const Signal& signal);
// Scales so the loudest sample reaches `peak`; a silent signal is left alone.
void Normalize(Signal& signal, float peak = 0.9f);
// tanh-like saturation of a signal within [-1, 1], scaled so ±1 still maps to ±1: a larger
// `drive` means more grit.
void SoftClip(Signal& signal, float drive);
// Short linear ramps at both ends so a clip starts and stops without a click.
void FadeEdges(Signal& signal, float fade_in_seconds, float fade_out_seconds);

}  // namespace engine
