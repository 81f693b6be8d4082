#include "base/SearchPaths.h"

#include "base/Errors.h"
#include "base/Files.h"

namespace lumora {

void SearchPaths::addFront(const std::filesystem::path& directory) {
  remove(directory);
  directories_.insert(directories_.begin(), directory);
}

void SearchPaths::remove(const std::filesystem::path& directory) { std::erase(directories_, directory); }

std::optional<std::filesystem::path> SearchPaths::find(std::string_view name) const {
  if (name.starts_with('/')) return isFile(name) ? std::optional<std::filesystem::path>(name) : std::nullopt;
  for (const auto& directory : directories_) {
    if (auto path = directory / name; isFile(path)) return path;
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
