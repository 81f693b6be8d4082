#include "base/Settings.h"

#include "base/Errors.h"
#include "base/Install.h"
#include "base/SearchPaths.h"

namespace lumora {

Settings Settings::load(const std::optional<std::filesystem::path>& overrides) {
  Settings settings;
  settings.merge(sourceDirectory() / "config/settings.json");
  if (overrides) settings.merge(std::filesystem::absolute(*overrides));
  return settings;
}

void Settings::merge(const std::filesystem::path& file) {
  const Json values = SearchPaths().readJson(file.string());
  if (!values.isObject()) throw ResourceError(file.string(), "not a JSON object");
  for (const auto& [key, value] : values.members()) set(key, value);
}

}  // namespace lumora
