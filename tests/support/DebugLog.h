// Reads back what a debug run has logged.
#pragma once

#include <filesystem>
#include <string>

#include "base/Files.h"
#include "base/Runtime.h"

namespace lumora {

inline std::string debugLog() {
  std::string text;
  for (const auto& file : std::filesystem::directory_iterator(runtime().writablePath)) {
    if (file.path().extension() == ".txt") text += readFile(file).value_or("");
  }
  return text;
}

}  // namespace lumora
