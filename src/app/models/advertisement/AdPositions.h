// Whether an ad position may make its offer now: levels, daily counts, cool-downs and the frog's three requests.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/configs/rows/AdRows.h"
#include "base/Event.h"

namespace lumora {

class AdManager;

/// How the player would pay for a position's reward.
enum class AdKind { kDiamond = 1, kVideo = 2 };

/// A position that is open to the player, though it may be resting or used up for today.
struct AdInfoData {
  static constexpr int kUnlimited = 99999;

  AdPosition positionId{};
  int64_t coolEndTime = 0;
  int remCount = 0;  ///< Videos left today.
};

/// What an option button of a reward dialog offers.
struct AdOptionParams {
  AdPosition positionId{};
  std::optional<int> rate;         ///< Multiplies the reward.
  std::optional<int64_t> diamond;  ///< The price, on a diamond button.
};

/// An option button of a reward dialog.
struct AdOption {
  enum Id { kPlain = 1, kDiamond = 2, kVideo = 3, kSecondVideo = 4 };

  Id id = kPlain;
  AdOptionParams params{};
};

struct FrogTask : FrogTaskRow {
  int awardedCount = 0;  ///< In the present round.
};

struct AdTasksCompleted {
  AdPosition positionId{};
};
/// A position's cool-down has started.
inline constexpr Event<AdTasksCompleted> EVENT_ADTASKS_COMPLETED{"event_adtasks_completed"};

/// A `sub` is the id of a frog task or the gid of a good, which is counted and cooled apart from its position.
class AdPositions {
 public:
  explicit AdPositions(AdManager& ads);

  const Table<AdRow>& getAdConfigs() const;
  /// Null for a position without a row, such as the red-diamond ones.
  const AdRow* getAdConfigById(AdPosition position) const;

  /// With `needTriggered`, only once the home screen has shown the position's event.
  bool checkAdAllowShowByPositionId(AdPosition position, AdKind kind, bool needTriggered = false) const;
  /// Nothing below the position's level or without videos. Cool-down and limit are for the caller to show.
  std::optional<AdInfoData> getAdInfoData(AdPosition position, AdKind kind) const;
  /// Fills the option's parameters when the position offers it now; else leaves them and answers false.
  bool checkAndSetParams(AdPosition position, AdOption& option) const;
  void setAdTriggered(AdPosition position) { triggered_.insert(position); }

  /// Rewards granted today.
  int getAwardedCountById(AdPosition position, std::optional<int> sub = std::nullopt) const;
  /// Also raises the daily task that counts this position.
  void addAwardedCountById(AdPosition position, std::optional<int> sub = std::nullopt);
  void setAwardedCountById(AdPosition position, std::optional<int> sub, int count);
  /// Videos completed today: what the daily limit counts.
  int getCompletedCountById(AdPosition position) const;
  void addCompletedCountById(AdPosition position);
  /// The limit less today's rewards; AdInfoData::kUnlimited without a limit.
  int getRemainCountById(AdPosition position, std::optional<int> sub = std::nullopt) const;

  /// Server time; 0 when it never rested. Cool-downs outlast midnight and restarts.
  int64_t getCoolEndTime(AdPosition position, std::optional<int> sub = std::nullopt) const;
  void saveCoolEndTime(AdPosition position, int64_t time, std::optional<int> sub = std::nullopt);

  /// Empty for every position but the frog's.
  std::vector<FrogTask> getAdTaskDatas(AdPosition position) const;
  /// Notes a finished task. When none is left, starts the position's cool-down and answers true.
  bool setAdTaskComplete(AdPosition position, std::optional<int> taskId = std::nullopt);
  /// Whether the position was completed in this run and still rests.
  bool isTastsComplete(AdPosition position) const;
  /// When the rest between two of the position's tasks ends.
  int64_t getTaskCoolEndTime(AdPosition position) const;

  // The home screen's red points: 1 or 0.
  int getFrogUnreadNum() const;
  int getGExgUnreadNum() const;

 private:
  /// The row, when the player has reached it and it can be paid for in that way.
  const AdRow* openRow(AdPosition position, AdKind kind) const;
  /// Starts the rest after that task, and answers whether all others are done too.
  bool finishTask(AdPosition position, int taskId);

  AdManager& ads_;
  std::map<std::string, int64_t> coolEndTimes_;
  std::set<AdPosition> triggered_;
  std::set<AdPosition> complete_;
};

}  // namespace lumora
