/*
 * Shows one rule text at a time, chosen by tab. Init wires the tabs and then chooses the first one
 * through the same method as a click, so the opening tab is reported to the statistics as well.
 * Choosing a tab builds its scroll view if it has none yet, then sets the visibility of every
 * built view, tab mark and extra node from the chosen number.
 */
#include "app/views/alert/account/HelpAlertLayer.h"

#include "app/configs/rows/GuideRows.h"
#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/TextViews.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/alert/account/HelpTables.h"

namespace lumora {
namespace {

constexpr int kTabCount = 6;
constexpr float kGapAboveTable = 10;

std::string tabName(int tab) { return "btnTab" + std::to_string(tab); }

// Null means that the tab has only its text. The rate table has fixed columns, while the unit
// table is fitted to the given width.
std::unique_ptr<Node> tableOf(int tab, float width) {
  if (tab == kHelpTabGoldExchange) return create<HelpRwRateNode>();
  if (tab == kHelpTabUnits) return create<HelpNumberNode>(width);
  return nullptr;
}

// The text is wrapped at the view's width and its height is left open, so the label's own size
// tells how long the page must be.
std::unique_ptr<Node> newScrollTxt(Size viewSize, const std::string& text, std::unique_ptr<Node> table) {
  auto label = create<Label>(
      text, TextStyle{.size = 24, .color = Color::rgb(0x8B5B11), .lineHeight = 30, .dimensions = {viewSize.width, 0}});
  if (!table) return createScrollText(viewSize, std::move(label));

  // Positions count from the bottom, so the table stays at 0 and the text stands on top of it:
  // above a table 360 high, the text begins at 370.
  const float textFoot = table->contentSize().height + kGapAboveTable;
  auto page = create<Node>();
  page->setContentSize({viewSize.width, textFoot + label->contentSize().height});
  label->setAnchorPoint({0, 0});
  label->setPosition({0, textFoot});
  page->addChild(std::move(label));
  page->addChild(std::move(table));
  return createScrollText(viewSize, std::move(page));
}

}  // namespace

void HelpAlertLayer::init() {
  setLayout("ccs/app/alert/layer_help_alert");
  setCloseButton();
  for (int tab = 1; tab <= kTabCount; ++tab) setClickHandler(*this, tabName(tab), [this, tab] { funOnClicked(tab); });
  funOnClicked(firstTab_);
}

void HelpAlertLayer::funOnClicked(int tab) {
  // Rows count from 0 and tabs from 1, so tab 5 reads row 4. The rule table needs a row for each
  // of the six tabs.
  const RuleRow& rule = gMgr->getPetManager().tables().getRuleConfigs().at(tab - 1);
  gZySTMgr->stLEHelpAlertClicked(rule.name);

  if (!helpContents_.contains(tab)) {
    Node& panel = view(*this, "pnlScroll");
    const Size size = panel.contentSize();
    helpContents_[tab] = panel.addChild(newScrollTxt(size, rule.content, tableOf(tab, size.width)));
  }
  for (int other = 1; other <= kTabCount; ++other) view(view(*this, tabName(other)), "imgOn").setVisible(other == tab);
  // The map holds only the tabs chosen so far, and a view built just above is among them.
  for (const auto& [other, content] : helpContents_) content->setVisible(other == tab);
  view(*this, "nodeDuel").setVisible(tab == kHelpTabPlunder);
  view(*this, "nodeHoard").setVisible(tab == kHelpTabGoldExchange);
}

Weak<HelpAlertLayer> showHelpAlert(int index) { return showAlert<HelpAlertLayer>(index); }

}  // namespace lumora
