/*
 * Resolves names against an ordered directory list, where the first match wins, and builds the
 * text and JSON readers on that one lookup. Kept-out folders are compared by path text, without
 * following links.
 */
#include "base/SearchPaths.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Files.h"

namespace lumora {

void SearchPaths::addFront(const std::filesystem::path& directory) {
  remove(directory);
  directories_.insert(directories_.begin(), directory);
}

void SearchPaths::remove(const std::filesystem::path& directory) { std::erase(directories_, directory); }

SearchPaths SearchPaths::withDirectories(std::vector<std::filesystem::path> directories) const {
  SearchPaths paths(std::move(directories));
  paths.keptOut_ = keptOut_;
  return paths;
}

void SearchPaths::keepOut(const std::filesystem::path& folder) {
  // Stored normalised, so that a/./b and a/b count as one folder and match the normalised paths in
  // isKeptOut().
  if (std::ranges::find(keptOut_, folder.lexically_normal()) == keptOut_.end())
    keptOut_.push_back(folder.lexically_normal());
}

bool SearchPaths::isKeptOut(const std::filesystem::path& path) const {
  return std::ranges::any_of(keptOut_, [&](const std::filesystem::path& folder) {
    // Seen from a/kept, a/kept/x is x but a/y is ../y, which lies outside. Empty means that no
    // relative path exists, as between an absolute and a relative one.
    const std::filesystem::path relative = path.lexically_normal().lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
  });
}

std::optional<std::filesystem::path> SearchPaths::find(std::string_view name) const {
  if (name.starts_with('/')) return isFile(name) ? std::optional<std::filesystem::path>(name) : std::nullopt;
  for (const auto& directory : directories_) {
    // A kept-out match does not end the search: a later directory may still supply the name.
    if (auto path = directory / name; isFile(path) && !isKeptOut(path)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> SearchPaths::read(std::string_view name) const {
  const auto path = find(name);
  return path ? readFile(*path) : std::nullopt;
}

Json SearchPaths::readJson(std::string_view name) const {
  const auto text = read(name);
  if (!text) throw ResourceError(name, "no such file");
  std::string error;
  auto json = Json::parse(*text, &error, /*allowComments=*/true);
  if (!json) throw ResourceError(name, error);
  return std::move(*json);
}

}  // namespace lumora
