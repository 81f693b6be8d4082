/*
 * Turns build-time paths and environment variables into the folders for resources and saved data.
 */
#include "base/Install.h"

#include <cstdlib>

namespace lumora {

std::filesystem::path sourceDirectory() { return LUMORA_SOURCE_DIR; }

std::vector<std::filesystem::path> packagedResourceDirectories() {
  return {sourceDirectory() / "res", std::filesystem::path(LUMORA_BUILD_DIR) / "res"};
}

std::filesystem::path defaultDataDirectory() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative or empty value counts as unset and falls through to HOME.
  if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "lumora";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::filesystem::path(home) / ".local/share/lumora";
  return {};
}

}  // namespace lumora
