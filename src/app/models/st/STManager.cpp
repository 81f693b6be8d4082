/*
 * Turns each happening into a label for the event queue. A reporting method chooses the event id
 * and the order of the fields, report() joins them with ";", and the queue adds time and number.
 * Values that belong together are first joined by "," or "-" and so fill a single field. Fields
 * are told apart by position alone, so reordering or leaving one out changes what the later ones
 * mean. Scene, wallet and device values are read at the moment of the call.
 */
#include "app/models/st/STManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/ModelUi.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/FightMode.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/ZyTime.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

// Each argument becomes an StField, which fixes its spelling: 3, std::nullopt and true joined by
// ";" give "3;nil;true". An absent value keeps its place.
std::string joinFields(std::initializer_list<StField> fields, std::string_view separator) {
  std::vector<std::string> texts;
  for (const StField& field : fields) texts.push_back(field.text());
  return join(texts, separator);
}

/// "level-element" for each pet; outside the tower, the second element follows.
std::string getPetsInfo(std::span<const PetPtr> pets, FightMode mode) {
  std::vector<std::string> texts;
  for (const PetPtr& pet : pets) {
    texts.push_back(joinFields({pet->level, pet->property}, "-"));
    // A pet of level 12 with elements 3 and 1 is written "12-3-1", or "12-3" in the tower. Pets
    // are then separated by commas, so the whole team stays one field.
    if (mode != FightMode::kTower) texts.back() += "-" + StField(pet->property2).text();
  }
  return join(texts, ",");
}

// Names one element only: the second if the pet has it, otherwise the first. Level 5 with elements
// 2 and 4 gives "5-4". Without a pet the text is "nil-nil", which keeps both halves in place.
std::string fighterInfo(const PetData* pet) {
  if (!pet) return joinFields({std::nullopt, std::nullopt}, "-");
  return joinFields({pet->level, pet->property2 == PetElement::kNone ? pet->property : pet->property2}, "-");
}

std::string adGroup(const StAdInfo& ad) { return joinFields({ad.id, ad.positionId, ad.adType, ad.adNo}, ","); }

// Unlike adGroup it leaves out the ad type, so the third value here is adNo.
std::string videoButtonGroup(const StAdInfo& ad) { return joinFields({ad.id, ad.positionId, ad.adNo}, ","); }

/// Counted from 1.
StField messagePiece(std::string_view message, size_t number) {
  const auto pieces = split(message, "##");
  // A message with fewer pieces gives "nil" instead of reading past the end: of "a##b", number 2
  // is "b" and number 3 is "nil". The number must be at least 1, since 0 would pass this test and
  // index before the first piece.
  return number <= pieces.size() ? StField(pieces[number - 1]) : StField();
}

}  // namespace

STManager& Managers::getSTManager() { return getManager<STManager>(); }

// With the index left out, position 9 gives "9_0", not a bare "9".
std::string adStatId(AdPosition position, int index) { return joinFields({position, index}, "_"); }

std::string STManager::changeString(std::string text) {
  constexpr std::string_view kReserved = ";,$\"\n\r\t";
  // Replaces byte for byte, so the length stays the same and "a;b" becomes "a*b". The reserved
  // characters are all ASCII, so the bytes of multi-byte UTF-8 characters are left as they are.
  std::ranges::replace_if(
      text, [&](char c) { return kReserved.find(c) != kReserved.npos; }, '*');
  return text;
}

std::string STManager::getSceneName() const {
  const std::string name = gModelUi->getSceneName();
  // Keeps the scene's field from being empty when there is no scene name.
  return name.empty() ? "UNKNOWN" : name;
}

double STManager::getGold() const { return gMgr->getPetManager().wallet().getGold(); }

double STManager::getTrial() const { return gMgr->getPetManager().wallet().getTrial(); }

int64_t STManager::getDiamond() const { return gMgr->getPetManager().wallet().getDiamond(); }

std::string STManager::getApnTypeName() const { return gAppMiddleMgr->getApnTypeName(); }

std::string STManager::getOperatorName() const { return gAppMiddleMgr->getOperatorName(); }

std::string STManager::getDeviceInfo() const { return gAppMiddleMgr->device_getDeviceInfo(); }

// Every other network type, including having no network, counts as false.
bool STManager::getWifi() const { return gAppMiddleMgr->app_getNetworkType() == NetworkType::kWiFi; }

bool STManager::getDidLogin() const { return gMgr->getLoginManager().getIsLogin(); }

void STManager::setSDKMsg(std::string_view stage, const StField& code, const StField& statId, const StField& sdkId) {
  // Returns before any text is built, so in a release run the list stays empty. Otherwise absent
  // values are stored as the text "nil".
  if (runtime().kIsRelease) return;
  sdkMsg_.push_back({statId.text(), fmt::format("c = {}, sdkId = {}, t = {} ({})", code.text(), sdkId.text(),
                                                ZyTime::GetCurrentTime(), stage)});
}

void STManager::report(StatEventId id, std::initializer_list<StField> fields) {
  // The fields live only for the duration of the call, but their texts are copied into the label
  // here, so callers may pass temporaries and string views.
  addEvent(static_cast<int>(id), joinFields(fields, ";"));
}

void STManager::stLELoadingTime(const StField& seconds) { report(kLELoadingTime, {seconds}); }

void STManager::stLENetworkError(const StField& message) {
  report(kLENetworkError, {getApnTypeName(), getSceneName(), message});
}

void STManager::stLEClientError(std::string_view error) {
  // An error text can contain anything; a ";" left in it would split the field and shift whatever
  // is read after it.
  report(kLEClientError, {getSceneName(), changeString(std::string(error))});
}

void STManager::stLEDataChanged(DataChange kind, int64_t count) { report(kLEDataChanged, {kind, count}); }

void STManager::stLEAuthorizeBegan(const StField& value) { report(kLEAuthorizeBegan, {value}); }

void STManager::stLEAuthorizeFinished(const StField& value) { report(kLEAuthorizeFinished, {value}); }

void STManager::stLESceneDuration(const StField& scene, const StField& seconds) {
  report(kLESceneDuration, {scene, seconds});
}

void STManager::stAlertDuration(const StField& dialog, const StField& seconds) {
  // The scene is the one running when this is called, not necessarily the one in which the dialog
  // opened.
  report(kLEAlertDuration, {dialog, seconds, getSceneName()});
}

void STManager::stLEGuideShowed(const StField& value) { report(kLEGuideShowed, {value}); }

void STManager::stLEGuideFinished(const StField& step, const StField& value) {
  report(kLEGuideFinished, {step, value});
}

// Written as 1 or 0; passing the bool itself would write "true" or "false".
void STManager::stLEStartGameGuide(int piece, bool skipped) { report(kLEStartGameGuide, {piece, skipped ? 1 : 0}); }

void STManager::stLEFightingGuide(int step, int turn, const PetData* mine, const PetData* rival) {
  report(kLEFightingGuide, {step, turn, fighterInfo(mine), fighterInfo(rival)});
}

// Here a win is 1 and a loss is 2, unlike the 1 and 0 of the other flags.
void STManager::stLEFightEndGuide(int step, bool win) { report(kLEFightEndGuide, {step, win ? 1 : 2}); }

void STManager::stLEGameGuide(int guideId, GuideState state, const std::optional<std::string>& extra) {
  // The label has three fields only for this step with an extra value. Otherwise it ends after the
  // state, without a trailing "nil".
  if (guideId == kGuideCollect && extra) return report(kLEGameGuide, {guideId, state, extra});
  report(kLEGameGuide, {guideId, state});
}

void STManager::stLETopPetLevelUp(double gold, int topLevel, int feederLevel, int stockmanLevel, int hatcheryLevel) {
  // Gold is cut to whole units: 1234.9 is reported as 1234. The levels are whole already.
  report(kLETopPetLevelUp, {std::floor(gold), topLevel, feederLevel, stockmanLevel, hatcheryLevel});
}

void STManager::stLECollectPet(int topLevel, int petLevel, double price, double gold) {
  report(kLECollectPet, {topLevel, petLevel, std::floor(price), std::floor(gold)});
}

// The event carries no fields; its id and the time added by the queue say everything.
void STManager::stLEGotDiamond() { report(kLEGotDiamond, {}); }

void STManager::stLEChgDiamond(const StField& first, const StField& second, const StField& third) {
  report(kLEChgDiamond, {first, second, third});
}

void STManager::stLEFightStart(FightMode mode, const StField& rival, std::span<const PetPtr> mine,
                               std::span<const PetPtr> theirs) {
  // The mode also decides the form of both teams, so a reader needs the first field to know
  // whether each pet has two or three parts.
  report(kLEFightStart, {mode, rival, getPetsInfo(mine, mode), getPetsInfo(theirs, mode)});
}

void STManager::stLEFightEnd(FightMode mode, const StField& rival, bool win, const StField& rwGold,
                             const StField& rwTrial) {
  // The result is written as "true" or "false". Rewards are reported as passed in, while gold and
  // trial are what the wallet holds at this moment, rounded down.
  report(kLEFightEnd, {mode, rival, win, rwGold, std::floor(getGold()), rwTrial, std::floor(getTrial())});
}

void STManager::stLEFightRetAlertClicked(const StField& first, const StField& second, const StField& third) {
  report(kLEFightRetAlertClicked, {first, second, third});
}

void STManager::stLEMailClicked(const StField& type, const StField& status, std::span<const Item> attachments) {
  // Without attachments the label ends after the status. With them two more fields follow: a fixed
  // marker meaning "has attachments", then the items as "id-count", so 20 of item 3 and 1 of item
  // 5 give "3-20,5-1".
  if (attachments.empty()) return report(kLEMailClicked, {type, status});
  std::vector<std::string> items;
  for (const Item& item : attachments) items.push_back(joinFields({item.id, item.count}, "-"));
  report(kLEMailClicked, {type, status, "有附件", join(items, ",")});
}

void STManager::stLEGetSignRewardSuccess(SignRewardKind kind, std::optional<int> day) {
  // A reward without a day still has two fields: the diamond wheel gives "1;nil", and day 5 of the
  // cumulative rewards gives "2;5".
  report(kLEGetSignRewardSuccess, {kind, day});
}

void STManager::stLERmbFuncActived(const StField& statId, FuncStep step, const StField& message, const StField& sdkId) {
  // The label has four fields whatever the step, as an omitted message or sdkId is written "nil".
  // The step goes out as its enum number, so renumbering FuncStep would change the reported data.
  report(kLERmbFuncActived, {statId, step, message, sdkId});
}

void STManager::stLEHongzuanTxAlertClicked(const StField& name, bool flag) {
  // Reported under the id kLEHongzuanAlertClicked. The similarly named stLEHongzuanAlertClicked in
  // the header sends nothing.
  report(kLEHongzuanAlertClicked, {name, flag ? 1 : 0, getSceneName()});
}

void STManager::stLENewPetHongzuanRecv(const StField& button, int level, std::optional<bool> adChosen) {
  // The last field has three states: "true", "false", and "nil" when no choice was passed.
  report(kLENewPetHongzuanRecv, {button, level, adChosen});
}

void STManager::stLEWxCashoutAlertClicked(const StField& button) { report(kLEWxCashoutAlertClicked, {button}); }

void STManager::stLEAliCashoutAlertClicked(const StField& button) { report(kLEAliCashoutAlertClicked, {button}); }

void STManager::stLEHongzuanInvenstAlertClicked(const StField& button, const StField& reward) {
  report(kLEHongzuanInvenstAlertClicked, {button, reward});
}

void STManager::stLEHongzuanDrawAlertClicked(const StField& first, const StField& second, const StField& third,
                                             const StField& fourth) {
  // Omitted arguments are written as "nil", so the label keeps four fields.
  report(kLEHongzuanDrawAlertClicked, {first, second, third, fourth});
}

void STManager::stLEHongzuanRichAlertClicked(const StField& first, const StField& second, const StField& third,
                                             const StField& fourth) {
  report(kLEHongzuanRichAlertClicked, {first, second, third, fourth});
}

void STManager::stLEShareGameAlertClicked(int topLevel) { report(kLEShareGameAlertClicked, {topLevel}); }

void STManager::stLLjbAlertClicked(const StField& button) { report(kLELjbAlertClicked, {button}); }

void STManager::stLEAdShow(const StAdInfo& ad, std::string_view message) {
  // From the message a##b##c##d##e##f and an award of 50, the fields after the ad group are a, b,
  // 50 and f. A message with fewer than six pieces ends in "nil".
  report(kLEAdShow,
         {adGroup(ad), messagePiece(message, 1), messagePiece(message, 2), ad.awardGold, messagePiece(message, 6)});
}

void STManager::stLEAdClicked(const StAdInfo& ad, std::string_view message, const StField& value) {
  // Not the order of stLEAdShow: the value and the third piece come before the first two. With
  // value v and award 50, the same message gives v, c, a, b, 50 and f after the group.
  report(kLEAdClicked, {adGroup(ad), value, messagePiece(message, 3), messagePiece(message, 1),
                        messagePiece(message, 2), ad.awardGold, messagePiece(message, 6)});
}

void STManager::stLEHomeMenuAdShowed(const StAdInfo& ad) {
  // A group of three without adNo, so adGroup does not fit here.
  report(kLEHomeAdMenuShowed, {joinFields({ad.id, ad.positionId, ad.adType}, ",")});
}

// Showing and clicking use the same group, so the two events can be matched; a click only adds the
// button.
void STManager::stLEAdVideoBtnShowed(const StAdInfo& ad) { report(kLEAdVideoBtnShowed, {videoButtonGroup(ad)}); }

void STManager::stLEAdVideoBtnClicked(const StAdInfo& ad, const StField& button) {
  report(kLEAdVideoBtnClicked, {videoButtonGroup(ad), button});
}

void STManager::stLEAdVidePlayEnd(const StAdInfo& ad) {
  // One field of three values, with the ad's name and limit in place of position and type.
  report(kLEAdVidePlayEnd, {joinFields({ad.id, ad.name, ad.limit}, ",")});
}

void STManager::stLEAdLoadFail(const StField& first, const StField& second) { report(kLEAdLoadFail, {first, second}); }

}  // namespace lumora
