// The two tables of the rule book: the multiples of the gold exchange, and the units of large numbers.
#pragma once

#include <span>

#include "app/uikit/ViewBase.h"

namespace lumora {

/// Ruled rows of texts, the first of them a header. It is as high as its rows.
class HelpTableNode : public NodeBase {
 protected:
  struct Column {
    float width = 0;
    /// Left aligned and wrapped below the header; otherwise centred.
    bool isProse = false;
  };
  using Row = std::vector<std::string_view>;

  void setTable(std::span<const Column> columns, std::span<const Row> rows);

 private:
  static std::unique_ptr<Node> newCellNode(std::span<const Column> columns, const Row& row, bool isHeader);
};

/// The chances are a fixed text; the exchange draws by weights of its own.
class HelpRwRateNode : public HelpTableNode {
 protected:
  void init() override;
};

class HelpNumberNode : public HelpTableNode {
 public:
  explicit HelpNumberNode(float width = 400) : width_(width) {}

 protected:
  void init() override;

 private:
  float width_;
};

}  // namespace lumora
