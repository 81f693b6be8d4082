/*
 * Splits the table's word text at commas on first need, keeps the list, and searches a text for
 * its words as plain substrings.
 */
#include "app/models/sensitive/SensitiveWordManager.h"

#include <algorithm>

#include "app/configs/Tables.h"
#include "app/models/Managers.h"
#include "base/Text.h"

namespace lumora {

SensitiveWordManager& Managers::getSensitiveWordManager() { return getManager<SensitiveWordManager>(); }

bool SensitiveWordManager::checkWord(std::string_view text) {
  // An empty word is skipped because find would report it in every text.
  return std::ranges::any_of(getWordList(),
                             [&](const std::string& word) { return !word.empty() && text.find(word) != text.npos; });
}

const std::vector<std::string>& SensitiveWordManager::getWordList() {
  if (!wordList_) wordList_ = split(gTables->sensitiveWords(), ",");
  return *wordList_;
}

}  // namespace lumora
