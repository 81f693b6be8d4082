/*
 * Tracks which steps of the beginner's guide a player has done. Progress lives in the pet save as
 * one set of step marks plus two flags, one for the main line and one for the whole guide.
 * Finishing a step stores its mark, reports it to the statistics, closes the main line if it was
 * the last one there, and then sends an event. The step ranges come from the guide table.
 */
#include "app/models/guide/GuideManager.h"

#include <algorithm>

#include "app/configs/Tables.h"
#include "app/configs/rows/GuideRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/save/PetSave.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/models/st/STManager.h"
#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaultManager.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

/// The steps of the farm's three lines lie below this id.
constexpr int kFarmStepsEnd = 40;

struct StepRange {
  int first = 0;
  int last = 0;
};

// Works out the range from the line's first row and its row count, so a line's ids must be
// consecutive with the lowest first. Three rows starting at id 5 give 5 to 7.
std::optional<StepRange> stepsOf(int line) {
  const auto& steps = gTables->guide();
  const auto first = std::ranges::find(steps, line, &GuideRow::guideLine);
  if (first == steps.end()) return std::nullopt;
  return StepRange{first->id, first->id + static_cast<int>(std::ranges::count(steps, line, &GuideRow::guideLine)) - 1};
}

PetSave& petSave() { return gMgr->getPetManager().save(); }

/// Older versions kept the progress in the user defaults.
template <class T>
T savedOrDefault(Key<T> key) {
  // A value in the pet save wins; the user defaults are asked only when the save has none.
  const auto saved = petSave().findValue(key);
  return saved ? *saved : getValue(key);
}

void reportStep(int id) {
  // The sign-in dialog reports its step itself.
  if (id > kGuidePlunder || id == kGuideSignIn) return;
  const Wallet& wallet = gMgr->getPetManager().wallet();
  gZySTMgr->stLEGameGuide(id, GuideState::kDone, numberText(wallet.getStorage()) + "," + numberText(wallet.getGold()));
}

}  // namespace

GuideManager& Managers::getGuideManager() { return getManager<GuideManager>(); }

bool GuideManager::isOpen() const { return gParamsManager->getBoolValueWithVersionCode(kConfigGuideOpen); }

const Table<GuideRow>& GuideManager::getGuideConfig() const { return gTables->guide(); }

const GuideRow* GuideManager::getConfigGuideStepById(int id) const { return getGuideConfig().find(id); }

// The table must contain the main line: without a row for it, value() throws.
int GuideManager::getMainlineGuideLastStep() const { return stepsOf(kMainGuideLine).value().last; }

bool GuideManager::isValidCurGuideStep(int line, std::optional<int> id) const {
  const auto steps = stepsOf(line);
  // If a line ends at step 6, id 6 passes and id 7 does not. A missing id or a line without rows
  // gives false.
  return id && steps && *id <= steps->last;
}

bool GuideManager::isMainlineGuideFinish() const { return savedOrDefault(kIsGuideFinish); }

GuideProgress GuideManager::getGuideProgress() const { return savedOrDefault(kGuideProgress); }

bool GuideManager::isDoneGuideStep(int id) const { return getGuideProgress()[id]; }

void GuideManager::saveGuideStepState(int line, int id, bool done) {
  GuideProgress progress = petSave().getValueForKey(kGuideProgress);
  progress[id] = done;
  petSave().setValueForKey(kGuideProgress, progress);
  print_manager("引导完成 guideId = {}", id);
  reportStep(id);

  const bool endsMainLine = done && line == kMainGuideLine && id == getMainlineGuideLastStep();
  if (endsMainLine) {
    // Has to follow the write above, because it reads the stored progress back before adding to
    // it. It marks the whole line, so steps that were skipped on the way do not stay open.
    setMainlineGuideFinish();
    print_manager("大厅宠物寻宝指引完成");
  }
  // Sent last, so listeners that ask for the progress find the step already stored.
  sendMsg(EVENT_GUIDE_FINISHED, {id, endsMainLine});
}

void GuideManager::setMainlineGuideFinish() {
  GuideProgress progress = getGuideProgress();
  const StepRange steps = stepsOf(kMainGuideLine).value();
  for (int id = steps.first; id <= steps.last; ++id) progress[id] = true;
  petSave().setValueForKey(kGuideProgress, progress);
  petSave().setValueForKey(kIsGuideFinish, true);
}

void GuideManager::setAllGuideComplete() {
  PetSave& save = petSave();
  // Makes repeated calls harmless: once the flag is stored, nothing is written again.
  if (save.getValueForKey(kIsAllGuideFinish)) return;

  GuideProgress progress = save.getValueForKey(kGuideProgress);
  for (const GuideRow& step : getGuideConfig()) {
    // Marks ids up to 39; from 40 on, only kGuideFightEnd is added, by the line after the loop.
    if (step.id < kFarmStepsEnd) progress[step.id] = true;
  }
  progress[kGuideFightEnd] = true;
  save.setValueForKey(kGuideProgress, progress);
  save.setValueForKey(kIsGuideFinish, true);
  // Written after the rest, since this flag makes later calls return early.
  save.setValueForKey(kIsAllGuideFinish, true);
}

std::string GuideManager::getOneTips(std::string_view category) const {
  const auto& hints = gTables->tips();
  // A category that no hint carries falls back to all hints, so pick gets an empty list only if
  // the table itself is empty.
  const bool isKnown = std::ranges::count(hints, category, &TipsRow::category) > 0;
  std::vector<std::string_view> texts;
  for (const TipsRow& hint : hints) {
    if (!isKnown || hint.category == category) texts.push_back(hint.tips);
  }
  return "提示：" + std::string(runtime().random.pick(texts));
}

}  // namespace lumora
