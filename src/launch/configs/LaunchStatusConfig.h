// The states of the launcher and of its two kinds of update. Their numbers index texts and go into files.
#pragma once

namespace lumora::launch {

enum class LaunchStatus { NONE, SHOWLOGO, SHOWUPDATE, SHOWREGENG, SHOWTRANSITION, END };

/// What the channel document offers: a store update, a hot update ("regeng"), or both.
enum class VersionStatus { NONE, UPDATE, REGENG, ALL };

enum class CheckUpdateResult { NONE, HAS_UPDATE, NO_UPDATE, WAIT_UPDATE };
using CheckRegengResult = CheckUpdateResult;

enum class CheckUpdateType { AUTO, MANUAL };

/// The store update's package download, which the native side performs.
enum class DownloadStatus { NONE, START, DOWNLOADING, FINISH, FAIL, PAUSE };

/// The hot update. The two BACK states are those of a download that goes on while the game runs.
enum class RegengStatus {
  NONE,
  DOWNLOADING,
  COMPLETE,
  BACK_DOWNLOADING,
  BACK_COMPLETE,
  FAIL,
  PAUSE,
  FLIST_DOWNLOADING,
  FLIST_COMPLETE,
};

/// Why the hot update stands at FAIL. A better network mends neither a full disk nor files that the game cannot read,
/// so the player is told apart.
enum class RegengFailure { kNetwork, kDiskFull, kContent };

/// The result codes of the parameter server's answers.
inline constexpr int kAnswerFailed = 0;
inline constexpr int kAnswerGood = 200;

}  // namespace lumora::launch
