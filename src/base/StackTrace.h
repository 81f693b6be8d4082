// The calls that led to a point of the program, for the reports of failures that nobody expected.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// The functions on the stack, innermost first, this one left out. A function is named as the program's symbols
/// name it; one without a name is given by its file and offset. The frames of the functions named in `hidden`
/// (qualified, without parameters), and every frame inside them, are left out too, so that a reporter can leave out
/// its own: `stackTrace({{"lumora::ErrorLog::report"}})` begins with the caller of report().
std::vector<std::string> stackTrace(std::span<const std::string_view> hidden = {});

/// One frame a line.
std::string joinStackTrace(const std::vector<std::string>& frames);

}  // namespace lumora
