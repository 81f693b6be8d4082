/*
 * Asks one quiz question with up to four answers, pays gold for the one tapped, and hands over to
 * the result dialog. init() stores the right answers and both rewards in members, and the click
 * handlers later work from these instead of the question row. optionOnClicked() pays the wallet
 * before it opens the result, so the sum passed on counts as paid.
 */
#include "app/views/alert/event/QAndAAlertLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/configs/rows/GoldRows.h"
#include "app/configs/rows/QuizRows.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/views/alert/event/QAndAResultAlertLayer.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

/// Of the row that holds the third and the fourth answer.
constexpr float kSecondRowHeight = 150;

// Subtracts from the present height, so a panel 500 high becomes 350, and a second call on the
// same panel would take off another 150.
void dropSecondRow(Node& panel) {
  const Size size = panel.contentSize();
  panel.setContentSize({size.width, size.height - kSecondRowHeight});
}

}  // namespace

void QAndAAlertLayer::init() {
  const QuizRow& question = gMgr->getAdManager().getLiaoshiQuiz();
  const double coin = rewardBase().coin;
  correct_ = question.correct;
  // Both rewards are multiples of the level's base: with a coin of 200, a cReward of 3 comes to
  // 600 gold. The labels and the payment use the same stored number.
  cReward_ = question.cReward * coin;
  iReward_ = question.iReward * coin;

  setLayout("ccs/app/alert/layer_qanda");
  setCloseButton("btnClose", "click");
  initOptions(question);
  view<Label>(*this, "labDesc").setText(question.subject);
  view<Label>(*this, "labCReward").setText(getNumberStr(cReward_));
  view<Label>(*this, "labIReward").setText(getNumberStr(iReward_));
}

void QAndAAlertLayer::initOptions(const QuizRow& question) {
  const std::optional<std::string> options[] = {question.option1, question.option2, question.option3, question.option4};
  int answer = 0;
  for (const auto& option : options) {
    // The number is raised before use, so the first option is "btnOption1" and its handler
    // captures 1, which is the way correct_ counts.
    Button& button = view<Button>(*this, fmt::format("btnOption{}", ++answer));
    setClickHandler(button, [this, answer] { optionOnClicked(answer); });
    button.setVisible(option.has_value());
    view<Label>(button, "labValue").setText(option.value_or(""));
  }
  // A third answer without a fourth stands in the middle of its row.
  if (!question.option4) view(*this, "btnOption3").setPositionX(view(*this, "pnlMid").contentSize().width / 2);
  // With two answers the lower row is empty, and both panels lose the same height so that the
  // frame still fits its content.
  if (question.option3) return;
  dropSecondRow(view(*this, "pnlMid"));
  dropSecondRow(view(*this, "pnlMain"));
}

void QAndAAlertLayer::optionOnClicked(int answer) {
  // A second finger may have been on another answer.
  if (getHiding()) return;
  // A question may have several right answers: with correct_ {1, 3}, answer 3 pays cReward_ and
  // answer 2 pays iReward_.
  const bool right = std::ranges::find(correct_, answer) != correct_.end();
  const QuizResult result{.cFlag = right, .rwGold = right ? cReward_ : iReward_};
  gMgr->getPetManager().wallet().goldReward(result.rwGold);
  showAlert<QAndAResultAlertLayer>(result, showAd());
  hide();
}

}  // namespace lumora
