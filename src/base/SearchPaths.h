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
  /// Puts a directory first, moving it there when it is listed already.
  void addFront(const std::filesystem::path& directory);
  void remove(const std::filesystem::path& directory);

  /// The first file of that name. An absolute name stands for itself: check names from outside with
  /// isSafeRelativePath() first.
  std::optional<std::filesystem::path> find(std::string_view name) const;
  bool exists(std::string_view name) const { return find(name).has_value(); }
  std::optional<std::string> read(std::string_view name) const;
  /// Comments are allowed. Throws a ResourceError when the file is missing or malformed.
  Json readJson(std::string_view name) const;

 private:
  std::vector<std::filesystem::path> directories_;
};

}  // namespace lumora
