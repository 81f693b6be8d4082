// Why progress did not reach the disk, in the player's words: the same cause in the box of failed saves and in the
// toast of an action that was refused because its record could not be saved first.
#pragma once

#include <string_view>
#include <system_error>

namespace lumora {

struct UnsavedText {
  /// "存储空间已满" and the like, for a sentence of the box.
  std::string_view cause;
  /// A whole toast.
  std::string_view toast;
  /// Only the error's number tells one such fault from another.
  bool isNumbered = false;
};

/// Never the text of a full disk for another cause: its advice would not help.
const UnsavedText& unsavedText(std::error_code error);

}  // namespace lumora
