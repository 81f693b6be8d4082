// Finds resources in an ordered list of directories, so that a hot update can stand in front of the packaged files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace lumora {

/// Nothing is cached: a file that has just been downloaded is found at once.
class SearchPaths {
 public:
  SearchPaths() = default;
  explicit SearchPaths(std::vector<std::filesystem::path> directories) : directories_(std::move(directories)) {}

  const std::vector<std::filesystem::path>& directories() const { return directories_; }
  /// The same folders kept out, along other directories.
  SearchPaths withDirectories(std::vector<std::filesystem::path> directories) const;
  /// Puts a directory first, moving it there when it is listed already.
  void addFront(const std::filesystem::path& directory);
  void remove(const std::filesystem::path& directory);
  /// No name found along the directories resolves into this folder, though one of them holds it: it keeps files that
  /// came from outside, which only the code that fetched them reads, by their full paths.
  void keepOut(const std::filesystem::path& folder);

  /// The first file of that name. An absolute name stands for itself: check names from outside with
  /// isSafeRelativePath() first.
  std::optional<std::filesystem::path> find(std::string_view name) const;
  bool exists(std::string_view name) const { return find(name).has_value(); }
  std::optional<std::string> read(std::string_view name) const;
  /// Comments are allowed. Throws a ResourceError when the file is missing or malformed.
  Json readJson(std::string_view name) const;

 private:
  bool isKeptOut(const std::filesystem::path& path) const;

  std::vector<std::filesystem::path> directories_;
  std::vector<std::filesystem::path> keptOut_;
};

}  // namespace lumora
