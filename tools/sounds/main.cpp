// lumora-sounds SCORES OUT CACHE: turns every score of a folder into MP3 files under OUT.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <sstream>

#include <unistd.h>

#include "sounds/Mp3.h"
#include "sounds/Score.h"
#include "sounds/Synth.h"

namespace fs = std::filesystem;
using namespace lumora::assets;

namespace {

constexpr std::string_view kInstrumentsFile = "instruments.score";

std::string readFile(const fs::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushing before the test makes a write error that only shows when the buffer empties, such as
  // a full disk, throw here.
  if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

// Parses the file into the caller's score and returns its raw text, which buildScore needs for the
// cache key.
std::string addScore(const fs::path& path, Score& score) {
  std::string text = readFile(path);
  try {
    readScore(text, score);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(path.string() + ", " + error.what());
  }
  return text;
}

/// A cache entry is named after all that goes into it and appears in one rename, so builds can share the folder.
void buildScore(const fs::path& path, const fs::path& out, const fs::path& cache) {
  Score score;
  // Instruments and score share one Score, instruments first. Both texts and the digest enter the
  // key, so editing the instruments renames the entry of every score.
  std::string sources = LUMORA_SYNTH_DIGEST + addScore(path.parent_path() / kInstrumentsFile, score);
  sources += addScore(path, score);
  const fs::path entry = cache / (path.stem().string() + "-" + std::to_string(std::hash<std::string>{}(sources)));
  if (!fs::exists(entry)) {
    // The process id keeps builds running at once out of each other's drafts; within one run the
    // stems already differ.
    const fs::path draft = entry.string() + ".draft" + std::to_string(getpid());
    fs::create_directories(draft);
    for (const Sound& sound : score.sounds)
      writeFile(draft / (sound.name + ".mp3"), encodeMp3(synthesise(sound, score)));
    // Renaming onto a filled directory fails, so a late build drops its draft and uses the
    // existing entry. After any other failure the entry is absent and the copy below throws.
    std::error_code anotherBuildWasFirst;
    fs::rename(draft, entry, anotherBuildWasFirst);
    fs::remove_all(draft);
  }
  fs::copy(entry, out, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 4) throw std::runtime_error("usage: lumora-sounds SCORES OUT CACHE");
  const fs::path out = argv[2];
  const char* shared = std::getenv("LUMORA_ASSET_CACHE");
  // A variable that is set but empty counts as unset, so CACHE applies.
  const fs::path cache = shared && *shared ? fs::path(shared) / "sounds" : fs::path(argv[3]);
  fs::create_directories(out);
  std::vector<std::future<void>> jobs;
  for (const auto& file : fs::directory_iterator(argv[1])) {
    const fs::path& path = file.path();
    if (path.extension() != ".score" || path.filename() == kInstrumentsFile) continue;
    jobs.push_back(std::async(std::launch::async, buildScore, path, out, cache));
  }
  // get() rethrows a job's exception into the handler below; unwinding still waits for the
  // remaining jobs, because futures from std::async block on destruction.
  for (auto& job : jobs) job.get();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "lumora-sounds: " << error.what() << '\n';
  return EXIT_FAILURE;
}
