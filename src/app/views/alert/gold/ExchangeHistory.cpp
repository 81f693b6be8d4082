/*
 * Feeds exchange results into the list through one queue that holds both records and totals.
 * show() empties the queue into the list, refills it and starts insertExchangeHis(), which inserts
 * a row and schedules itself until nothing is left.
 */
#include "app/views/alert/gold/ExchangeHistory.h"

#include <fmt/format.h>

#include "app/uikit/NodeEx.h"
#include "app/utils/NumberText.h"
#include "engine/text/Label.h"
#include "engine/widget/ListView.h"

namespace lumora {
namespace {

constexpr double kSecondsPerRow = 0.4;
constexpr Color kOddRowColor{136, 196, 255};

std::unique_ptr<Node> newRow(std::string_view layout, double gold) {
  auto row = getCcsViewByName(layout);
  view<Label>(*row, "labGold").setText(getNumberStr(gold));
  return row;
}

}  // namespace

ExchangeHistory::ExchangeHistory(Node& frame) : frame_(&frame), list_(&view<ListView>(frame, "listView")) {
  frame.setVisible(false);
}

void ExchangeHistory::show(const ExchangeResult& result) {
  // Without this the assign() below would drop rows that are still waiting.
  flush();
  pending_.assign(result.records.begin(), result.records.end());
  if (result.records.size() > 1) pending_.emplace_back(result.total);
  frame_->setVisible(true);
  insertExchangeHis();
}

void ExchangeHistory::flush() {
  // The scheduled step must go too, or it would run on beside the one that the next show() starts.
  stopAllActions();
  while (!pending_.empty()) insertNextRow();
}

void ExchangeHistory::insertExchangeHis() {
  if (pending_.empty()) return;
  playEffect("click3");
  insertNextRow();
  // Ten exchanges and their total make 11 rows, the last one 10 * 0.4 = 4 seconds after the first.
  performWithDelay([this] { insertExchangeHis(); }, kSecondsPerRow);
}

void ExchangeHistory::insertNextRow() {
  // The row is built before the pop, as `entry` refers to the front of the queue.
  auto row = std::visit([this](const auto& entry) { return newExchangeNode(entry); }, pending_.front());
  pending_.pop_front();
  // The list lines its items up in drawing order.
  row->setZOrder(-++rowCount_);
  list_->pushBackItem(std::move(row));
}

std::unique_ptr<Node> ExchangeHistory::newExchangeNode(const ExchangeRecord& record) {
  auto row =
      newRow(record.diamond == 0 ? "ccs/app/alert/node_exchange_his_freecell" : "ccs/app/alert/node_exchange_his_cell",
             record.gold);
  // The first row after a total has index 1 and is tinted, the second is white. Single exchanges
  // add no total, so their rows go on alternating.
  view(*row, "pnlColor").setColor(++listIndex_ % 2 == 0 ? kWhite : kOddRowColor);
  if (record.rate > 1) view<Label>(*row, "labRate").setText(fmt::format(" {}倍", record.rate));
  return row;
}

std::unique_ptr<Node> ExchangeHistory::newExchangeNode(const ExchangeTotal& total) {
  listIndex_ = 0;
  return newRow("ccs/app/alert/node_exchange_his_total", total.goldTotal);
}

}  // namespace lumora
