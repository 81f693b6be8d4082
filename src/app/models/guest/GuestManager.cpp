/*
 * Decides whether a restriction on guest accounts applies today. The limit rows for the configured
 * guest type are picked once, checkLimit finds the row for a limit, and todayIsLimit compares its
 * start day with the player's register day. Players who are not guests have no limits.
 */
#include "app/models/guest/GuestManager.h"

#include "app/configs/TableReader.h"
#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaultManager.h"

namespace lumora {
namespace {

int reliefsOnDay(int registerDay) {
  if (registerDay == 4 || registerDay == 5) return 2;
  return registerDay == 6 || registerDay == 7 ? 1 : 0;
}

}  // namespace

GuestManager& Managers::getGuestManager() { return getManager<GuestManager>(); }

bool GuestManager::isOpen() const { return gParamsManager->getBoolValueWithVersionCode(kConfigAuthorizeYoukeOpen); }

std::string GuestManager::getType() const { return gParamsManager->getNormalValue(kConfigAuthorizeYoukeType); }

bool GuestManager::getEnablePay() const {
  return gParamsManager->getBoolValueWithVersionCode(kConfigAuthorizeYoukeEnablePay);
}

const std::vector<GuestLimitRow>& GuestManager::getLimitConfig() {
  if (!limitConfig_) {
    // Works on a copy, so erasing the other guest types leaves the shared table whole.
    auto rows = gTables->table<GuestLimitRow>("GuestTypeLimitConfig").rows();
    std::erase_if(rows, [type = parseInteger(getType())](const GuestLimitRow& row) { return row.guestType != type; });
    limitConfig_ = std::move(rows);
  }
  return *limitConfig_;
}

// The pointer leads into limitConfig_, which is not changed once filled.
const GuestLimitRow* GuestManager::checkLimit(GuestLimit limit) {
  if (!getValue(kIsGuest)) return nullptr;
  const auto& rows = getLimitConfig();
  const auto row = std::ranges::find(rows, limit, &GuestLimitRow::limitId);
  return row == rows.end() ? nullptr : &*row;
}

bool GuestManager::todayIsLimit(GuestLimit limit) {
  const GuestLimitRow* row = checkLimit(limit);
  // With a startDay of 4, day 3 is still free and day 4 is limited.
  return row && gMgr->getLoginManager().getRegisterDay() >= row->startDay;
}

bool GuestManager::isLimitGetReliefAward() {
  if (!todayIsLimit(kLimitGetReliefAward)) return false;
  // On day 5 the count becomes 2, on day 8 it becomes 0. While the limit does not hold, the
  // earlier count is left as it was.
  reliefLimitCount_ = reliefsOnDay(gMgr->getLoginManager().getRegisterDay());
  return true;
}

}  // namespace lumora
