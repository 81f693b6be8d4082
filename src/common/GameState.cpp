#include "common/GameState.h"

#include <vector>

#include <fmt/format.h>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Runtime.h"
#include "base/Startup.h"
#include "common/Log.h"
#include "common/NativeSide.h"

namespace lumora {
namespace {

using enum GameState::Error;

std::vector<GameState*>& openFiles() {
  static std::vector<GameState*> files;
  return files;
}

bool usesCipher() { return currentPlatform() != Platform::kWindows; }

std::optional<Json> parseTable(std::string_view text) {
  auto table = Json::parse(text);
  return table && (table->isObject() || table->isArray()) ? table : std::nullopt;
}

std::nullopt_t fail(GameState::Error error, std::string_view reason = {}) {
  if (!reason.empty()) printError(reason);
  printError(fmt::format("errorCode{}", static_cast<int>(error)));
  return std::nullopt;
}

}  // namespace

GameState::Options GameState::Options::standard(std::string path, std::function<void(std::string_view)> log) {
  const Settings& settings = runtime().settings;
  return {.path = std::move(path),
          .cipherKey = settings.text("kDataXXTEAKey"),
          .secretKey = settings.text("kDataSecretKey"),
          .log = std::move(log)};
}

GameState::GameState(Options options) : options_(std::move(options)) { openFiles().push_back(this); }

GameState::~GameState() { std::erase(openFiles(), this); }

bool GameState::exists() const { return isFile(options_.path); }

std::optional<Json> GameState::load() const {
  unreadable_ = false;
  if (!exists()) return fail(ERROR_STATE_FILE_NOT_FOUND);
  std::error_code error;
  auto text = readFile(options_.path, error);
  const std::optional<std::string> bytes = text;
  if (!text && error != std::errc::no_such_file_or_directory) {
    // Not damaged, as far as anyone knows: whatever it holds is kept for when it can be read again.
    unreadable_ = true;
    return fail(ERROR_INVALID_FILE_CONTENTS,
                fmt::format("GameState.load() - cannot read \"{}\": {}; it is not written over", options_.path,
                            error.message()));
  }
  if (text && usesCipher()) text = xxteaDecrypt(*text, options_.cipherKey);
  if (!text || text->empty()) return fail(ERROR_INVALID_FILE_CONTENTS);

  auto values = options_.secretKey ? verify(*text) : parseTable(*text);
  if (!values) return options_.secretKey ? values : fail(ERROR_INVALID_FILE_CONTENTS);
  held_ = bytes;
  return values;
}

std::optional<Json> GameState::verify(std::string_view markedText) const {
  if (!markedText.starts_with(options_.prefix)) return fail(ERROR_HASH_MISS_MATCH);
  const Json record = Json::parse(markedText.substr(options_.prefix.size())).value_or(nullptr);
  const auto valuesText = record["s"].string();
  if (!valuesText) return fail(ERROR_INVALID_FILE_CONTENTS, "GameState.decode__() - invalid contents");
  if (record["h"].string() != md5Hex(*valuesText + *options_.secretKey)) {
    return fail(ERROR_HASH_MISS_MATCH, "GameState.decode__() - invalid hash miss match");
  }
  auto values = parseTable(*valuesText);
  if (!values) printError("GameState.decode__() - invalid data");
  return values;
}

bool GameState::save(const Json& values) const {
  if (abandoned_) return false;
  if (unreadable_) {
    // Told as a failed write is: the progress made since is not reaching the disk.
    writeError_ = FileRefusal::kUnreadable;
    if (options_.written) options_.written(options_.path, writeError_);
    return false;
  }
  auto text = values.isObject() || values.isArray() ? values.dumpExact() : std::nullopt;
  if (!text) {
    for (const std::string& line : dumpLines(values, "desciption, nesting")) log(line);
    printError("GameState.save() - listener return invalid data");
    return false;
  }
  if (options_.secretKey) {
    text = options_.prefix + Json(Json::Object{{"h", md5Hex(*text + *options_.secretKey)}, {"s", *text}}).dump();
  }
  std::error_code error;
  std::string bytes = usesCipher() ? xxteaEncrypt(*text, options_.cipherKey) : *text;
  const bool written = writeFileAtomic(options_.path, bytes, error);
  if (written) {
    held_ = std::move(bytes);
    writeWholeFarm();
  }
  log(fmt::format("GameState.save() - update file \"{}\"", options_.path));
  // The folder's lock has said once that another copy of the game took it; every later save would say it again.
  if (!written && error != FileRefusal::kTaken)
    printError(fmt::format("GameState.save() - cannot write \"{}\": {}", options_.path, error.message()));
  writeError_ = error;
  if (options_.written) options_.written(options_.path, error);
  return written;
}

void GameState::delaySave(Snapshot snapshot, double delay) {
  if (abandoned_) return;
  log("GameState.delaySave");
  pending_ = std::move(snapshot);
  if (!timer_.pending()) timer_ = runtime().scheduler.after(owner_, delay, [this] { flush(); });
}

bool GameState::flush() {
  timer_.cancel();
  const Snapshot snapshot = std::exchange(pending_, nullptr);
  if (!snapshot || save(snapshot())) return true;
  // Kept for the next try, unless the file was given up meanwhile.
  if (!abandoned_ && !pending_) pending_ = snapshot;
  return false;
}

void GameState::flushAll() {
  // By index, since taking a snapshot may open another file. One owner's failure must not cost the others their data.
  for (size_t index = 0; index < openFiles().size(); ++index) {
    runtime().errors.guard([&] { openFiles()[index]->flush(); });
  }
}

void GameState::abandonAll() {
  for (GameState* file : openFiles()) {
    file->timer_.cancel();
    file->pending_ = nullptr;
    file->abandoned_ = true;
  }
}

void GameState::writeWholeFarm() {
  static uint64_t retakes = 0;
  const uint64_t now = FolderLock::retakes();
  if (now == retakes) return;
  bool whole = true;
  for (const GameState* file : openFiles()) {
    if (file->held_ && !file->abandoned_ && !file->exists()) {
      whole = writeFileAtomic(file->options_.path, *file->held_) && whole;
    }
  }
  // A store that could not be written, as on a disk that has filled meanwhile, is tried again at the next save.
  if (whole) retakes = now;
}

void GameState::log(std::string_view line) const {
  if (options_.log) options_.log(line);
}

}  // namespace lumora
