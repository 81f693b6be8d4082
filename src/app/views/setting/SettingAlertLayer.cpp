/*
 * Builds the tabbed dialog and switches between its pages. The frame, three hidden pages and the
 * tab menu are created in init, which ends in reloadView to mark the starting tab and show its
 * page. A tap in the menu comes back through tabMenuDidSelectedTab and goes to showView, which
 * swaps the visible page and stores the id in the settings manager. The next dialog's constructor
 * reads that id, unless it is given one.
 */
#include "app/views/setting/SettingAlertLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/setting/SettingManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/Application.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/views/public/ServiceProtocolAlertLayer.h"
#include "app/views/public/SubAlertFrameNode.h"
#include "common/LaunchState.h"

namespace lumora::setting {
namespace {

constexpr float kBelowCentre = 10;
constexpr Size kMenuSize{252, 464};
constexpr float kInset = 8;

}  // namespace

SettingAlertLayer::SettingAlertLayer(Size size, std::optional<int64_t> markTabId)
    : AlertLayerBase(AlertId::kSettingAlertLayer),
      size_(size),
      startTabId_(markTabId.value_or(gMgr->getSettingManager().getMarkTabId())) {}

void SettingAlertLayer::init() {
  currentController().addPlist("texture/setting.plist");
  addBlockLayer();
  setEnableOutside(true);

  auto root = create<Node>();
  root->setName("pnlMain");
  root->setContentSize(size_);
  root->setAnchorPoint(kAnchorCenter);
  root->setPosition({contentSize().width / 2, contentSize().height / 2 - kBelowCentre});
  fitToScreen(*root, {size_.width + SubAlertFrameNode::border().width, size_.height});
  Node& content = setRootNode(std::move(root));
  setBlock(content);

  content.add<SubAlertFrameNode>(SubAlertFrameNode::Params{.size = size_,
                                                           .titleImage = "#alert_title_setting.png",
                                                           .showFrameBg = false,
                                                           .frameNodeDidClickedClose = [this] { close(); }});

  // With the default size the page starts at x = 958 - 690 - 8 = 260, just where the menu ends: 8
  // + 252. A change to one width needs the other checked.
  const Vec2 pageAt{size_.width - kPageSize.width - kInset, kInset};
  // All pages lie at the same place and start hidden, so showView must reveal one.
  const auto placePage = [&](auto page, const char* name) {
    page->setName(name);
    page->setPosition(pageAt);
    page->setVisible(false);
    return content.addChild(std::move(page));
  };
  settingPage_ = placePage(create<SettingLayer>(), "pageSetting");
  problemsPage_ = placePage(create<ProblemsLayer>(), "pageProblems");
  auto about = create<AboutLayer>();
  about->setTarget(this);
  aboutPage_ = placePage(std::move(about), "pageAbout");

  auto menu = create<SettingTabMenuNode>(kMenuSize, startTabId_);
  menu->setName("nodeTabMenu");
  menu->setTarget(this);
  menu->setPosition({kInset, size_.height - kMenuSize.height - kInset});
  tabMenu_ = content.addChild(std::move(menu));

  // Set directly because reloadView returns at once without an id; showView then stores it. The
  // pages and the menu must exist by now.
  selectedTabId_ = startTabId_;
  reloadView();
}

std::string SettingAlertLayer::getTextWithShadow(std::string_view text) {
  return fmt::format("<div shadow=1,-1,1,#000000>{}</div>", text);
}

RichLabel& SettingAlertLayer::getNormalRichLabel(std::string_view text, Node& parent, float size, TextAlign align) {
  auto* label = parent.add<RichLabel>(RichLabel::Params{.fontSize = size, .fontColor = kWhite, .align = align});
  label->setString(text);
  return *label;
}

void SettingAlertLayer::setSelectedTabId(int64_t id) {
  selectedTabId_ = id;
  gMgr->getSettingManager().setMarkTabId(id);
}

// The menu gets the id before it is rebuilt, since its cells compare themselves with that id as
// they are made.
void SettingAlertLayer::reloadView() {
  if (!selectedTabId_) return;
  tabMenu_->setSelectedId(selectedTabId_);
  tabMenu_->reloadListView();
  showView(*selectedTabId_);
}

PageBase* SettingAlertLayer::pageFor(int64_t id) const {
  if (id == kSetting) return settingPage_.get();
  if (id == kProblems) return problemsPage_.get();
  if (id == kAbout) return aboutPage_.get();
  return nullptr;
}

// Only a real page can end the call early. Going from kSetting to kRules hides the settings page,
// leaves shownPage_ null and still stores 2; going back to kSetting then finds no page shown and
// reveals it again.
void SettingAlertLayer::showView(int64_t id) {
  PageBase* page = pageFor(id);
  if (page && shownPage_ == page) return;
  if (shownPage_) shownPage_->hidePanel();
  if (page) page->showPanel();
  shownPage_ = page;
  setSelectedTabId(id);
}

// A cell without data sends null, and the shown page stays.
void SettingAlertLayer::tabMenuDidSelectedTab(SettingTabMenuNode& /*menu*/, const SettingTabData* tab) {
  if (tab) showView(tab->getTId());
}

void SettingAlertLayer::onAboutCheckUpdateClicked() { gLaunch->appToLaunch->checkUpdate(false); }

void SettingAlertLayer::onAboutServiceProtocolClicked() { showServiceProtocolAlertLayer(); }

void SettingAlertLayer::onExit() {
  AlertLayerBase::onExit();
  gZySTMgr->stAlertDuration("设置", secondsOpen());
}

}  // namespace lumora::setting
