// The launcher's statistics. Each event is posted at once and alone; one that fails is lost.
#pragma once

#include <optional>
#include <string>

#include "common/Envelope.h"
#include "launch/configs/LaunchStatusConfig.h"

namespace lumora::launch {

class STManager {
 public:
  enum class EventId {
    kRegengStatusChange = 2,
    kRegengAlertStatusChange = 3,
    kRegengAlertOnClicked = 4,
    kUpdateStatusChange = 5,
    kUpdateAlertStatusChange = 6,
    kUpdateAlertOnClicked = 7,
    kClientActivate = 100,
    kClientLoadingTime = 101,
    kRegengCheck = 341,
    kUpdateCheck = 342,
  };

  void stClientActivate();
  SendResult addEvent(EventId id, std::string label);

  /// The launcher knows no farm.
  double getGold() const { return -1; }
  std::optional<int64_t> getGameEnterTime() const { return gameEnterTime_; }
  void setGameEnterTime(int64_t time) { gameEnterTime_ = time; }

  /// The log server takes none of these events: each only composes its label.
  std::string stRegengCheck(CheckRegengResult result, bool force) const;
  std::string stRegengStatusChange(bool force, std::optional<bool> big, RegengStatus status) const;
  std::string stRegengAlertStatusChange(bool force, RegengStatus status) const;
  std::string stRegengAlertOnClicked(bool force, RegengStatus status, std::string_view title) const;
  std::string stUpdateCheck(CheckUpdateType type, CheckUpdateResult result, int force, int silent,
                            bool downloaded) const;
  std::string stUpdateStatusChange(bool force, bool silent, DownloadStatus status, std::string_view message) const;
  std::string stUpdateAlertStatusChange(bool force, bool silent, DownloadStatus status) const;
  std::string stUpdateAlertOnClicked(bool force, bool silent, DownloadStatus status, std::string_view title) const;

 private:
  std::optional<int64_t> gameEnterTime_;
};

}  // namespace lumora::launch
