// Hosts, keys, salts and app ids: config/settings.json, with single keys overridden from another file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace lumora {

class Settings {
 public:
  /// Throws a ResourceError when either file is missing or is not a JSON object, or when the overrides give a key
  /// that the shipped file does not have, or a value of another kind than it has there.
  static Settings load(const std::optional<std::filesystem::path>& overrides = std::nullopt);

  /// Null for a key that is not set.
  const Json& operator[](std::string_view key) const { return values_[key]; }
  std::string text(std::string_view key) const { return values_[key].string().value_or(""); }
  bool flag(std::string_view key) const { return values_[key].boolean().value_or(false); }
  bool has(std::string_view key) const { return values_.contains(key); }

  void set(std::string_view key, Json value) { values_.set(key, std::move(value)); }

 private:
  void merge(const std::filesystem::path& file);

  Json values_;
};

}  // namespace lumora
