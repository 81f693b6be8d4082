// The plain values of the pet save file, and the pet economy's keys in the other stores.
// The key of a list or record stands with the part that owns the record.
#pragma once

#include <cstdint>
#include <string>

#include "common/Key.h"

namespace lumora::petkey {

inline constexpr Key<double> kGold{"kGold", 12000};
inline constexpr Key<double> kStorage{"kStorage"};
inline constexpr Key<double> kTrial{"kTrial"};
inline constexpr Key<std::string> kChgDiamondKey{"kChgDiamondKey"};

inline constexpr Key<int64_t> kLastPetId{"kLastPetId"};
inline constexpr Key<int> kRecycleCount{"recyclecount"};
inline constexpr Key<int> kMergeMaxPet{"kMergeMaxPet"};
inline constexpr Key<int> kBestBuyIndex{"kBestBuyIndex", 1};
inline constexpr Key<int> kDPedBoxCount{"kDPedBoxCount"};

inline constexpr Key<int> kFeederLevel{"feederlevel", 1};
inline constexpr Key<int> kHatcheryLevel{"hatcherylevel", 1};
inline constexpr Key<int> kStockmanLevel{"stockmanlevel", 1};
inline constexpr Key<int> kSkillPoint{"skillpoint", 8};

inline constexpr Key<int> kPlunderCount{"plundercount", 10};
inline constexpr Key<int> kIsOldPlayer{"kIsOldPlayer"};
inline constexpr Key<int> kFirstSignLevel{"firstsignlevel"};

// Server times.
inline constexpr Key<int64_t> kPetsChangeTime{"petschangetp"};
inline constexpr Key<int64_t> kUploadSuccessTime{"uploadsuccesstp"};
/// The last moment at which the player counted as present on the farm.
inline constexpr Key<int64_t> kExitHomeTime{"exithometime"};
inline constexpr Key<int64_t> kLastPlunderTime{"lastplundertime"};

// Written by the screens.
inline constexpr Key<bool> kHongzuanAlertShowed{"kHongzuanAlertShowed"};
inline constexpr Key<bool> kLjbAutoShowed{"kLjbAutoShowed"};
inline constexpr Key<int> kFightCount{"kFightCount"};
inline constexpr Key<int> kPlunderWinCount{"kPlunderWinCount"};

// In the per-day store.
inline constexpr Key<int> kDropEggCount{"kDropEggCount"};
inline constexpr Key<bool> kTowerResetFlag{"kTowerResetFlag"};
inline constexpr Key<bool> kTodayDrawed{"kTodayDrawed"};
inline constexpr Key<bool> kShareAlertOpened{"kShareAlertOpened"};

/// In the user store: when the first tower floor was ever won.
inline constexpr Key<int64_t> kTowerNpcDatasInitTime{"kTowerNpcDatasInitTime"};

}  // namespace lumora::petkey
