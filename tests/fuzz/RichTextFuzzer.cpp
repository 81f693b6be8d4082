// Parses the input as a styled text, and reads every attribute in every way; seals it as a notice to be joined.
#include "app/uikit/richlabel/LabelParser.h"
#include "app/utils/TextHelpers.h"
#include "base/Text.h"
#include "fuzz/Fuzzer.h"

namespace lumora {

void fuzz(std::string_view input) {
  for (const RichElement& element : parseRichText(input, RichLabelType::DEFAULT_TYPE_DIV)) {
    require(element.content.value_or("").size() <= input.size(), "an element holds more than the text");
    utf8Characters(element.content.value_or(""));
    for (const auto& [key, value] : element.attributes) {
      element.text(key);
      element.number(key);
      element.flag(key);
    }
  }
  const std::string sealed = sealedRichText(input);
  require(sealedRichText(sealed) == sealed, "a sealed text is sealed again differently");
}

}  // namespace lumora
