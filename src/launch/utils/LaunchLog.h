// The launcher's log, on the console and in "launch_<time>.txt". It is silent unless the setting kIsDebug is on.
#pragma once

#include <source_location>

#include <fmt/format.h>

#include "base/Json.h"
#include "launch/utils/LaunchUtils.h"

namespace lumora::launch {

/// Written as it stands.
void print_launch(std::string_view line);

template <class First, class... Rest>
void print_launch(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  if (kIsDebug()) print_launch(fmt::format(format, first, rest...));
}

/// The value as an indented tree.
void dump_launch(const Json& value, std::string_view description, int nesting = 3,
                 const std::source_location& caller = std::source_location::current());

}  // namespace lumora::launch
