// The entry point of a libFuzzer target. Include it in the one file of a program, and define fuzz() there.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "base/Json.h"

namespace lumora {

/// A crash, a sanitizer's report, a hang and an exception are findings.
void fuzz(std::string_view input);

inline void require(bool holds, const char* what) {
  if (!holds) throw std::logic_error(what);
}

/// Whatever was read may be saved or sent on.
inline void requireWritable(const Json& value) {
  require(Json::parse(value.dump()).has_value(), "what was read cannot be written and read again");
}

}  // namespace lumora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lumora::fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
