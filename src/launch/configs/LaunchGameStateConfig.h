// The keys of the launcher's store. Those that the game writes stand in common/LaunchState.h.
#pragma once

#include <cstdint>

#include "common/Key.h"

namespace lumora::launch {

inline constexpr const char* kLaunchUserDefaultFileName = "lm_l.data";

inline constexpr Key<int64_t> kLaunchDeviceNo{"kLaunchDeviceNo"};
inline constexpr Key<bool> kFirstActivate{"kFirstActivate", true};
inline constexpr Key<int64_t> kLuanchClientActivateTime{"clientActivateTime"};
inline constexpr Key<int64_t> kLuanchStnumber{"stnumber"};
/// The device id that the iOS side gave last.
inline constexpr Key<std::string> kUdid{"kUdid"};
inline constexpr Key<std::string> kLaunchLogHttpUrl{"kLaunchLogHttpUrl"};
/// Followed by the id of an advertising row.
inline constexpr std::string_view kSplashPlayCount = "kSplashPlayCount";

/// Read only while the setting kIsDebug is on. The hot update fails when that many files remain.
inline constexpr Key<int64_t> kDebugDownloadFailIndex1{"debugDownloadFailIndex1"};
inline constexpr Key<int64_t> kDebugDownloadFailIndex2{"debugDownloadFailIndex2"};
/// Likewise. Seconds between two files, and seconds by which the answer to a store-update check is late.
inline constexpr Key<double> kDebugMinDownloadDuration{"debugMinDownloadDuration"};
inline constexpr Key<double> kDebugGetVersionDuration{"debugGetVersionDuration"};

inline constexpr Key<bool> kDebugIsShowRegengDebugInfo{"debugIsShowRegengDebugInfo"};
/// The percentage from which a desktop pretends to resume a package download.
inline constexpr Key<double> kTestTimeOut{"TestTimeOut", 100};

}  // namespace lumora::launch
