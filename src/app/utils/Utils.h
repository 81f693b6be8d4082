// Small services that many parts of the game share and that belong to none.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace lumora {
namespace utils {

/// Writes every pending save, then ends the main loop.
void exit();

/// Along the search paths.
bool isFileExists(std::string_view path);

/// Opens an http or https address in the system browser; anything else is refused.
bool openAddress(const std::string& url);

/// Form 1 is "2020-01-01 08:00:00"; 2, 3 and 4 drop the seconds, the minutes and the hour. Any other counts as 2.
std::string timestampToDateString(int64_t time, int form = 2);

/// Lets no error out of `step`; its message goes to the handler.
void tryCatch(const std::function<void()>& step, const std::function<void(const std::string&)>& handler = {});

Json jsonDecode(std::string_view text, const Json& fallback = {});
std::string jsonEncode(const Json& value, const std::string& fallback = {});

/// Whether the text is a well-formed 18-character ID-card number of an area that IDCardConfig lists.
bool checkIDCard(std::string_view text);
bool checkYMD(int year, int month, int day);
/// Whether the text is not empty and all of its characters are multi-byte ones.
bool checkIsCCodeByStr(std::string_view text);

}  // namespace utils

/// The full path of a name in the writable directory.
std::string getFilePath(std::string_view name);
/// Writes a text as it is and a table as JSON. `path` is a name in the writable directory unless `inWritable` is off.
bool saveFile(const std::string& path, const Json& data, bool inWritable = true);

/// Whether both tables have as many entries, and each value of the second occurs in the first. Keys do not count.
bool haveEqualValues(const Json& first, const Json& second);

/// Which of the four directions, or of the two opposite ones 0 and 2, an index falls on; -1 for a negative index.
int indexToDirection(int index, int directions = 4);

struct GridShape {
  int rows = 0;
  int columns = 0;

  bool operator==(const GridShape&) const = default;
};

/// The evenest grid for `count` items with at most `most` in a row.
GridShape BestRowAndColumn(int most, int count);

}  // namespace lumora
