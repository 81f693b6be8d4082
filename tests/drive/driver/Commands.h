// The script language: one command a line.
#pragma once

#include <string_view>

#include "base/Json.h"

namespace lumora::drive {

class Driver;

/// Gives the members that the command adds to its answer. Throws a DriveError.
Json runCommand(Driver& driver, std::string_view line);

}  // namespace lumora::drive
