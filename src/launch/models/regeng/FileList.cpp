/*
 * Reads and writes the file lists of an update and decides which names and digests a record may
 * carry. The server's list is refused as a whole for one bad record, whereas the packaged and the
 * installed one are read leniently, record by record. The two writers produce the shapes that the
 * readers here take back.
 */
#include "launch/models/regeng/FileList.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <fmt/format.h>

#include "base/Crypto.h"
#include "base/Files.h"
#include "common/TableNotation.h"
#include "launch/utils/LaunchUtils.h"

namespace lumora::launch {
namespace {

/// Room for some 300,000 records.
constexpr size_t kLargestList = size_t{32} << 20;
constexpr size_t kMd5Length = 32;

Json parseFlist(std::string_view text) { return parseTableNotation(text).value_or(nullptr); }

// Data that does not inflate counts as empty text and ends as a list without files.
Json parseDeflated(std::string_view deflated) { return parseFlist(inflateBytes(deflated, kLargestList).value_or("")); }

Md5Map md5Map(const Json& records) {
  Md5Map map;
  for (const Json& record : records.elements()) {
    // A record that lacks either text is skipped. Of two records for one file the later wins, so a
    // file fetched anew can simply be appended to the finished list.
    if (record["file"].isString() && record["md5"].isString()) map[*record["file"].string()] = *record["md5"].string();
  }
  return map;
}

}  // namespace

bool isSafeRecord(const FileRecord& record) {
  // Only the first part of the path is compared, so "flist.txt/a", which would need a folder in
  // place of our list, is refused too. Without a slash the whole name is taken.
  const std::string_view top = std::string_view(record.file).substr(0, record.file.find('/'));
  const bool isOurs =
      top == kServerFlistName || top == kFlistName || top == kRegengVersionName || top == kFlistSourceName;
  // Our own lists could not hold a quote.
  return !isOurs && isSafeRelativePath(record.file) && record.file.find('"') == std::string::npos &&
         record.md5.size() == kMd5Length &&
         std::ranges::all_of(record.md5, [](unsigned char c) { return std::isxdigit(c); });
}

bool namesEachFileOnce(const FileList& files) {
  std::set<std::string_view, std::less<>> names;
  for (const FileRecord& record : files) {
    if (!names.insert(record.file).second) return false;
  }
  // A folder's files need not follow its name at once: "h8.txt" sorts between "h8" and "h8/t.txt".
  return std::ranges::none_of(names, [&names](std::string_view name) {
    // The set is sorted, so if any name begins with the folder's, the first one not below it does.
    const std::string folder = std::string(name) + "/";
    const auto below = names.lower_bound(folder);
    return below != names.end() && below->starts_with(folder);
  });
}

std::optional<FileList> readServerFlist(std::string_view deflated) {
  const Json list = parseDeflated(deflated);
  if (!list["files"].isArray()) return std::nullopt;
  FileList files;
  for (const Json& entry : list["files"].elements()) {
    // A missing name or digest becomes empty and is refused below, while a negative size is only
    // raised to 0.
    files.push_back({entry["file"].string().value_or(""), entry["md5"].string().value_or(""),
                     std::max(numberOrNumericText(entry["size"]), 0.0)});
    if (!isSafeRecord(files.back())) return std::nullopt;
  }
  if (!namesEachFileOnce(files)) return std::nullopt;
  return files;
}

Md5Map readPackagedFlist(std::string_view deflated) { return md5Map(parseDeflated(deflated)["files"]); }

Md5Map readInstalledFlist(std::string_view text) { return md5Map(parseFlist(text)["files"]); }

std::optional<Md5Map> readFinishedFlist(std::string_view text) {
  // The stored text is left open, so the closing brace is added here for the parser alone. A
  // missing file gives a text that starts with that brace, which is no list.
  const Json records = parseFlist(fmt::format("{}\n}}\nreturn flist", text));
  if (!records.isArray()) return std::nullopt;
  return md5Map(records);
}

std::string installedFlistText(const FileList& files) {
  std::string text = fmt::format("{}\nfiles = {{", kFlistOpening);
  for (const FileRecord& record : files) {
    text += fmt::format("\n{{\n\tfile = \"{}\",\n\tmd5 = \"{}\",\n}},", record.file, record.md5);
  }
  return text + "\n},\n}\nreturn flist";
}

// The line break stands in front, because neither the opening nor an earlier record ends with one.
std::string finishedFlistLine(const FileRecord& record) {
  return fmt::format("\n\t{{file=\"{}\", md5=\"{}\"}},", record.file, record.md5);
}

}  // namespace lumora::launch
