// Runs the results of gold exchanges into a list, a row at a time, the newest on top.
#pragma once

#include <deque>
#include <variant>

#include "app/uikit/ViewBase.h"
#include "app/views/alert/gold/ExchangeResult.h"

namespace lumora {

class ListView;

/// Draws nothing itself.
class ExchangeHistory : public NodeBase {
 public:
  /// The frame holds "listView", and stays hidden until the first result.
  explicit ExchangeHistory(Node& frame);

  /// Several exchanges are followed by their total.
  void show(const ExchangeResult& result);
  /// Inserts at once what is still to come.
  void flush();

 private:
  void insertExchangeHis();
  void insertNextRow();
  std::unique_ptr<Node> newExchangeNode(const ExchangeRecord& record);
  std::unique_ptr<Node> newExchangeNode(const ExchangeTotal& total);

  Weak<Node> frame_;
  Weak<ListView> list_;
  std::deque<std::variant<ExchangeRecord, ExchangeTotal>> pending_;
  int rowCount_ = 0;
  /// Rows since the last total, which alternate in colour.
  int listIndex_ = 0;
};

}  // namespace lumora
