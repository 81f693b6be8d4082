// Panels that put standard pieces of the UI kit on show: every message dialog of the alert table, toasts, every
// button style with its title variants, and the grid in both directions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/configs/rows/ButtonRows.h"
#include "app/configs/rows/MessageRows.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/test/TestPicker.h"

namespace lumora {

class GridViewLayer;
class NormalAlertLayer;

/// Walks the alert table one dialog at a time: by hand, by id, or every half second. The dialogs' buttons do
/// nothing, so a dialog stays until the next replaces it.
class TestAlertLayer : public TestLayerBase, public AlertDelegate, public PickerDelegate {
 public:
  static constexpr double kAutoPeriod = 0.5;
  static constexpr int kShownDimOpacity = 204;

  using TestLayerBase::TestLayerBase;

  /// Any integer: it wraps onto the table at both ends.
  int64_t getIndex() const { return index_; }
  const std::vector<AlertRow>& getData() const;
  /// The row that `index` falls on, counted from 1; 0 for an empty table.
  static int64_t wrappedPosition(int64_t index, size_t rows);

  void reloadData();
  void resetData(const AlertRow& row);
  void autoOnClicked();
  void stopOnClicked();
  void frontOnClicked();
  void nextOnClicked();
  bool isAuto() const { return auto_; }
  NormalAlertLayer* getAlert() const { return alert_.get(); }

  void alertDidClickedClose(AlertLayerBase& /*alert*/) override {}
  void alertDidClickedLeft(AlertLayerBase& /*alert*/) override {}
  void alertDidClickedRight(AlertLayerBase& /*alert*/) override {}
  void itemPickerDidChangeValue(TestPickerNode& picker, const Json& record) override;

  void close() override;

 protected:
  void init() override;

 private:
  void autoStep();

  int64_t index_ = 1;
  bool auto_ = false;
  Weak<TestPickerNode> picker_;
  Weak<NormalAlertLayer> alert_;
  /// The auto-advance's timer alone, so that cancelling it leaves the base's timers be.
  Owner autoTimer_;
};

/// Counts test toasts, asks for the marquee and flips the switch of the debug toasts.
class TestToastLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

  int getCount() const { return count_; }

  void toastOnClicked();
  void marqueeOnClicked();
  void debugToastOnClicked();

 protected:
  void init() override;

 private:
  void showDebugToastState();

  int count_ = 0;
  Weak<Label> stateLabel_;
};

/// Every row of the button table, five cells a row, one for each title variant.
class TestButtonLayer : public TestLayerBase {
 public:
  static constexpr size_t kVariants = 5;

  using TestLayerBase::TestLayerBase;

  /// The title of variant 1 to 5 for a row.
  static std::string variantTitle(const ButtonRow& row, size_t variant);
  static std::string variantDescription(size_t variant);

  const std::vector<ButtonRow>& getDataSource() const { return rows_; }
  void setDataSource(std::vector<ButtonRow> rows);
  std::unique_ptr<Node> gridCellAtIndex(GridViewLayer& grid, size_t index);
  GridViewLayer* getGrid() const { return grid_.get(); }

 protected:
  void init() override;

 private:
  std::vector<ButtonRow> rows_;
  Weak<GridViewLayer> grid_;
};

/// A vertical and a horizontal grid of 50 coloured cells, both scrolled to the middle.
class TestGridLayer : public TestLayerBase {
 public:
  static constexpr size_t kCells = 50;
  /// Counted from 1, as the cells' numbers are.
  static constexpr size_t kStartCell = 25;

  using TestLayerBase::TestLayerBase;

  std::unique_ptr<Node> gridCellAtIndex(GridViewLayer& grid, size_t index);
  GridViewLayer* getLeftGrid() const { return left_.get(); }
  GridViewLayer* getRightGrid() const { return right_.get(); }

 protected:
  void init() override;

 private:
  GridViewLayer* addGrid(std::string name, Size size, Vec2 centre, size_t rows, size_t columns, bool autoScroll);

  Weak<GridViewLayer> left_;
  Weak<GridViewLayer> right_;
};

}  // namespace lumora
