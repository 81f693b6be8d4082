/*
 * Turns Json values into log text and appends lines to log files. dumpLines() and tostring() pass
 * a table through maskSecrets() first and walk the masked copy, so the helpers below them see no
 * unmasked table. The tree form stops at a depth limit, while the listing form follows every
 * nested table. LogFile is separate from both: it opens its file when a line needs one and carries
 * the line count and the formatted time from call to call.
 */
#include "common/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

#include "base/Runtime.h"
#include "base/Text.h"
#include "common/WallClock.h"

namespace lumora {
namespace {

bool isSecret(std::string_view key) {
  // Matched anywhere in the key and in any case, so that "devUuid", "kSvrTicket" and "IDCard" need no entries.
  constexpr std::string_view kSecretWords[] = {"password", "token", "session", "ticket", "uuid", "idcard"};
  const std::string lower = toLower(key);
  // "tk" has to be the whole key, since as a part it would also match a key such as "hotkey".
  return lower == "tk" || std::ranges::any_of(kSecretWords, [&](auto word) { return lower.find(word) != lower.npos; });
}

// Borrows its value, so the table it was taken from must outlive the entry.
struct Entry {
  std::string key;
  const Json* value;
};

bool isTable(const Json& value) { return value.isArray() || value.isObject(); }

std::string plainText(const Json& value) { return value.isNull() ? "nil" : value.string().value_or(value.dump()); }

std::string quote(std::string_view text) { return fmt::format("\"{}\"", text); }

/// List items under their positions from 1, members under their quoted names.
std::vector<Entry> entriesOf(const Json& table, std::string (*quoteName)(std::string_view)) {
  std::vector<Entry> entries;
  // The size before the insertion gives the position, so the first element becomes "1". This holds
  // because the elements go in ahead of the members.
  for (const Json& element : table.elements()) entries.push_back({std::to_string(entries.size() + 1), &element});
  for (const auto& [name, member] : table.members()) entries.push_back({quoteName(name), &member});
  return entries;
}

// A table uses up one level. With a depth of 3 the titled table has 3 left, its child tables 2,
// theirs 1, and a table below those reads *MAX NESTING*.
void describe(const Entry& entry, const std::string& indent, size_t keyWidth, int levelsLeft,
              std::vector<std::string>& lines) {
  const Json& value = *entry.value;
  if (!isTable(value)) {
    std::string key = entry.key;
    // resize() would cut a key longer than the width, and the top entry comes with a width of 0.
    key.resize(std::max(keyWidth, key.size()), ' ');
    lines.push_back(
        fmt::format("{}{} = {}", indent, key, value.isString() ? quote(*value.string()) : plainText(value)));
  } else if (levelsLeft <= 0) {
    lines.push_back(fmt::format("{}{} = *MAX NESTING*", indent, entry.key));
  } else {
    const std::vector<Entry> members = entriesOf(value, quote);
    size_t width = 0;
    for (const Entry& member : members) width = std::max(width, member.key.size());
    lines.push_back(fmt::format("{}{} = {{", indent, entry.key));
    for (const Entry& member : members) describe(member, indent + "    ", width, levelsLeft - 1, lines);
    lines.push_back(indent + "}");
  }
}

std::string quoteEscaped(std::string_view text) { return quote(replaceAll(text, "\"", "\\\"")); }

std::string listing(const Json& table, const std::string& indent) {
  std::string text = "{\n";
  for (const auto& [key, value] : entriesOf(table, quoteEscaped)) {
    std::string shown = plainText(*value);
    if (isTable(*value)) shown = listing(*value, indent + '\t');
    if (value->isString()) shown = quoteEscaped(shown);
    // The keys from entriesOf() are already quoted, so the comparison needs the quoted name. A
    // status of 255 shows as 0xFF.
    if (key == quote("status") && value->integer()) shown = fmt::format("0x{:X}", *value->integer());
    text += fmt::format("{}\t[{}] = {},\n", indent, key, shown);
  }
  return text + indent + "}";
}

}  // namespace

// Never throws: it also tells of a full disk, on which standard error may lie.
void printError(std::string_view text) {
  // A string_view need not end in a zero byte, hence the explicit size.
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
}

// A secret key hides its whole value, even a table. Plain list items have no key and are copied as
// they are.
Json maskSecrets(const Json& value) {
  if (!isTable(value)) return value;
  Json masked = value.isArray() ? Json(Json::Array{}) : Json(Json::Object{});
  for (const Json& element : value.elements()) masked.push(maskSecrets(element));
  // A name is a nickname or an item's, except beside an ID-card number.
  const bool isIdentity = value.contains("IDCard");
  for (const auto& [key, member] : value.members()) {
    masked.set(key, isSecret(key) || (isIdentity && key == "name") ? Json(kMask) : maskSecrets(member));
  }
  return masked;
}

std::vector<std::string> dumpLines(const Json& value, std::string_view title, int depth) {
  // The entry passed to describe() points at this copy, which therefore has to be a local that
  // outlives the call.
  const Json masked = maskSecrets(value);
  std::vector<std::string> lines;
  describe({quote(title), &masked}, "- ", 0, depth, lines);
  return lines;
}

std::string tostring(const Json& value) { return isTable(value) ? listing(maskSecrets(value), "") : plainText(value); }

std::string dumpOrigin(const std::source_location& caller) {
  return fmt::format("dump from: {}:{}", std::filesystem::path(caller.file_name()).filename().string(), caller.line());
}

void LogFile::writeLine(std::string_view text) {
  // Checked before writing: with a limit of 2, the third line closes the first file and begins the
  // next.
  if (options_.linesPerFile > 0 && lineCount_ >= options_.linesPerFile) {
    lineCount_ = 0;
    file_.reset();
  }
  ++lineCount_;
  // While no file could be opened, each further line tries again.
  if (!file_) open();
  if (file_) file_->append(fmt::format("{}\n", text));
}

std::string LogFile::writeTagged(std::string_view tag, std::string_view text) {
  // The time is formatted once a second and reused for the other lines of that second.
  if (const int64_t now = runtime().clock.seconds(); now != stampedSecond_) {
    stampedSecond_ = now;
    stamp_ = wallClockText("%H:%M:%S", now);
  }
  std::string line = fmt::format("[{} {}] {}", stamp_, tag, text);
  writeLine(line);
  return line;
}

void LogFile::open() {
  const std::string directory = options_.directory();
  if (directory.empty()) return;
  const std::string stamp = wallClockText("%Y%m%d_%H%M_%S", runtime().clock.seconds());
  file_ = std::make_unique<AppendFile>(fmt::format("{}{}{}.txt", directory, options_.prefix, stamp));
}

}  // namespace lumora
