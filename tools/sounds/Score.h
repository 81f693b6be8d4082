// The text form of the game's music and effects, and its reader. docs/sound.md gives the syntax.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::assets {

/// A timbre: sine partials and a band of noise under one envelope.
struct Instrument {
  std::vector<double> partials;  ///< Strength of each partial.
  std::vector<double> ratios;    ///< Their frequencies over the note's; harmonics when left out.
  double attack = 0.003;         ///< Seconds.
  double release = 0.05;         ///< Seconds that a note rings on after its length.
  double decay = 0;              ///< Fading rate per second; 0 sustains.
  double damping = 0;            ///< Extra fading rate for each higher partial.
  double noise = 0;              ///< Strength of a noise band that follows the pitch.
  double noiseWidth = 1;         ///< That band's width over its centre frequency.
  double vibratoRate = 0;        ///< Hertz.
  double vibratoDepth = 0;       ///< Semitones.
  double tremoloRate = 0;        ///< Hertz.
  double tremoloDepth = 0;       ///< 0 to 1.
};

struct Note {
  std::string instrument;
  double start = 0;             ///< Seconds.
  double length = 0;            ///< Seconds.
  std::vector<double> pitches;  ///< MIDI numbers; with several the note glides through them.
  double gain = 1;
  double pan = 0;  ///< -1 (left) to 1 (right).
};

/// One file of the pack.
struct Sound {
  std::string name;       ///< Resource path without the extension.
  double loopLength = 0;  ///< Seconds; 0 for a sound that plays once.
  double reverb = 0;      ///< Share of the room's echo.
  double level = 0;       ///< Decibels above the common loudness.
  std::vector<Note> notes;
};

struct Score {
  std::map<std::string, Instrument> instruments;
  std::vector<Sound> sounds;
};

/// Adds the instruments and sounds of `text` to `score`. Throws std::runtime_error naming the faulty line.
void readScore(std::string_view text, Score& score);

}  // namespace lumora::assets
