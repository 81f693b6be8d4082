// Plays a score's sound into samples of even loudness.
#pragma once

#include <vector>

#include "sounds/Score.h"

namespace lumora::assets {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

/// One channel, or two of equal length.
using Channels = std::vector<Samples>;

/// Loops are stereo, and what rings past their end is folded onto their start. Other sounds are mono.
Channels synthesise(const Sound& sound, const Score& score);

/// The level of the loudest tenth of a second, in decibels of full scale.
double loudness(const Channels& channels);

double peak(const Channels& channels);

}  // namespace lumora::assets
