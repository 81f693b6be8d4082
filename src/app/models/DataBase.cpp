/*
 * Turns the keys of a server table into one common spelling, so that create() can look a record's
 * fields up by setterName().
 */
#include "app/models/DataBase.h"

#include "app/utils/UserDefaultManager.h"
#include "base/Runtime.h"

namespace lumora::DataBase {
namespace {

std::string capitalised(const std::string& word) {
  // Only the first letter changes, so "userName" keeps its inner capital and meets "user_name" at
  // "setUserName".
  return word.empty() ? word : toUpper(word.substr(0, 1)) + word.substr(1);
}

}  // namespace

std::string lowerCamelCase(std::string_view key) {
  std::string name;
  for (const std::string& piece : split(key, "_")) name += name.empty() ? piece : capitalised(piece);
  return name;
}

std::string setterName(std::string_view key) { return "set" + capitalised(lowerCamelCase(key)); }

Json normalised(const Json& table) {
  Json properties;
  for (const auto& [key, value] : table.members()) properties.set(setterName(key), value);
  // Runs after the loop so that the uid replaces the nickname already copied; a numeric uid of 42
  // becomes the text "42".
  if (!runtime().kIsRelease && table.contains("nickname") && getValue(kTestShowUid)) {
    properties.set(setterName("nickname"), table["uid"].string().value_or(table["uid"].dump()));
  }
  return properties;
}

}  // namespace lumora::DataBase
