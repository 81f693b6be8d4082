/*
 * Shows the configured games in a single row, with a grid that asks newGameCell() for a cell by
 * its index in dataSource_. A tap reports the click, stores a flag for the game, hides its badge
 * and opens its address. The flag is kept under a key made from the game's id, which is how a
 * badge stays away the next time the dialog is built.
 */
#include "app/views/alert/event/QRGamesAlertLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/public/RedPointNode.h"
#include "common/LaunchState.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr Size kCellSize{210, 210};
constexpr Size kCellPadding{10, 10};
constexpr Size kPictureSize{121, 121};
/// This many cells lie centred in the frame.
constexpr float kCellsAcross = 2;

// Game 12 is stored as "kQrGameClicked_12". openGame() writes this key and isQrGameClicked() reads
// it, so another format would bring back the badges of games tapped before.
std::string clickedKeyName(int64_t id) { return fmt::format("kQrGameClicked_{}", id); }

void openGame(const QrGameConfig& game, RedPointNode& badge) {
  // The report reads the badge's visibility, so it has to come before hide(), or a first tap would
  // look like a repeated one.
  gZySTMgr->stLEHongzuanTxAlertClicked(game.name, badge.isVisible());
  setValue(Key<bool>{clickedKeyName(game.id)}, true);
  badge.hide();
  gAppMiddleMgr->app_openQrGame(game.url);
}

std::unique_ptr<Node> newGameCell(const QrGameConfig& game) {
  auto cell = getCcsViewByName("ccs/app/alert/node_qrgame_cell");
  cell->setName(fmt::format("game{}", game.id));
  view<Label>(*cell, "labName").setText(game.title);

  auto* badge = view(*cell, "nodeBadge").add<RedPointNode>(0, TextAlign::kLeft);
  badge->setContent(game.bubble);
  badge->setVisible(!isQrGameClicked(game.id));

  auto picture = create<NetImage>(gLaunch->LaunchResPath() + game.icon, kLoadingPicture, kPictureSize);
  // The handler keeps its own copy of the game, because the reference points into dataSource_,
  // which reloadView() replaces. The badge is a plain pointer, and belongs to the same cell as the
  // button that uses it.
  view(*cell, "nodePicture")
      .addChild(ButtonHelper::createScaleButton(std::move(picture), 0.96f))
      ->onButtonClicked([game, badge] { openGame(game, *badge); });
  return cell;
}

}  // namespace

void QRGamesAlertLayer::init() {
  setLayout("ccs/app/alert/layer_qrgames_alert");
  setCloseButton();

  Node& frame = view(*this, "pnlScrollView");
  // Centres two cells with their padding: in a frame 500 wide, (500 - 2 * (210 + 10)) / 2 leaves
  // 30 on either side. A frame narrower than 440 would give a negative margin.
  const float margin = (frame.contentSize().width - kCellsAcross * (kCellSize.width + kCellPadding.width)) / 2;
  const GridViewLayer::Layout layout{.row = 1,
                                     .cellSize = kCellSize,
                                     .cellPaddingSize = kCellPadding,
                                     .viewPadding = {.left = margin, .top = 5, .right = margin, .bottom = 5},
                                     .isFillLeftRight = true,
                                     .autoEnableScroll = true};
  gridView_ = frame.add<GridViewLayer>(frame.contentSize(), layout,
                                       [this](size_t index) { return newGameCell(dataSource_[index]); });
  reloadView();
}

void QRGamesAlertLayer::reloadView() {
  // A missing configuration counts as an empty list. The list is replaced before the grid gets its
  // new count, since the cells are built from it by index.
  dataSource_ = gMgr->getAdManager().getAdAppConfig().value_or(std::vector<QrGameConfig>{});
  gridView_->setCellNumber(dataSource_.size());
  gridView_->reloadView();
}

void QRGamesAlertLayer::close() {
  // Taps in this dialog may have changed what isQrGameClicked() answers, so whoever shows red
  // points is told to refresh.
  sendMsg(EVENT_REFRESH_REDPOINT);
  askTargetToClose();
}

bool isQrGameClicked(int64_t id) { return getValue(Key<bool>{clickedKeyName(id)}); }

Weak<QRGamesAlertLayer> showQrGamesAlert() { return showAlert<QRGamesAlertLayer>(); }

}  // namespace lumora
