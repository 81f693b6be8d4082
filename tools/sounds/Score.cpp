/*
 * Parses the score text line by line into instruments and timed notes. The first word of a line
 * picks a handler in Reader, which keeps the phrases, tempo, transposition and current sound for
 * the lines that follow, so definitions must come before their use. Tracks are converted from
 * beats to seconds and from note names to MIDI numbers as they are read. Sounds with "{pet}" in
 * their name are held back as templates, and a later "pet" line copies them into the score. Errors
 * are thrown without a position, and readScore() adds the line number.
 */
#include "sounds/Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace lumora::assets {
namespace {

using Words = std::vector<std::string>;

constexpr double kBeatsPerBar = 4;
constexpr double kSecondsPerMinute = 60;
constexpr std::string_view kPetMark = "{pet}";
constexpr std::string_view kPetVoice = "voice";

// Empty pieces are dropped, so runs of spaces count as one and callers may look at the first
// character of a word unchecked.
Words split(const std::string& text, char separator) {
  Words words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

double number(const std::string& word) {
  std::istringstream stream(word);
  double value = 0;
  // The eof test refuses trailing characters: "4x" would otherwise read as 4.
  if (!(stream >> value) || !stream.eof()) throw std::runtime_error("not a number: " + word);
  return value;
}

const std::string& wordAt(const Words& words, size_t index) {
  if (index >= words.size()) throw std::runtime_error("a value is missing");
  return words[index];
}

/// "C4" is 60 and "F#4" 66.
double pitchOf(const std::string& name) {
  // Each letter stands at its semitone above C, with spaces for the sharps: F is at 5, so "F#4"
  // gives 5 + 1 + 12 * (4 + 1) = 66.
  constexpr std::string_view kScale = "C D EF G A B";
  const size_t step = name.size() < 2 ? std::string_view::npos : kScale.find(name[0]);
  if (step == std::string_view::npos) throw std::runtime_error("not a note: " + name);
  const size_t sharp = name[1] == '#' ? 1 : 0;
  return static_cast<double>(step + sharp) + 12 * (number(name.substr(1 + sharp)) + 1);
}

void setProperty(Instrument& instrument, const Words& words) {
  // Values follow in the order of the fields: "decay 3 0.5" sets decay to 3 and damping to 0.5,
  // and leaving out the second throws.
  static const std::map<std::string, std::vector<double Instrument::*>> kFields = {
      {"attack", {&Instrument::attack}},
      {"release", {&Instrument::release}},
      {"decay", {&Instrument::decay, &Instrument::damping}},
      {"noise", {&Instrument::noise, &Instrument::noiseWidth}},
      {"vibrato", {&Instrument::vibratoRate, &Instrument::vibratoDepth}},
      {"tremolo", {&Instrument::tremoloRate, &Instrument::tremoloDepth}},
  };
  const std::string& key = wordAt(words, 0);
  if (key == "partials" || key == "ratios") {
    auto& list = key == "partials" ? instrument.partials : instrument.ratios;
    for (size_t i = 1; i < words.size(); ++i) list.push_back(number(words[i]));
    return;
  }
  const auto fields = kFields.find(key);
  if (fields == kFields.end()) throw std::runtime_error("unknown property: " + key);
  size_t index = 0;
  for (const auto field : fields->second) instrument.*field = number(wordAt(words, ++index));
}

class Reader {
 public:
  explicit Reader(Score& score) : score_(score) {}

  void readLine(const std::string& line) {
    const Words words = split(line, ' ');
    if (words.empty() || words[0][0] == '#') return;
    const std::string& key = words[0];
    if (key == "instrument") {
      readInstrument(wordAt(words, 1), line);
    } else if (key == "phrase") {
      const Words notes = expand(words, 2);
      // A second line with the same name extends the phrase. Nested phrases were expanded above,
      // so later additions do not reach phrases that already used it.
      Words& phrase = phrases_[wordAt(words, 1)];
      phrase.insert(phrase.end(), notes.begin(), notes.end());
    } else if (key == "sound") {
      beginSound(wordAt(words, 1));
    } else if (key == "pet") {
      addPet(wordAt(words, 1), wordAt(words, 2), number(wordAt(words, 3)));
    } else if (key == "play") {
      readTrack(words);
    } else {
      setOption(key, number(wordAt(words, 1)));
    }
  }

 private:
  Sound& sound() {
    if (!current_) throw std::runtime_error("no sound has begun");
    return *current_;
  }

  void readInstrument(const std::string& name, const std::string& line) {
    const Words clauses = split(line, ';');
    // An instrument that exists is changed in place: its lists grow, its single values are
    // replaced. Clause 0 holds the keyword and name, so properties start at 1.
    Instrument& instrument = score_.instruments[name];
    for (size_t i = 1; i < clauses.size(); ++i) setProperty(instrument, split(clauses[i], ' '));
  }

  void beginSound(const std::string& name) {
    auto& list = name.find(kPetMark) == std::string::npos ? score_.sounds : cries_;
    current_ = &list.emplace_back();
    current_->name = name;
    // Tempo and transposition do not carry over from the previous sound; without a tempo, a beat
    // lasts one second.
    beat_ = 1;
    transpose_ = 0;
  }

  void setOption(const std::string& key, double value) {
    if (key == "tempo") {
      // Tempo 120 gives 0.5 seconds a beat. Loops and tracks convert with the value of the moment,
      // so the tempo has to stand above them.
      beat_ = kSecondsPerMinute / value;
    } else if (key == "transpose") {
      transpose_ = value;
    } else if (key == "loop") {
      sound().loopLength = value * beat_;
    } else if (key == "reverb") {
      sound().reverb = value;
    } else if (key == "level") {
      sound().level = value;
    } else {
      throw std::runtime_error("unknown keyword: " + key);
    }
  }

  void requireInstrument(const std::string& name) const {
    if (!score_.instruments.contains(name)) throw std::runtime_error("unknown instrument: " + name);
  }

  /// Every cry once more, in this pet's voice and register.
  void addPet(const std::string& id, const std::string& voice, double transpose) {
    requireInstrument(voice);
    // The push_back below may move the sounds that current_ points into, so the pointer is
    // dropped; tracks with notes then throw until a new sound begins.
    current_ = nullptr;
    // Copied by value, since the templates serve the next pet too. Only cries read so far are
    // included.
    for (Sound cry : cries_) {
      cry.name.replace(cry.name.find(kPetMark), kPetMark.size(), id);
      for (Note& note : cry.notes) {
        if (note.instrument != kPetVoice) continue;
        note.instrument = voice;
        for (double& pitch : note.pitches) pitch += transpose;
      }
      score_.sounds.push_back(std::move(cry));
    }
  }

  /// The words from `first` on, with "$name" and "$name*3" replaced by the phrase.
  Words expand(const Words& words, size_t first) const {
    Words notes;
    for (size_t i = first; i < words.size(); ++i) {
      if (words[i][0] != '$') {
        notes.push_back(words[i]);
        continue;
      }
      const Words call = split(words[i].substr(1), '*');
      const auto phrase = phrases_.find(wordAt(call, 0));
      if (phrase == phrases_.end()) throw std::runtime_error("unknown phrase: " + words[i]);
      const double times = call.size() > 1 ? number(call[1]) : 1;
      for (int repeat = 0; repeat < times; ++repeat) {
        notes.insert(notes.end(), phrase->second.begin(), phrase->second.end());
      }
    }
    return notes;
  }

  void readTrack(const Words& words) {
    Note note;
    note.instrument = wordAt(words, 1);
    // The pet voice is a placeholder that addPet() replaces, so it needs no instrument of that
    // name.
    if (note.instrument != kPetVoice) requireInstrument(note.instrument);
    double position = 0;
    double beats = 1;
    double shift = transpose_;
    // Settings and the last length hold until changed or the line ends. A new "shift" replaces the
    // earlier one, with the transposition added again.
    const std::map<std::string, double*> settings = {
        {"gain", &note.gain}, {"pan", &note.pan}, {"at", &position}, {"shift", &shift}};
    for (const std::string& word : expand(words, 2)) {
      if (word == "|") {
        // Position 8 passes, while 7.5 is half a beat off and throws. The tolerance absorbs
        // rounding in summed fractions.
        if (std::abs(std::remainder(position, kBeatsPerBar)) > 1e-6) throw std::runtime_error("a bar is not full");
      } else if (const Words pair = split(word, '='); pair.size() == 2) {
        if (!settings.contains(pair[0])) throw std::runtime_error("unknown setting: " + word);
        *settings.at(pair[0]) = number(pair[1]) + (pair[0] == "shift" ? transpose_ : 0);
      } else {
        const Words chordAndLength = split(word, ':');
        if (chordAndLength.size() > 1) beats = number(chordAndLength[1]);
        note.start = position * beat_;
        note.length = beats * beat_;
        addChord(wordAt(chordAndLength, 0), note, shift);
        position += beats;
      }
    }
  }

  void addChord(const std::string& chord, Note note, double shift) {
    // A rest: readTrack() still advances the position by its length.
    if (chord == "-") return;
    // In "C4+E4>G4", C4 sounds alongside a glide from E4 to G4, as two notes with one start.
    for (const std::string& glide : split(chord, '+')) {
      note.pitches.clear();
      for (const std::string& name : split(glide, '>')) note.pitches.push_back(pitchOf(name) + shift);
      if (note.pitches.empty()) throw std::runtime_error("not a note: " + chord);
      sound().notes.push_back(note);
    }
  }

  Score& score_;
  std::map<std::string, Words> phrases_;
  std::vector<Sound> cries_;
  Sound* current_ = nullptr;
  double beat_ = 1;
  double transpose_ = 0;
};

}  // namespace

void readScore(std::string_view text, Score& score) {
  // One Reader for each text: phrases, cries and tempo end with it, while instruments stay in
  // `score` for later texts.
  Reader reader(score);
  std::istringstream stream{std::string(text)};
  int lineNumber = 0;
  for (std::string line; std::getline(stream, line);) {
    ++lineNumber;
    try {
      reader.readLine(line);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
    }
  }
}

}  // namespace lumora::assets
