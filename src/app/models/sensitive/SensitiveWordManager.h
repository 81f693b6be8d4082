// Tells whether a nickname holds a banned word.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/ManagerBase.h"

namespace lumora {

class SensitiveWordManager : public ManagerBase {
 public:
  /// Words are matched byte for byte, anywhere in the text.
  bool checkWord(std::string_view text);

  /// Read from the tables on first need.
  const std::vector<std::string>& getWordList();
  void setWordList(std::vector<std::string> words) { wordList_ = std::move(words); }

 private:
  std::optional<std::vector<std::string>> wordList_;
};

}  // namespace lumora
