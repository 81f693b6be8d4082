// Puts an input field in the place that a layout has marked for it.
#pragma once

#include <string>

#include "engine/widget/EditBox.h"

namespace lumora::EditBoxHelper {

/// The text gives the field its name, place, size and font size, and becomes its place holder. Null, and nothing
/// changes, when the node is not a text. A length of 0 is no limit.
EditBox* replaceTextField(Node* textField, size_t maxLength = 0, std::string background = "#public_input_bg_01.png");

/// Adds a field that covers `place`; the size in the options is not read.
EditBox* addField(Node& place, std::string name, EditBox::Options options);

}  // namespace lumora::EditBoxHelper
