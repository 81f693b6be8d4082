/*
 * Keeps small facts about the player and decides from them which dialogs and marks to show. load()
 * reads the save, the roster, the tower and the plunder part, so these must hold their loaded
 * values by then. An attestation goes out through the claims in doubt; its answer settles the
 * claim, updates the diamonds and the card, and is then sent on as an event. The card in turn
 * decides whether the play-time limit applies.
 */
#include "app/models/pet/PlayerFlags.h"

#include <ctime>

#include "app/configs/Tables.h"
#include "app/configs/rows/FarmRows.h"
#include "app/models/Managers.h"
#include "app/models/ModelUi.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/battle/Tower.h"
#include "app/models/pet/farm/Production.h"
#include "app/models/pet/farm/Roster.h"
#include "app/models/pet/reddiamond/Activities.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/ClaimDoubts.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/WeightedChoice.h"
#include "app/utils/ZyTime.h"
#include "base/JsonFields.h"

namespace lumora {
namespace {

// The last day that still counts: on register day 2 the flag is shown as set, on day 3 it reads 0.
constexpr int kLastNewcomerDay = 2;
constexpr double kAttestDiamonds = 100;
constexpr int kStrictAttestLevel = 2;

constexpr size_t kIdCardLength = 18;
// Offset 6 and length 4 pick characters 7 to 10, which hold the birth year in an 18-character card
// number.
constexpr size_t kBirthYearOffset = 6;
constexpr size_t kBirthYearLength = 4;
constexpr int kAdultAge = 18;

struct Attestation {
  std::optional<int64_t> diamond;

  static void fields(auto& self, auto&& field) { field("diamond", asCount(self.diamond)); }
};

/// As the device's calendar shows it.
int currentYear() {
  constexpr int kFirstYear = 1900;
  const std::time_t now = ZyTime::GetCurrentTime();
  std::tm date{};
  localtime_r(&now, &date);
  // tm_year counts from 1900, so 125 stands for 2025.
  return kFirstYear + date.tm_year;
}

}  // namespace

void PlayerFlags::load() {
  firstEnterHome_ = true;
  loginDay_ = 0;
  setPlayerIDCard(std::nullopt);
  reinstalled_ = pets_.save().getValueForKey(petkey::kIsOldPlayer) == 1;

  signLevel_ = pets_.save().getValueForKey(petkey::kFirstSignLevel);
  // A stored value below 1 is no level; the present top level takes its place and is saved at
  // once.
  if (signLevel_ < 1) resetSignLevel();

  // These two lines only raise the points. A plunder point left unset here can still be raised
  // later by offerPlunderRedPoint().
  if (!pets_.tower().isTowerPassed() || pets_.tower().canResetToday()) towerRedPoint_ = true;
  if (pets_.plunder().getPlunderCount() > 0) plunderRedPoint_ = true;
}

int PlayerFlags::getNewRecvRdFlag() const {
  return gMgr->getLoginManager().getRegisterDay() > kLastNewcomerDay ? 0 : newRecvRd_;
}

bool PlayerFlags::isNewcomerPacketToOffer() const {
  return gParamsManager->isRdOpen() && getNewRecvRdFlag() == 1 && !registerRwShown_;
}

void PlayerFlags::setPlayerIDCard(const std::optional<std::string>& card) {
  idCard_ = card && card->size() == kIdCardLength ? card : std::nullopt;
  const auto birthYear = idCard_ ? parseInteger(idCard_->substr(kBirthYearOffset, kBirthYearLength)) : std::nullopt;
  // Only the year counts: with a birth year of 2008 the player is grown up throughout 2026. No
  // card, or a year that cannot be parsed, also counts as grown up, so checkPlayTimeLimit() has to
  // ask about the card first.
  grownUp_ = !birthYear || currentYear() - *birthYear >= kAdultAge;
}

void PlayerFlags::takeRecordedIDCard(const std::optional<std::string>& card) {
  // Only an empty record can be passed over; one that has a card replaces the present card.
  if (!card && idCard_ && attested_.olderThanAnswer()) return;
  setPlayerIDCard(card);
}

Items PlayerFlags::getAttestReward() const { return {{ItemId::kDiamond, kAttestDiamonds}}; }

SendResult PlayerFlags::requestAttest(const std::string& name, const std::string& idCard) {
  const Json::Object params{{"name", name}, {"IDCard", idCard}};
  const ClaimKey claim{"realNameAuth"};
  return pets_.doubts().send(claim, [&] {
    return callServer<Attestation>(*this, claim.method, params, [this, claim, idCard](const auto& answer) {
      // An attestation that went for an earlier player was theirs: its card, its reward and its failure are not shown
      // to the player who has logged in since.
      if (answersAnEarlierPlayer()) return;
      const bool paidEarlier =
          pets_.doubts().settle(claim, answer.code, {kAlreadyAttested}) == ClaimDoubts::Outcome::kPaidEarlier;
      if (answer.ok()) pets_.wallet().setTotalDiamond(answer.data.diamond);
      // kAlreadyAttested brings no diamond total but does confirm the card, so the card is kept as
      // after a success. The mark set with it lets takeRecordedIDCard() tell records that were
      // asked for earlier.
      if (answer.ok() || answer.code == kAlreadyAttested) {
        attested_.answered();
        setPlayerIDCard(idCard);
      }
      ClaimDoubts::tellServerFault(answer.code);
      // When kAlreadyAttested settles an earlier try as paid, listeners get OK and can show the
      // reward; otherwise they get the server's code unchanged.
      sendMsg(EVENT_RESPONSE_ATTEST, {paidEarlier ? NetCode::OK : answer.code, {getAttestReward()}});
    });
  });
}

void PlayerFlags::showAttestFoundMade() {
  // Found by the pull of a start, before the farm listens: the farm shows it once it is there.
  if (!pets_.production().getEnterHomeTime()) return pets_.activities().showOnTheFarm(getAttestReward());
  sendMsg(EVENT_RESPONSE_ATTEST, {NetCode::OK, {getAttestReward()}});
}

void PlayerFlags::checkPlayTimeLimit() {
  // Nothing opens before the main guide is finished. Without a card only the strict level asks for
  // one; with a card only a minor gets as far as the limit.
  if (!gMgr->getGuideManager().isMainlineGuideFinish()) return;
  if (!idCard_) {
    if (gParamsManager->getAttestLevel() == kStrictAttestLevel) gModelUi->showAttestAlert(AttestPage::kIntroduction);
    return;
  }
  if (grownUp_) return;
  const PlayTimeLimit limit = gParamsManager->getPlayTimeLimit();
  if (limit == PlayTimeLimit::kOutsideHours) gModelUi->showAttestAlert(AttestPage::kOutsideHours);
  if (limit == PlayTimeLimit::kUsedUp) gModelUi->showAttestAlert(AttestPage::kPlayTimeUsedUp);
}

int PlayerFlags::getHenuaRwHour() {
  // 0 means not drawn yet. A drawn value stays until setHenuaRwHour() changes it, so asking again
  // cannot improve it.
  if (lotusHours_ != 0) return lotusHours_;
  const int top = pets_.roster().getTopPetLevel();
  for (const LotusRange& range : gTables->params().lotusHours) {
    // Both ends of a range belong to it, and the first range that holds the top level decides. If
    // none does, the result stays 0 and the next call tries again.
    if (top < range.level.front() || top > range.level.back()) continue;
    lotusHours_ = getRandomWithWeightMap(range.weights).value_or(0);
    break;
  }
  return lotusHours_;
}

void PlayerFlags::resetSignLevel() {
  signLevel_ = pets_.roster().getTopPetLevel();
  pets_.save().setValueForKey(petkey::kFirstSignLevel, signLevel_);
}

}  // namespace lumora
