/*
 * Gathers stateless helpers for leaving the game, files, addresses, JSON, ID-card checks and small
 * layout sums. They hold nothing between calls and reach shared services through globals such as
 * runtime() and gTables. Bad input mostly comes back as false or a fallback value instead of an
 * exception.
 */
#include "app/utils/Utils.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "app/configs/TableReader.h"
#include "app/utils/Hooks.h"
#include "app/utils/Logging.h"
#include "app/utils/TextHelpers.h"
#include "base/Bounded.h"
#include "base/Files.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "common/GameState.h"
#include "common/NativeSide.h"
#include "common/WallClock.h"
#include "engine/Engine.h"

namespace lumora {
namespace {

// Only the code is read, since finding the row is all that the ID-card check needs.
struct IDCardRow {
  int code = 0;

  int key() const { return code; }
  static void fields(auto& self, auto&& field) { field("code", self.code); }
};

/// ISO 7064 MOD 11-2.
char checkCharacterOf(std::string_view digits) {
  // Takes digits only. The remainder stays within 0 to 10, the places of the table below: "11"
  // takes the sum from 0 to 2 to 6, which gives '6'.
  int sum = 0;
  for (const char digit : digits) sum = (sum + digit - '0') * 2 % 11;
  return "10X98765432"[sum];
}

// Elements and keyed members end up in one list, so an array can be compared with an object.
Json::Array valuesOf(const Json& table) {
  Json::Array values = table.elements();
  for (const auto& [key, value] : table.members()) values.push_back(value);
  return values;
}

}  // namespace

void utils::exit() {
  GameState::flushAll();
  gHooks->app->endMainLoop();
}

bool utils::isFileExists(std::string_view path) { return runtime().files.exists(path); }

std::string utils::timestampToDateString(int64_t time, int form) {
  constexpr std::array kFormats{"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y-%m-%d %H", "%Y-%m-%d"};
  return wallClockText(kFormats[form >= 1 && form <= std::ssize(kFormats) ? form - 1 : 1], time);
}

bool utils::openAddress(const std::string& url) {
  if (!isWebAddress(url)) return false;
  // The native side goes first, and its answer is true whatever became of the call; only the
  // engine reports a result.
  if (NativeSide* side = NativeSide::currentOrNull()) {
    side->openUrl(url);
    return true;
  }
  return gEngine && gEngine->openAddress(url);
}

void utils::tryCatch(const std::function<void()>& step, const std::function<void(const std::string&)>& handler) {
  try {
    step();
  } catch (const std::exception& error) {
    if (handler) handler(error.what());
  }
}

Json utils::jsonDecode(std::string_view text, const Json& fallback) { return Json::parse(text).value_or(fallback); }

std::string utils::jsonEncode(const Json& value, const std::string& fallback) {
  return value.dumpExact().value_or(fallback);
}

bool utils::checkIDCard(std::string_view text) {
  constexpr size_t kDigits = 17;
  constexpr int kFirstYear = 1900;
  const std::string_view digits = text.substr(0, kDigits);
  if (text.size() != kDigits + 1 || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;

  const auto field = [&](size_t start, size_t length) {
    // The test above left digits only, and no field is longer than six, so the parsed number is
    // there to dereference.
    return static_cast<int>(*parseInteger(text.substr(start, length)));
  };
  // Area, year, month and day start at 0, 6, 10 and 12. The last character is compared exactly, so
  // a small x fails.
  return gTables->table<IDCardRow>("IDCardConfig").find(field(0, 6)) && field(6, 4) >= kFirstYear &&
         checkYMD(field(6, 4), field(10, 2), field(12, 2)) && text.back() == checkCharacterOf(digits);
}

bool utils::checkYMD(int year, int month, int day) {
  // The calendar types keep only one byte of a month or a day.
  return month >= 1 && month <= 12 && day >= 1 && day <= 31 && (std::chrono::year(year) / month / day).ok();
}

bool utils::checkIsCCodeByStr(std::string_view text) { return !text.empty() && checkChinessWord(text); }

// Joining an empty name ends the folder with a separator. The name is then appended as text,
// because a path join would drop the folder for a name that starts with a slash.
std::string getFilePath(std::string_view name) { return (runtime().writablePath / "").string().append(name); }

bool saveFile(const std::string& path, const Json& data, bool inWritable) {
  const std::string fullPath = inWritable ? getFilePath(path) : path;
  printInfo("TestHandFrontLayer:save() -path \"{}\"", fullPath);
  return writeFileAtomic(fullPath, data.isString() ? *data.string() : data.dump());
}

bool haveEqualValues(const Json& first, const Json& second) {
  const Json::Array known = valuesOf(first);
  const Json::Array sought = valuesOf(second);
  // Repeats are not paired off: {1, 2} against {1, 1} is true, the other way round false.
  return known.size() == sought.size() &&
         std::ranges::all_of(sought, [&](const Json& value) { return std::ranges::count(known, value) > 0; });
}

int indexToDirection(int index, int directions) {
  if (index < 0) return -1;
  // With two directions, indexes 0, 1, 2, 3 give 0, 2, 0, 2.
  return directions == 2 ? index % 2 * 2 : index % 4;
}

GridShape BestRowAndColumn(int most, int count) {
  // Also keeps a zero `most` out of the division below.
  if (count <= most || most <= 0) return {1, count};
  // The tenth keeps an exact multiple from opening another row.
  const auto partsOf = [count](double size) { return wholeOf<int>(std::floor(count / size - 0.1)) + 1; };
  // For 12 items and at most 5 in a row: 12 / 5 gives 3 rows, then 12 / 3 gives 4 columns.
  const int rows = partsOf(most);
  return {rows, partsOf(rows)};
}

}  // namespace lumora
