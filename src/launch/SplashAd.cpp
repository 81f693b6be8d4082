/*
 * Picks one splash ad per call and keeps count of the plays in the launcher's store, so that a
 * round spans several starts. Android leaves the choice to the native side; elsewhere candidates()
 * filters and sorts LaunchSDKConfigs, which must be filled before.
 */
#include "launch/SplashAd.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Runtime.h"
#include "common/WallClock.h"
#include "launch/LaunchManager.h"

namespace lumora::launch {
namespace {

/// On Android the native side picks the network itself.
constexpr int kAndroidSdkId = 7;
// Stands in for a missing limit, which puts such a row ahead of those with smaller limits.
constexpr int64_t kDefaultLimit = 9999;

/// The day of the first activation is day 1.
int64_t getActivateDay() {
  // Activated on day number 100 and started on 102, this gives 102 - 100 + 1 = 3.
  const int64_t activated = gLaunchMgr->getUserDefaultManager().getClientActivateTime();
  return dayNumber(runtime().clock.seconds()) - dayNumber(activated) + 1;
}

// The pointers lead into LaunchSDKConfigs and hold only until that list is replaced.
std::vector<const SdkConfig*> candidates() {
  const auto supported = split(gLaunchMgr->getAppMiddleManager().ad_getSurportSdkIds().value_or(""), ",");
  const int64_t day = getActivateDay();
  std::vector<const SdkConfig*> rows;
  for (SdkConfig& row : gLaunch->LaunchSDKConfigs) {
    const bool isSupported = std::ranges::count(supported, row.sdkId, parseNumber) > 0;
    // Both ends count: {2, 5} admits days 2 to 5. Fewer than two numbers mean no window.
    const bool isInWindow = row.day.size() < 2 || (row.day[0] <= day && day <= row.day[1]);
    if (!isSupported || !row.splashAdId || !isInWindow || row.splashLimit == 0) continue;
    row.splashLimit = row.splashLimit.value_or(kDefaultLimit);
    rows.push_back(&row);
  }
  // Rows of equal limit keep the document's order.
  std::ranges::stable_sort(rows, std::greater(), &SdkConfig::splashLimit);
  return rows;
}

std::string counterName(const SdkConfig* row) { return fmt::format("{}{}", kSplashPlayCount, row->id); }

int64_t plays(const SdkConfig* row) {
  return gLaunchMgr->getUserDefaultManager().getValueForKey(Key<int64_t>{counterName(row)});
}

void setPlays(const SdkConfig* row, int64_t count) {
  gLaunchMgr->getUserDefaultManager().setValueForKey(Key<int64_t>{counterName(row)}, count);
}

bool hasPlaysLeft(const SdkConfig* row) { return plays(row) < row->splashLimit; }

}  // namespace

void showSplashAd() {
  LaunchAppMiddleManager& bridge = gLaunchMgr->getAppMiddleManager();
  if (currentPlatform() == Platform::kAndroid) return bridge.ad_loadAndShowSplash(kAndroidSdkId, "0");

  const auto rows = candidates();
  if (const auto chosen = std::ranges::find_if(rows, hasPlaysLeft); chosen != rows.end()) {
    setPlays(*chosen, plays(*chosen) + 1);
    bridge.ad_loadAndShowSplash((*chosen)->sdkId, *(*chosen)->splashAdId);
  }
  // The round ends with its last play: limits 3 and 1 give A, A, A, B, then both counters return
  // to 0 and A is next.
  if (std::ranges::any_of(rows, hasPlaysLeft)) return;
  for (const SdkConfig* row : rows) setPlays(row, 0);
}

}  // namespace lumora::launch
