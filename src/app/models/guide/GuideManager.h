// Remembers which steps of the tutorial the player has done, and hands out hints. The screens play the steps.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/models/ManagerBase.h"
#include "base/Event.h"

namespace lumora {

struct GuideRow;
template <class Row>
class Table;

/// The `guideLine` of a step.
enum GuideLine : int { kMainGuideLine = 1, kStaffGuideLine = 2, kFeatureGuideLine = 3, kFightGuideLine = 4 };

/// The steps that are recorded, by their `id` in GuideConfig.
enum GuideStep : int {
  kGuideOpenFirstEgg = 11,
  kGuideBuyEgg = 12,
  kGuideOpenSecondEgg = 13,
  kGuideMerge = 14,
  kGuideSendToWork = 15,
  kGuideBuyMoreEggs = 16,
  kGuideFeed = 21,
  kGuideCollect = 22,
  kGuideHireFeeder = 23,
  kGuideHireStockman = 24,
  kGuideTower = 31,
  kGuideSignIn = 32,
  kGuidePlunder = 33,
  kGuideFightEnd = 94,
};

/// By step id, whether it is done.
using GuideProgress = std::map<int, bool>;

struct GuideFinished {
  int guideId = 0;
  /// This step has finished the main line.
  bool isLstMainGuide = false;
};
/// Sent for every recorded step, also for one recorded as not done.
inline constexpr Event<GuideFinished> EVENT_GUIDE_FINISHED{"event_guide_finished"};

class GuideManager : public ManagerBase {
 public:
  /// The online switch of the tutorial.
  bool isOpen() const;

  const Table<GuideRow>& getGuideConfig() const;
  /// Null for an id without a row.
  const GuideRow* getConfigGuideStepById(int id) const;
  int getMainlineGuideLastStep() const;
  /// Whether the id is not past the end of that line. There is no lower bound.
  bool isValidCurGuideStep(int line, std::optional<int> id) const;

  bool isMainlineGuideFinish() const;
  GuideProgress getGuideProgress() const;
  bool isDoneGuideStep(int id) const;

  void saveGuideStepState(int line, int id, bool done = true);
  void setMainlineGuideFinish();
  void handleSkipMainlineGuide() { setMainlineGuideFinish(); }
  /// For a player whose farm was restored from the server.
  void setAllGuideComplete();

  /// "提示：" and a hint of that category, or of any when it has none.
  std::string getOneTips(std::string_view category = {}) const;
};

}  // namespace lumora
