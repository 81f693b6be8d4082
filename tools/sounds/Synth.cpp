/*
 * Renders a sound by adding up its notes, each built from sine partials and filtered noise under
 * one envelope. synthesise() runs mixing, reverb, loop folding, normalising and trimming in that
 * order, because later steps rely on the length or level that earlier ones leave. play() stores
 * one frequency per kBlock samples, and the partials and the noise look it up by the same step.
 * The noise seed comes from the note's start, so rendering a score again repeats the same noise.
 */
#include "sounds/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace lumora::assets {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kCommonLoudness = -16;  // dB
constexpr double kPeakLimit = 0.84;      // leaves room for the encoder's overshoot
// In hertz, and below half the sample rate, above which a partial would fold back as a false lower
// tone.
constexpr double kHighestPartial = 15000;
constexpr double kReverbTail = 2;   // seconds
constexpr float kSilence = 0.002F;  // where a tail is cut
constexpr double kFadeOut = 0.02;   // seconds
constexpr double kLeadIn = 0.012;   // seconds
constexpr size_t kBlock = 32;       // samples between two updates of the pitch

size_t samplesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

double smoothStep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

double frequencyAt(const Note& note, const Instrument& instrument, double time) {
  constexpr double kVibratoOnset = 0.25;
  const size_t last = note.pitches.size() - 1;
  // With pitches 60, 64 and 67, a quarter of the note gives place 0.5 and pitch 62. Past the
  // note's length place stays at `last`, so the release holds the final pitch.
  const double place = std::min(time / note.length, 1.0) * static_cast<double>(last);
  const auto index = static_cast<size_t>(place);
  double pitch = std::lerp(note.pitches[index], note.pitches[std::min(index + 1, last)], place - std::floor(place));
  pitch += instrument.vibratoDepth * smoothStep(time / std::min(kVibratoOnset, note.length / 2)) *
           std::sin(kTau * instrument.vibratoRate * time);
  return 440 * std::exp2((pitch - 69) / 12);
}

void addPartial(Samples& out, const std::vector<double>& frequencies, const Instrument& instrument, size_t index) {
  const double ratio = index < instrument.ratios.size() ? instrument.ratios[index] : static_cast<double>(index + 1);
  const double fade = std::exp(-instrument.damping * static_cast<double>(index) / kSampleRate);
  // A point turning on a shrinking circle: far cheaper than a sine for each sample.
  double x = instrument.partials[index];
  // The output is y, which starts at 0 to avoid a click. Both coordinates carry over between
  // blocks, so a glide bends without jumps.
  double y = 0;
  for (size_t start = 0; start < out.size(); start += kBlock) {
    const double frequency = frequencies[start / kBlock] * ratio;
    if (frequency > kHighestPartial) continue;
    const double cosine = fade * std::cos(kTau * frequency / kSampleRate);
    const double sine = fade * std::sin(kTau * frequency / kSampleRate);
    for (size_t i = start; i < std::min(start + kBlock, out.size()); ++i) {
      out[i] += static_cast<float>(y);
      const double turned = x * cosine - y * sine;
      y = x * sine + y * cosine;
      x = turned;
    }
  }
}

/// White noise through a state-variable band-pass filter.
void addNoise(Samples& out, const std::vector<double>& frequencies, const Instrument& instrument, size_t seed) {
  std::minstd_rand random(seed + 1);
  double band = 0;
  double low = 0;
  for (size_t start = 0; start < out.size(); start += kBlock) {
    const double g = std::tan(std::numbers::pi * std::min(frequencies[start / kBlock], kHighestPartial) / kSampleRate);
    // The filter passes power roughly in proportion to g / noiseWidth; this factor cancels that,
    // so low and high or narrow and wide bands come out about equally strong.
    const double evenPower = instrument.noise * std::sqrt(instrument.noiseWidth / g);
    for (size_t i = start; i < std::min(start + kBlock, out.size()); ++i) {
      const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
      const double passed = (band + g * (white - low)) / (1 + g * (g + instrument.noiseWidth));
      band = 2 * passed - band;
      low += 2 * g * passed;
      out[i] += static_cast<float>(passed * evenPower);
    }
  }
}

double envelopeAt(const Note& note, const Instrument& instrument, double time) {
  const double tremolo = 1 - instrument.tremoloDepth * (1 - std::cos(kTau * instrument.tremoloRate * time)) / 2;
  // Exceeds 1 before the note's length, hence the min. Halfway through the release it is 0.5,
  // which the squaring below turns into 0.25.
  const double released = std::min(1.0, 1 - (time - note.length) / instrument.release);
  return smoothStep(time / instrument.attack) * released * released * std::exp(-instrument.decay * time) * tremolo;
}

Samples play(const Note& note, const Instrument& instrument) {
  Samples out(samplesIn(note.length + instrument.release));
  std::vector<double> frequencies;
  for (size_t start = 0; start < out.size(); start += kBlock) {
    frequencies.push_back(frequencyAt(note, instrument, static_cast<double>(start) / kSampleRate));
  }
  for (size_t index = 0; index < instrument.partials.size(); ++index) addPartial(out, frequencies, instrument, index);
  if (instrument.noise > 0) addNoise(out, frequencies, instrument, samplesIn(note.start));
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] *= static_cast<float>(note.gain * envelopeAt(note, instrument, static_cast<double>(i) / kSampleRate));
  }
  return out;
}

/// A Schroeder room: damped combs side by side, then all-pass filters. `spread` sets the two ears apart.
void addReverb(Samples& samples, double share, size_t spread) {
  constexpr std::array<size_t, 6> kCombs = {1301, 1433, 1559, 1697, 1823, 1949};
  constexpr std::array<size_t, 3> kDiffusers = {563, 347, 223};
  constexpr float kFeedback = 0.78F;
  constexpr float kBrightness = 0.6F;
  Samples wet(samples.size());
  for (const size_t length : kCombs) {
    // A ring buffer: a cell holds what was written line.size() samples ago, so it must be read
    // before it is overwritten.
    Samples line(length + spread);
    float muffled = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      float& cell = line[i % line.size()];
      wet[i] += cell / kCombs.size();
      // A low-pass inside the feedback path, so treble dies away sooner than bass. Feedback below
      // 1 makes the echoes fade.
      muffled += (cell - muffled) * kBrightness;
      cell = samples[i] + muffled * kFeedback;
    }
  }
  for (const size_t length : kDiffusers) {
    Samples line(length + spread);
    for (size_t i = 0; i < wet.size(); ++i) {
      float& cell = line[i % line.size()];
      // An all-pass step: it smears the echoes in time without favouring a frequency.
      const float fed = wet[i] + cell / 2;
      wet[i] = cell - fed / 2;
      cell = fed;
    }
  }
  for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * static_cast<float>(share);
}

void foldLoop(Samples& samples, size_t length) {
  // With length 100, sample 250 lands on 50, so a tail longer than the loop wraps several times.
  // The resize pads a shorter sound with silence.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

/// Cuts the silent tail, and leads in with enough silence to take the encoder's pre-echo of a sharp attack.
void trimEnds(Samples& samples) {
  const size_t fade = samplesIn(kFadeOut);
  const auto last = std::find_if(samples.rbegin(), samples.rend(), [](float x) { return std::abs(x) > kSilence; });
  // Keeps 882 samples past the last one above kSilence, padded with zeros if needed; the fade
  // covers just these and leaves the audible part alone.
  samples.resize(static_cast<size_t>(samples.rend() - last) + fade);
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  samples.insert(samples.begin(), samplesIn(kLeadIn), 0);
}

void normalise(Channels& channels, double level) {
  // A loudness of -22 with level 0 asks for 6 dB, a gain of about 2; with a peak of 0.5, the limit
  // 0.84 / 0.5 = 1.68 wins. One gain for both channels keeps their balance.
  const double wanted = std::pow(10, (kCommonLoudness + level - loudness(channels)) / 20);
  const auto gain = static_cast<float>(std::min(wanted, kPeakLimit / peak(channels)));
  for (Samples& samples : channels) {
    for (float& sample : samples) sample *= gain;
  }
}

Channels mix(const Sound& sound, const Score& score, size_t channelCount) {
  Channels channels(channelCount);
  for (const Note& note : sound.notes) {
    const Samples played = play(note, score.instruments.at(note.instrument));
    const size_t start = samplesIn(note.start);
    for (size_t side = 0; side < channelCount; ++side) {
      Samples& out = channels[side];
      // The squares of the two gains add up to 2 for pans from -1 to 1, so a note keeps its power
      // as it moves; the centre gives 1 and 1.
      const auto gain = static_cast<float>(channelCount == 1 ? 1 : std::sqrt(1 + (side == 0 ? -note.pan : note.pan)));
      out.resize(std::max(out.size(), start + played.size()));
      for (size_t i = 0; i < played.size(); ++i) out[start + i] += played[i] * gain;
    }
  }
  return channels;
}

}  // namespace

Channels synthesise(const Sound& sound, const Score& score) {
  constexpr size_t kEarSpread = 37;
  const bool loops = sound.loopLength > 0;
  Channels channels = mix(sound, score, loops ? 2 : 1);
  for (size_t side = 0; side < channels.size(); ++side) {
    if (sound.reverb > 0) {
      // Makes room for echoes after the last note, which in a loop are then folded onto its start.
      channels[side].resize(channels[side].size() + samplesIn(kReverbTail));
      addReverb(channels[side], sound.reverb, side * kEarSpread);
    }
    if (loops) foldLoop(channels[side], samplesIn(sound.loopLength));
  }
  // After folding, which can raise the level, and before trimming, whose silence threshold applies
  // to the final level.
  normalise(channels, sound.level);
  // Loops keep their exact length, since added silence would be heard at the seam.
  if (!loops) trimEnds(channels.front());
  return channels;
}

double loudness(const Channels& channels) {
  const size_t window = samplesIn(0.1);
  double most = 0;
  for (const Samples& samples : channels) {
    double energy = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      energy += samples[i] * samples[i];
      // Drops the sample that leaves the window, which keeps `energy` a running sum over at most
      // 4410 samples.
      if (i >= window) energy -= samples[i - window] * samples[i - window];
      most = std::max(most, energy);
    }
  }
  // Divides by the full window even for shorter sounds, so a brief click measures quieter than a
  // held tone of the same height. Of two channels the louder counts.
  return 10 * std::log10(most / static_cast<double>(window));
}

double peak(const Channels& channels) {
  float most = 0;
  for (const Samples& samples : channels) {
    for (const float sample : samples) most = std::max(most, std::abs(sample));
  }
  return most;
}

}  // namespace lumora::assets
