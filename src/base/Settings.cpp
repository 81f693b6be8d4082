#include "base/Settings.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Install.h"
#include "base/SearchPaths.h"
#include "base/Text.h"

namespace lumora {
namespace {

/// Enough of a wrong value to recognise it on one line.
constexpr size_t kShownValue = 40;
constexpr std::string_view kWanted = "give a JSON object of keys of config/settings.json";

std::string_view kindOf(const Json& value) {
  if (value.isString()) return "a text";
  if (value.isNumber()) return "a number";
  if (value.isBool()) return "true or false";
  if (value.isArray()) return "a list";
  if (value.isObject()) return "an object";
  return "nothing";
}

/// What a member of a shipped list or object stands for: the shipped member of that name, else, as the host names
/// are, any member of one where all of them are of one kind. Null where nothing shipped says.
const Json* modelOf(const Json& shipped, const std::string* key) {
  if (key && shipped.contains(*key)) return &shipped[*key];
  const Json* first = nullptr;
  const auto sameKind = [&first](const Json& member) {
    if (!first) first = &member;
    return kindOf(member) == kindOf(*first);
  };
  const bool uniform = shipped.isArray()
                           ? std::ranges::all_of(shipped.elements(), sameKind)
                           : std::ranges::all_of(shipped.members(), [&](const auto& m) { return sameKind(m.second); });
  return uniform ? first : nullptr;
}

/// An override of another kind than the shipped value would only be misread where the key is used; one kind deep
/// inside a list or an object as well.
void checkKind(const Json& wanted, const Json& value, const std::string& name, const std::string& file) {
  if (wanted.isNull()) return;
  if (kindOf(value) != kindOf(wanted)) {
    throw ResourceError(file, fmt::format("{} is {}, but takes {}, as in config/settings.json", name,
                                          value.dump().substr(0, kShownValue), kindOf(wanted)));
  }
  size_t position = 0;
  for (const Json& element : value.elements()) {
    if (const Json* model = modelOf(wanted, nullptr))
      checkKind(*model, element, fmt::format("{}[{}]", name, position), file);
    ++position;
  }
  for (const auto& [key, member] : value.members()) {
    if (const Json* model = modelOf(wanted, &key)) checkKind(*model, member, fmt::format("{}.\"{}\"", name, key), file);
  }
}

void checkOverrides(const Settings& shipped, const Json& overrides, const std::string& file) {
  for (const auto& [key, value] : overrides.members()) {
    // A misspelt key would leave the setting that was meant as it is, without a word.
    if (!shipped.has(key)) {
      throw ResourceError(file, fmt::format("\"{}\" is no setting; give keys of config/settings.json", key));
    }
    checkKind(shipped[key], value, fmt::format("\"{}\"", key), file);
  }
}

/// Read as it stands, so that a pipe serves as well as a file; but no further than a settings file can reach, so that
/// a device such as /dev/zero is refused rather than read until memory runs out.
Json readOverrides(const std::string& file) {
  constexpr size_t kLargest = 1 << 20;
  std::error_code failure;
  const auto text = readUpTo(file, kLargest, failure);
  if (failure == FileRefusal::kTooLarge) {
    throw ResourceError(file, fmt::format("larger than 1 MB, which no settings file is; {}", kWanted));
  }
  if (!text) throw ResourceError(file, fmt::format("cannot be read ({}); {}", failure.message(), kWanted));
  if (trim(*text).empty()) throw ResourceError(file, fmt::format("the file is empty; {}", kWanted));
  std::string error;
  auto values = Json::parse(*text, &error, /*allowComments=*/true);
  if (!values) throw ResourceError(file, error);
  if (!values->isObject()) throw ResourceError(file, fmt::format("not a JSON object; {}", kWanted));
  return std::move(*values);
}

}  // namespace

Settings Settings::load(const std::optional<std::filesystem::path>& overrides) {
  Settings settings;
  settings.merge(sourceDirectory() / "config/settings.json");
  if (!overrides) return settings;
  const std::string file = std::filesystem::absolute(*overrides).string();
  const Json values = readOverrides(file);
  checkOverrides(settings, values, file);
  for (const auto& [key, value] : values.members()) settings.set(key, value);
  return settings;
}

void Settings::merge(const std::filesystem::path& file) {
  const Json values = SearchPaths().readJson(file.string());
  if (!values.isObject()) throw ResourceError(file.string(), "not a JSON object");
  for (const auto& [key, value] : values.members()) set(key, value);
}

}  // namespace lumora
