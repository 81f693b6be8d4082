// The file lists of a hot update. They are written in the table notation, and read as data only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::launch {

/// The server's list and the packaged one: a bare zlib stream, despite the name.
inline constexpr const char* kServerFlistName = "flist.zip";
/// The installed list and the list of finished downloads.
inline constexpr const char* kFlistName = "flist.txt";
inline constexpr const char* kRegengVersionName = "RegengInfo.txt";
/// Beside a stored server list: the update that it was fetched for.
inline constexpr const char* kFlistSourceName = "flist.source";

/// All that the list of finished downloads holds at first. It is never closed, so that records can be appended.
inline constexpr std::string_view kFlistOpening = "local flist = {";

struct FileRecord {
  /// Relative to the hot-update folder.
  std::string file;
  std::string md5;
  /// Bytes.
  double size = 0;
};

using FileList = std::vector<FileRecord>;
/// Digests by file.
using Md5Map = std::map<std::string, std::string, std::less<>>;

/// Whether a record may be written below an update's folder: a plain relative name that is none of the updater's own
/// files, and a well-formed digest.
bool isSafeRecord(const FileRecord& record);
/// Whether no name stands twice, nor both as a file and as a folder of another: such a list could never be installed.
bool namesEachFileOnce(const FileList& files);

/// Nothing when the list is damaged, when any of its records could write where it must not, or when it does not name
/// each file once.
std::optional<FileList> readServerFlist(std::string_view deflated);

/// A list that cannot be read counts as empty.
Md5Map readPackagedFlist(std::string_view deflated);
Md5Map readInstalledFlist(std::string_view text);
/// Nothing when the text is damaged, and nothing may be appended to it.
std::optional<Md5Map> readFinishedFlist(std::string_view text);

std::string installedFlistText(const FileList& files);
std::string finishedFlistLine(const FileRecord& record);

}  // namespace lumora::launch
