/*
 * Turns a list of entries into a one-column grid in which each cell is an AlertButtonsNode holding
 * a single button.
 */
#include "app/views/public/ScrollButtonNode.h"

#include <map>

#include "app/views/public/AlertButtonsNode.h"
#include "app/views/public/GridViewLayer.h"

namespace lumora {
namespace {

constexpr Size kCellSize{400, 136};
// The half cell leaves the fifth button cut off at the edge, which shows that the list goes on:
// 4.5 cells of 136 make a height of 612.
constexpr float kCellsInView = 4.5f;

std::unique_ptr<Node> makeCell(const ScrollButtonNode::Entry& entry) {
  using enum ScrollButtonNode::Id;
  // Every Id needs its look here, since at() throws for an id that is not in the map.
  static const std::map<ScrollButtonNode::Id, AlertButton::Kind> kLooks{{kShare, AlertButton::kShare},
                                                                        {kDiamond, AlertButton::kDiamond},
                                                                        {kVedio, AlertButton::kVedioRwRate},
                                                                        {kClose, AlertButton::kClose},
                                                                        {kResearch, AlertButton::kResearch},
                                                                        {kAddCount, AlertButton::kVedioAddCount},
                                                                        {kCountOver, AlertButton::kCountOver},
                                                                        {kYfb, AlertButton::kDoubled},
                                                                        {kNxtGk, AlertButton::kNextFloor},
                                                                        {kRefight, AlertButton::kRefight},
                                                                        {kOk, AlertButton::kOk}};
  // The entry is captured by value, so the button does not depend on a reference into dataSource_.
  // An entry without a callback gives a button that does nothing.
  const auto clicked = [entry](Button&) {
    if (entry.callback) entry.callback(entry.id);
  };
  return create<AlertButtonsNode>(std::vector<AlertButton>{{.id = kLooks.at(entry.id), .callback = clicked}});
}

}  // namespace

void ScrollButtonNode::init() {
  setContentSize({kCellSize.width, kCellSize.height * kCellsInView});
  const GridViewLayer::Layout layout{
      .column = 1, .cellSize = kCellSize, .cellPaddingSize = {0, 2}, .autoEnableScroll = true};
  // The cells read dataSource_ by index, so it has to stay as long as the cell number set below.
  auto* grid = add<GridViewLayer>(contentSize(), layout, [this](size_t index) { return makeCell(dataSource_[index]); });
  grid->setCellNumber(dataSource_.size());
  grid->reloadView();
}

}  // namespace lumora
