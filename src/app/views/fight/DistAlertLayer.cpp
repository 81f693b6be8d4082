/*
 * Lets the player choose and order the pets for a fight, with the pets' soldier marks as the
 * record of the line-up. A tap on a grid card changes a mark, and reloadView then brings the
 * slots, the grid cards, the total and the fight button into line with the marks. Drags are
 * handled by the slots node, which reports back through DistDragDelegate. The dialog has two
 * arrangements: distOnClicked slides the rows to the compact one and shows the grid's panel, and
 * okOnClicked slides them back.
 */
#include "app/views/fight/DistAlertLayer.h"

#include "app/models/Managers.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/NumberText.h"
#include "app/views/public/GridViewLayer.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr size_t kColumns = 4;
constexpr float kGridCardScale = 0.79f;
constexpr float kGridGap = 10;
constexpr double kSlideSeconds = 0.2;
constexpr Size kRowSize{652, 284};
constexpr Size kRowSizeWithButtons{674, 370};
constexpr float kCompactBadgeScale = 0.68f;

}  // namespace

void DistAlertLayer::init() {
  setLayout("ccs/app/alert/layer_pet_district");
  // The candidates come before initGrid, whose cells index into them, and the list is not replaced
  // later, so the indices held by the click handlers stay valid.
  candidates_ = gMgr->getPetManager().battle().getCanWarPetDatas(params_.fightMode);
  initHeader();
  initEnemyRow();
  slots_ = view(view(*this, "pnlMe"), "pnlWar").add<DistDragNode>(params_.fightMode);
  slots_->setTarget(this);
  initGrid();
  view<Label>(*this, "labTips").setText(gMgr->getGuideManager().getOneTips());

  setCloseButton("btnReturn");
  setClickHandler(*this, "btnFight", [this] { app->enterScene(params_); });
  setClickHandler(*this, "btnDist", [this] { distOnClicked(); });
  setClickHandler(*this, "btnAuto", [this] { autoOnClicked(); });
  setClickHandler(*this, "btnOk", [this] { okOnClicked(); });
  reloadView();
}

void DistAlertLayer::initHeader() {
  view(*this, "imgGkNo").setVisible(params_.isTower());
  view<Label>(*this, "labGkNo").setText(std::to_string(params_.gkNo));
  if (!isKuanPing()) return;
  // The place markers move down with pnlHim, or slideRows would later bring the row back to its
  // unshifted height.
  for (const char* name : {"imgGkNo", "btnReturn", "pnlHim", "pnlHimPlace", "pnlHimCompactPlace"}) {
    Node& node = view(*this, name);
    node.setPositionY(node.position().y - kNotchHeight);
  }
}

void DistAlertLayer::initEnemyRow() {
  const PetList& enemies = params_.himWarDatas();
  Node& row = view(view(*this, "pnlHim"), "pnlWar");
  for (int position = 1; const PetPtr& enemy : enemies) {
    enemy->property2 = PetElement::kNone;
    row.add<PetCardNode>(FightSide::kRival, params_.fightMode, enemy)->setPosition(DistDragNode::placeOf(position++));
  }
  view<Label>(*this, "labHimSword").setText(getNumberStr(BattleRules::getPetsSword(enemies)));
}

void DistAlertLayer::initGrid() {
  Node& window = view(*this, "pnlScrollView");
  const Size cell = PetCardNode::kSize * kGridCardScale;
  // Half of the width that is left after four cells, each counted with one gap, goes to either
  // side.
  const float margin = (window.contentSize().width - kColumns * (cell.width + kGridGap)) / 2;
  const GridViewLayer::Layout layout{.column = kColumns,
                                     .cellSize = cell,
                                     .cellPaddingSize = {kGridGap, kGridGap},
                                     .viewPadding = {margin, kGridGap, margin, kGridGap}};
  auto* grid =
      window.add<GridViewLayer>(window.contentSize(), layout, [this](size_t at) { return gridCellAtIndex(at); });
  grid->setBounceable(false);
  grid->setCellNumber(candidates_.size());
  grid->reloadView();
}

std::unique_ptr<Node> DistAlertLayer::gridCellAtIndex(size_t index) {
  auto holder = create<Node>();
  auto* card = holder->add<PetCardNode>(FightSide::kPlayer, params_.fightMode, candidates_[index]);
  card->setScale(kGridCardScale);
  card->reloadWarState();
  // Kept so that reloadView can refresh the cards without rebuilding the grid.
  gridCards_.emplace_back(card);
  auto cell = ButtonHelper::createScaleButton(std::move(holder), 0.98f, PetCardNode::kSize * kGridCardScale);
  cell->setName("pet" + std::to_string(index + 1));
  cell->onButtonClicked([this, index] { petOnClicked(*candidates_[index]); });
  return cell;
}

void DistAlertLayer::petOnClicked(PetData& pet) {
  // A mark of 0 means that the pet is not in the line-up; a positive one is its position.
  if (pet.soldier > 0) return cancelOutFight(pet);
  // Emptiness is read from the slot cards and not from the marks, so a change of a mark must be
  // followed by reloadView before the next tap.
  const std::optional<int> position = slots_->getEmptyWarPosition();
  if (!position) return showToast(ToastId::kRestSeatFull);
  pet.soldier = *position;
  setChangeFlag(true);
  reloadView();
}

void DistAlertLayer::cancelOutFight(PetData& pet) {
  pet.soldier = 0;
  setChangeFlag(true);
  reloadView();
}

void DistAlertLayer::reloadView() {
  const PetList deployed = gMgr->getPetManager().battle().getWarPetDatas();
  slots_->resetData(deployed);
  for (const auto& card : gridCards_) card->reloadWarState();
  view<Label>(*this, "labMySword").setText(getNumberStr(BattleRules::getPetsSword(deployed)));
  view<Button>(*this, "btnFight").setEnabled(!deployed.empty());
}

void DistAlertLayer::distOnClicked() {
  reportClick("更换阵容");
  showNodes({"pnlBottom", "btnReturn"}, false);
  showNodes({"pnlDistrict"}, true);
  // The buttons and the removal by tap wait for the end of the slide, so a tap on a card on its
  // way there takes no pet out.
  slideRows(true, [this] {
    showNodes({"btnAuto", "btnOk"}, true);
    slots_->setDisting(true);
  });
}

// The grid keeps its pets and their order.
void DistAlertLayer::autoOnClicked() {
  reportClick("一键上阵");
  // Called for the default marks that it sets on the pets; the list it returns is not needed.
  gMgr->getPetManager().battle().getCanWarPetDatas(params_.fightMode);
  reloadView();
}

void DistAlertLayer::okOnClicked() {
  reportClick("完成");
  // Removal by tap ends before the slide starts, and the bottom panel returns when the rows have
  // arrived.
  slots_->setDisting(false);
  showNodes({"btnAuto", "btnOk", "pnlDistrict"}, false);
  showNodes({"btnReturn"}, true);
  slideRows(false, [this] { showNodes({"pnlBottom"}, true); });
}

// The layout marks both places of everything that moves, with nodes named after it.
void DistAlertLayer::slideRows(bool compact, std::function<void()> arrived) {
  const auto placeOf = [compact](const Node& node) {
    // For pnlHim this finds pnlHimCompactPlace or pnlHimPlace under the same parent, so the
    // marker's position can be used for the node as it is.
    return view(*node.parent(), node.name() + (compact ? "CompactPlace" : "Place")).position();
  };
  Node& pnlHim = view(*this, "pnlHim");
  Node& pnlMe = view(*this, "pnlMe");
  view(pnlMe, "imgWarBg").setContentSize(compact ? kRowSizeWithButtons : kRowSize);
  for (Node* badge : {&view(pnlHim, "imgSword"), &view(pnlMe, "imgSword")}) {
    badge->setScale(compact ? kCompactBadgeScale : 1);
    badge->setPosition(placeOf(*badge));
  }
  for (Node* row : {&pnlHim, &view(*this, "nodeLine"), &pnlMe}) {
    // A slide still under way is dropped, or two moves would pull on the same row.
    row->stopAllActions();
    row->runAction(act::moveTo(kSlideSeconds, placeOf(*row)));
  }
  pnlMe.performWithDelay(std::move(arrived), kSlideSeconds);
}

void DistAlertLayer::showNodes(std::initializer_list<const char*> names, bool visible) {
  for (const char* name : names) view(*this, name).setVisible(visible);
}

void DistAlertLayer::reportClick(std::string_view button) const {
  // changeFlag_ is set by taps that alter the line-up and by drags, but not by btnAuto.
  gZySTMgr->stLEDistAlertClicked(params_.fightMode, button, changeFlag_);
}

Weak<DistAlertLayer> showDistAlert(FightParams params) { return pushAlert<DistAlertLayer>(std::move(params)); }

}  // namespace lumora
