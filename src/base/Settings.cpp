#include "base/Settings.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Install.h"
#include "base/SearchPaths.h"

namespace lumora {
namespace {

/// Enough of a wrong value to recognise it on one line.
constexpr size_t kShownValue = 40;

std::string_view kindOf(const Json& value) {
  if (value.isString()) return "a text";
  if (value.isNumber()) return "a number";
  if (value.isBool()) return "true or false";
  if (value.isArray()) return "a list";
  if (value.isObject()) return "an object";
  return "nothing";
}

/// An override of another kind than the shipped value would only be misread where the key is used.
void checkKinds(const Settings& shipped, const Json& overrides, const std::string& file) {
  for (const auto& [key, value] : overrides.members()) {
    const Json& wanted = shipped[key];
    if (wanted.isNull() || kindOf(value) == kindOf(wanted)) continue;
    throw ResourceError(file, fmt::format("\"{}\" is {}, but takes {}, as in config/settings.json", key,
                                          value.dump().substr(0, kShownValue), kindOf(wanted)));
  }
}

}  // namespace

Settings Settings::load(const std::optional<std::filesystem::path>& overrides) {
  Settings settings;
  settings.merge(sourceDirectory() / "config/settings.json");
  if (!overrides) return settings;
  const std::string file = std::filesystem::absolute(*overrides).string();
  const Json values = SearchPaths().readJson(file);
  if (!values.isObject()) throw ResourceError(file, "not a JSON object");
  checkKinds(settings, values, file);
  for (const auto& [key, value] : values.members()) settings.set(key, value);
  return settings;
}

void Settings::merge(const std::filesystem::path& file) {
  const Json values = SearchPaths().readJson(file.string());
  if (!values.isObject()) throw ResourceError(file.string(), "not a JSON object");
  for (const auto& [key, value] : values.members()) set(key, value);
}

}  // namespace lumora
