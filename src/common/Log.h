// Log files, and the readable, secret-free text forms of values that go into them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "base/Json.h"

namespace lumora {

/// A line on the console, in every build, about something that went wrong and was dealt with.
void printError(std::string_view text);

inline constexpr std::string_view kMask = "***";

/// A copy in which the values of passwords, tickets, sessions, account uuids and ID-card data read kMask.
Json maskSecrets(const Json& value);

inline constexpr int kDefaultDumpDepth = 3;

/// The value as an indented tree, a line an entry, without its secrets.
std::vector<std::string> dumpLines(const Json& value, std::string_view title, int depth = kDefaultDumpDepth);
/// The value as one nested listing, without its secrets. What is not a table gives its plain text.
std::string tostring(const Json& value);

/// Appends lines to "<prefix><time stamp>.txt", each flushed at once. A line that cannot be written is lost.
class LogFile {
 public:
  struct Options {
    std::string prefix;
    /// Asked when a file is opened; ends with its separator.
    std::function<std::string()> directory;
    /// A new file is begun after so many lines; 0 for never.
    int64_t linesPerFile = 0;
  };

  explicit LogFile(Options options) : options_(std::move(options)) {}

  void writeLine(std::string_view text);
  /// Writes "[09:30:05 TAG] text" and gives that line.
  std::string writeTagged(std::string_view tag, std::string_view text);

 private:
  void open();

  Options options_;
  std::unique_ptr<AppendFile> file_;
  int64_t lineCount_ = 0;
  int64_t stampedSecond_ = -1;
  std::string stamp_;
};

/// The line that opens a dump: "dump from: File.cpp:12".
std::string dumpOrigin(const std::source_location& caller);

}  // namespace lumora
