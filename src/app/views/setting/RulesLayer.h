// The rules page: a row of sub-tabs, and below it the rule text of the chosen one, read from a file.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/models/setting/SettingManager.h"
#include "app/uikit/ViewBase.h"
#include "app/uikit/button/ZyButton.h"
#include "app/views/public/TextColumn.h"

namespace lumora {

class GridViewLayer;
class Label;
class ScrollView;
struct GameRuleFormatRow;

namespace setting {

/// A sub-tab; touches go on to the row, so that a long row can be dragged.
class RuleTabCell : public ZyButton {
 public:
  static constexpr Size kDefaultSize{192, 62};

  explicit RuleTabCell(Size size = kDefaultSize) : ZyButton(false), size_(size) {}

  const std::optional<SettingTabData>& getData() const { return data_; }
  Label* getNormalLabel() const { return labels_[0].get(); }
  Label* getPressedLabel() const { return labels_[1].get(); }
  Label* getSelectedLabel() const { return labels_[2].get(); }
  /// Shows the sub-tab's name in every state; "" without one.
  void resetData(std::optional<SettingTabData> tab);

 protected:
  void init() override;

 private:
  std::unique_ptr<Node> newState(const char* image, Color color, Weak<Label>& label) const;

  Size size_;
  std::optional<SettingTabData> data_;
  Weak<Label> labels_[3];
};

/// A rule file is read in lines ended by line feeds; a line may carry one style tag such as "<title>", which is not
/// shown. Text after the last line feed is not shown either, so every line of a file ends with one. Each sub-tab's
/// text is built on its first selection, five lines a frame, and kept.
class RulesLayer : public NodeBase {
 public:
  static constexpr Size kDefaultSize{690, 418};
  static constexpr int kLinesAtOnce = 5;

  explicit RulesLayer(Size size = kDefaultSize, std::optional<int64_t> subId = std::nullopt)
      : size_(size), subId_(subId) {}

  void showPanel() { setVisible(true); }
  void hidePanel() { setVisible(false); }
  /// Shows the text of that sub-tab, and the page; without a text nothing changes.
  void showView(int64_t tid);
  /// Built on the first call, null for a sub-tab without a row or a readable file.
  ScrollView* getContentById(int64_t tid);

  const std::vector<SettingTabData>& getDataSource() const { return dataSource_; }
  std::optional<int64_t> getSelectedId() const { return selectedId_; }
  RuleTabCell* getSelectedCell() const { return selectedCell_.get(); }
  GridViewLayer* getGridView() const { return gridView_.get(); }
  void cellOnClicked(RuleTabCell& cell);

  /// The style of a line, and the line without its tag.
  static std::pair<const GameRuleFormatRow*, std::string> getStringFormat(std::string_view line);

 protected:
  void init() override;

 private:
  struct Text {
    Weak<ScrollView> view;
    Weak<TextColumn> column;
    std::optional<LineFeeder> lines;
  };

  std::unique_ptr<Node> gridCellAtIndex(size_t index);
  /// Lays out up to five more lines; true when the file is done.
  bool doLoadLabel(Text& text);

  Size size_;
  std::optional<int64_t> subId_;
  std::vector<SettingTabData> dataSource_;
  std::optional<int64_t> selectedId_;
  Weak<RuleTabCell> selectedCell_;
  Weak<GridViewLayer> gridView_;
  Weak<Node> root_;
  std::map<int64_t, Text> texts_;
};

}  // namespace setting
}  // namespace lumora
