/*
 * Adds a list of skills to the level-up dialog and carries out the payments that start them. The
 * subclass supplies the skill rows, the staff level and whether an effect is running. Both ways of
 * paying go through skillsToStart; diamonds are answered by an event and a video by its callbacks,
 * and success leads to didSkillStart. That method only redraws from the models, so it may run more
 * than once for the same start.
 */
#include "app/views/alert/facility/StaffAlertLayer.h"

#include "app/configs/Table.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/FacilityRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Skills.h"
#include "app/models/pet/wallet/DiamondLedger.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/public/Offers.h"

namespace lumora {
namespace {

constexpr float kRowHeight = 164;
constexpr float kListMargin = 2;
constexpr float kEffectScale = 1.3f;

}  // namespace

void StaffAlertLayer::init() {
  setLevelUpLayout(member_.layout);
  initSkillList();
  // The offer is reported only if this member has a skill to start, the same condition that
  // skillsToStart sets before a payment.
  if (!gMgr->getPetManager().skills().getCanStartSkills(member_.kind).empty()) {
    reportOffer(kAdPosSkill, statIndex());
  }
  reloadView();
}

void StaffAlertLayer::initSkillList() {
  dataSource_ = skillRows();
  // The start-all row goes in front of the subclass's skills. The cells keep references to these
  // config rows, so the rows must outlive the dialog.
  dataSource_.insert(dataSource_.begin(), &gTables->skills().at(SkillId::kActivateAll));

  Node& panel = view(*this, "pnlScrollView");
  const GridViewLayer::Layout layout{.column = 1,
                                     .cellSize = {panel.contentSize().width, kRowHeight},
                                     .cellPaddingSize = member_.cellPadding,
                                     .viewPadding = {kListMargin, kListMargin, kListMargin, kListMargin}};
  gridView_ = panel.add<GridViewLayer>(panel.contentSize(), layout, [this](size_t index) {
    auto row = create<SkillCellNode>(member_.kind, *dataSource_[index]);
    row->setTarget(this);
    return row;
  });
  gridView_->setCellNumber(dataSource_.size());
  gridView_->reloadView();
}

void StaffAlertLayer::onEnterTransitionFinish() {
  const auto handleResponseChangeDiamond = [this](const DiamondAnswer& answer) {
    if (answer.ok() && answer.actId == kDiamondUseSkill) didSkillStart();
  };
  regMsg(this, handleResponseChangeDiamond, EVENT_RESPONSE_CHANGE_DIAMOND);
  // When that reply was lost, the ledger starts the skills later and gives no second answer.
  regMsg(
      this, [this] { didSkillStart(); }, EVENT_SKILL_START);
  // The effect first appears here, once the dialog has finished entering, and not in init.
  refreshSkillEffect();
}

void StaffAlertLayer::refreshRows() { gridView_->refreshCells<SkillCellNode>(); }

void StaffAlertLayer::reloadSkills() {
  refreshRows();
  reloadView();
  refreshSkillEffect();
}

std::vector<SkillId> StaffAlertLayer::skillsToStart(std::string_view payment) const {
  const Skills& skills = gMgr->getPetManager().skills();
  // This member's skills decide whether anything may start, but the payment then covers both
  // members. If only the other member has a ready skill, the toast is shown and nothing is paid.
  // The click is counted only after this test.
  if (skills.getCanStartSkills(member_.kind).empty()) {
    showToast("当前无可使用的技能");
    return {};
  }
  gZySTMgr->stLESkillCellClicked(member_.statName, staffLevel(), statIndex(), payment);
  return skills.getCanStartSkills(SkillKind::kBoth);
}

void StaffAlertLayer::didDiamondOnClicked(int64_t change) {
  std::vector<SkillId> ids = skillsToStart("钻石");
  if (ids.empty()) return;
  // The skill ids travel with the request, so the ledger knows what to start. Nothing is redrawn
  // here, as the skills don't run until the payment has gone through.
  gMgr->getPetManager().diamonds().requestChangeDiamond(
      {.actId = kDiamondUseSkill, .chgValue = change, .skillIds = std::move(ids)}, kAdPosSkill, statIndex());
}

void StaffAlertLayer::didVedioOnClicked() {
  std::vector<SkillId> ids = skillsToStart("广告");
  if (ids.empty()) return;
  // A missed video starts no skill, so refreshing the rows is enough there, while a reward also
  // changes the price and the effect.
  video_.play({kAdPosSkill, SkillsAward{std::move(ids)}, statIndex(), kDiamondUseSkill},
              {.rewarded = [this] { didSkillStart(); }, .missed = [this] { refreshRows(); }});
}

// Brings the effect in line with isSkillEffecting and can be called at any time. One that is
// already playing is left alone, so that a redraw doesn't start it over.
void StaffAlertLayer::refreshSkillEffect() {
  if (!isSkillEffecting()) {
    if (effectAnim_) effectAnim_->removeFromParent();
    return;
  }
  if (effectAnim_) return;
  Node& figure = view(*this, "imgSprite");
  // The point is the middle of the figure's lower edge, moved by the member's offset: a width of
  // 200 and an offset of 10 give x 110.
  const Vec2 feet{figure.contentSize().width / 2 + member_.effectOffsetX, 0};
  effectAnim_ = addAndPlayCsbNodeAnim(figure, feet, "ccs/app/vfxs/node_skill_effecting", 0, /*loop=*/true).node;
  effectAnim_->setName("effectAnim");
  // A negative order draws the child behind the figure that it belongs to.
  effectAnim_->setZOrder(-1);
  effectAnim_->setScale(kEffectScale);
}

}  // namespace lumora
