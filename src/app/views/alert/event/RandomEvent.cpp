/*
 * Chooses between the story and the quiz, and holds the cool-down and the reward base that both
 * dialogs draw on. showLiaoshiAlert() settles the kind first, because the report of the offer
 * carries its number.
 */
#include "app/views/alert/event/RandomEvent.h"

#include "app/configs/rows/GoldRows.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/WeightedChoice.h"
#include "app/views/alert/event/QAndAAlertLayer.h"
#include "app/views/alert/event/TufaShijianAlertLayer.h"
#include "app/views/public/Offers.h"

namespace lumora {
namespace {

constexpr double kStoryPercent = 80;

}  // namespace

void LiaoshiAlertBase::close() {
  startCoolDown();
  askTargetToClose();
}

void LiaoshiAlertBase::startCoolDown() { adPositions().setAdTaskComplete(kAdPosLiaoshi); }

QuizRewardRow LiaoshiAlertBase::rewardBase() {
  // Looked up by the level of the player's top pet. If no row fits, a default QuizRewardRow is
  // returned, so callers have no null to check.
  const QuizRewardRow* row = gMgr->getAdManager().getQARwConfig(gMgr->getPetManager().roster().getTopPetLevel());
  return row ? *row : QuizRewardRow{};
}

Weak<AlertLayerBase> showLiaoshiAlert(std::optional<LiaoshiKind> kind) {
  // A kind named by the caller skips the draw.
  if (!kind) kind = RandomWithPro(kStoryPercent) ? LiaoshiKind::kStory : LiaoshiKind::kQuiz;
  reportOffer(kAdPosLiaoshi, static_cast<int>(*kind));
  if (kind == LiaoshiKind::kStory) return showAlert<TufaShijianAlertLayer>(/*showAd=*/true);
  return showAlert<QAndAAlertLayer>(/*showAd=*/true);
}

}  // namespace lumora
