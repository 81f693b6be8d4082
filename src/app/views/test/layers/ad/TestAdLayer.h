// "个人广告信息 && 玩家活跃天信息": the ad group's positions with their placement mix and counts, each with a button
// that shows its ad at once, beside the player's day statement of ads, payments and games.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "app/models/advertisement/AdGroup.h"
#include "app/views/test/TestLayerBase.h"

namespace lumora {

class GridViewLayer;
class ZyButton;

/// A day of the statement; a missing count is 0.
struct DayStatement {
  int64_t date = 0;
  int64_t adShowTimes = 0;
  int64_t adClickTimes = 0;
  int64_t payTimes = 0;
  double payCount = 0;
  int64_t gameTimes = 0;
  int64_t settleTimes = 0;

  static constexpr std::string_view kMayBeAbsent[] = {"date",     "adShowTimes", "adClickTimes", "payTimes",
                                                      "payCount", "gameTimes",   "settleTimes"};
  static void fields(auto& self, auto&& field) {
    field("date", self.date);
    field("adShowTimes", self.adShowTimes);
    field("adClickTimes", self.adClickTimes);
    field("payTimes", self.payTimes);
    field("payCount", self.payCount);
    field("gameTimes", self.gameTimes);
    field("settleTimes", self.settleTimes);
  }
};

/// A list in a grid of one column, whose cells are made from its records.
template <class Record>
class TestListNode : public NodeBase {
 public:
  using CellMaker = std::function<std::unique_ptr<Node>(const Record& record, Size cellSize)>;

  TestListNode(Size size, float cellHeight, CellMaker makeCell)
      : size_(size), cellHeight_(cellHeight), makeCell_(std::move(makeCell)) {}

  void reloadData(std::vector<Record> list);
  const std::vector<Record>& getDataSource() const { return dataSource_; }
  void setDataSource(std::vector<Record> list) { dataSource_ = std::move(list); }
  std::unique_ptr<Node> gridCellAtIndex(size_t index);

 protected:
  void init() override;

 private:
  Size size_;
  float cellHeight_;
  CellMaker makeCell_;
  std::vector<Record> dataSource_;
  Weak<GridViewLayer> grid_;
};

using PositionListNode = TestListNode<AdPositionInfo>;
using DayStatementListNode = TestListNode<DayStatement>;

class TestAdLayer : public TestLayerBase {
 public:
  static constexpr Size kAdSize{540, 90};
  static constexpr int kAdViewZ = 1000;

  /// Makes the ad view of a position with its lower left at `adPos`, in world points; null when none could be made.
  /// A desktop has no native ad views, so the panel's own answer is null.
  using AdViewMaker = std::function<std::unique_ptr<Node>(int positionId, Vec2 adPos, Size adSize)>;

  using TestLayerBase::TestLayerBase;

  /// Where the ad of a position stands, in design points of the screen.
  static Vec2 adAnchor(int positionId, Size screen);
  /// Newest first; a statement without a date counts as of time 0.
  static void sortStatements(std::vector<DayStatement>& list);

  std::unique_ptr<PositionListNode> createPositionAdNode(Size size);
  std::unique_ptr<DayStatementListNode> createUDSInfoNode(Size size);

  void handleResponseGetUDSInfo(int code, const Json& data);
  void handleGetAdAward(int code);
  void handleTestAdClear(std::optional<int> positionId);
  void showAdOnClicked(int positionId);
  void toggleOnClicked();

  void setAdViewMaker(AdViewMaker maker) { makeAdView_ = std::move(maker); }

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void initLayout();

  Weak<PositionListNode> positionList_;
  Weak<DayStatementListNode> statementList_;
  Weak<ZyButton> toggle_;
  int toggleTag_ = 1;
  AdViewMaker makeAdView_;
  /// The ad views shown, by position.
  std::map<int, Weak<Node>> adViews_;
};

}  // namespace lumora
