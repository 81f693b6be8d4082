/*
 * Chooses the advertised prizes by the player's cohort tag; with no tag, or one not listed, the
 * lower prize is shown.
 */
#include "app/views/alert/reddiamond/CohortPrizes.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"

namespace lumora {
namespace {

/// Each letter is a cohort's tag.
bool isCohortAmong(std::string_view letters) {
  // The length check matters because find matches substrings: "de" would otherwise count as a
  // listed tag, and so would an empty one.
  const auto& tag = gMgr->getPetManager().tables().getRdCfgTag();
  return tag && tag->size() == 1 && letters.find(*tag) != std::string_view::npos;
}

}  // namespace

std::string boxPrizeText() { return isCohortAmong("defghijk") ? "1.50元" : "0.20元"; }

std::string newcomerPrizeImage() {
  return isCohortAmong("qsdefghijk") ? "#hongzuan_word_twentyyuan.png" : "#hongzuan_word_tenyuan.png";
}

}  // namespace lumora
