/*
 * Draws a row of the skill list in one of two forms, chosen by startsAll: the state of one skill,
 * or the buttons that start them all with their cost. The form is fixed in init, and refreshView
 * later redraws only what can change. Paying and starting are left to the target. An ordinary row
 * follows its skill from use to rest by countdowns, and tells the target when one runs out.
 */
#include "app/views/alert/facility/SkillCellNode.h"

#include <fmt/format.h>

#include "app/configs/rows/FacilityRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/wallet/Wallet.h"
#include "app/uikit/NodeEx.h"
#include "app/views/public/Countdown.h"
#include "app/views/public/Offers.h"
#include "base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr Color kTooDearColor{255, 34, 0};
constexpr TextOutline kTooDearOutline{kWhite, 3};

struct TextColors {
  Color title;
  Color detail;
};
constexpr TextColors kOpenColors{{144, 95, 21}, {234, 110, 0}};
constexpr TextColors kLockedColors{{133, 133, 133}, {152, 152, 152}};

}  // namespace

bool SkillCellNode::startsAll() const { return skillConfig_.id == SkillId::kActivateAll; }

void SkillCellNode::init() {
  setName(fmt::format("skill{}", static_cast<int>(skillConfig_.id)));
  setContentSize(addChild(getCcsViewByName("ccs/app/alert/node_skill_cell"))->contentSize());
  view(*this, "nodeSkill").setVisible(!startsAll());
  view(*this, "nodeBtns").setVisible(startsAll());
  if (startsAll()) {
    initButtons();
  } else {
    view<Sprite>(*this, "imgCard").setImage("#alert_card.png");
    view<Sprite>(*this, "spriteIcon").setImage(fmt::format("#buff_icon_{}.png", static_cast<int>(skillConfig_.id)));
    view<Label>(*this, "labTitle").setText(skillConfig_.title);
    view<Label>(*this, "labDetail").setText(skillConfig_.detail);
    // The division is done in double to keep parts of a minute: a cTime of 90 gives 1.5.
    view<Label>(*this, "labCTime")
        .setText("持续时间" + numberText(static_cast<double>(skillConfig_.cTime) / 60) + "分钟");
  }
  refreshView();
}

void SkillCellNode::initButtons() {
  // The layout's own look must be saved before reloadStartAll first paints the cost, or the
  // too-dear colours could be taken for the normal ones.
  costLook_ = view<Label>(*this, "labValue").style();
  Button* video = setClickHandler(*this, "btnAD", [this] { getTarget()->didVedioOnClicked(); });
  // The cost is passed as a change of the balance, so a dCost of 30 goes out as -30.
  Button* diamond =
      setClickHandler(*this, "btnDiamond", [this] { getTarget()->didDiamondOnClicked(-skillConfig_.dCost); });
  // Whether a video is allowed is asked once, when the row is made. If it isn't, the diamond
  // button takes the middle of the row alone.
  if (adPositions().checkAdAllowShowByPositionId(kAdPosSkill, AdKind::kVideo)) return;
  video->setVisible(false);
  diamond->setPositionY(0);
}

void SkillCellNode::refreshView() { startsAll() ? reloadStartAll() : reloadSkill(); }

void SkillCellNode::reloadStartAll() {
  const PetManager& pets = gMgr->getPetManager();
  const bool affordable = !pets.wallet().isTooDear(skillConfig_.dCost);
  Label& cost = view<Label>(*this, "labValue");
  cost.setText(std::to_string(skillConfig_.dCost));
  // Both branches set the colour and the outline, so a cost that was too dear gets its normal look
  // back once the balance suffices.
  cost.setTextColor(affordable ? costLook_.color : kTooDearColor);
  cost.setOutline(affordable ? costLook_.outline : kTooDearOutline);
  view(*this, "imgRedPoint").setVisible(!pets.skills().getCanStartSkills(sfFlag_).empty());
}

// Shows the one group of nodes that fits the skill's state and hides the others. The skill must
// have both a state and data in Skills, since the two lookups are unwrapped here.
void SkillCellNode::reloadSkill() {
  const Skills& skills = gMgr->getPetManager().skills();
  const SkillState state = skills.getSkillState(skillConfig_.id).value();
  const SkillData& skill = *skills.getSkillData(skillConfig_.id);
  const bool locked = state == SkillState::kLocked;

  Node& inUse = view(*this, "nodeState1");
  Node& cooling = view(*this, "nodeState2");
  view(*this, "nodeState0").setVisible(state == SkillState::kReady);
  inUse.setVisible(state == SkillState::kActive);
  cooling.setVisible(state == SkillState::kCooling);
  view(*this, "nodeState9").setVisible(locked);
  view<Label>(*this, "labInfo").setText(fmt::format("{}级开放", skillConfig_.level));

  setGray(locked);
  const TextColors& colors = locked ? kLockedColors : kOpenColors;
  view<Label>(*this, "labTitle").setTextColor(colors.title);
  view<Label>(*this, "labDetail").setTextColor(colors.detail);

  // Both countdowns are stopped before one is started. Otherwise a skill that went from use to
  // rest would leave the old one running, and its end would call the target again. Both labels
  // have the same name, so each is looked up within its own group.
  stopCountdown(view<Label>(inUse, "labTime"));
  stopCountdown(view<Label>(cooling, "labTime"));
  if (state == SkillState::kActive) updateRemainTime(inUse, skill.useEndTime);
  if (state == SkillState::kCooling) updateRemainTime(cooling, skill.coolEndTime);
}

void SkillCellNode::updateRemainTime(const Node& group, int64_t endTime) {
  const auto moveOn = [this] {
    // The target comes first, as StaffAlertLayer also has to redraw the price and the effect. The
    // row then redraws itself, so it moves on even without a target.
    if (getTarget()) getTarget()->didSkillEnd();
    reloadSkill();
  };
  startCountdown(view<Label>(group, "labTime"), endTime, {.onEnd = moveOn});
}

}  // namespace lumora
