// The panels that drive the card game's dealing cadence by hand: one for each event it takes, a rule runner, a sheet
// of what it keeps, an editor of its statistics and the AI parameters of a table. They call the cadence service and
// nothing else.
#pragma once

#include <optional>
#include <vector>

#include "app/models/cadence/CadenceService.h"
#include "app/views/test/TestGameStateLayerBase.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestPicker.h"

namespace lumora {

class GridViewLayer;
class ViewRegistry;

void registerCadencePanels(ViewRegistry& views);

namespace cadenceui {

/// The rooms of the current plan as picker records {id, base, hallId, roomId, name}, with wfId when asked for.
std::vector<Json> roomList(bool withWfId);
/// The room of the last room id, else the first of 20301 and 20311; null without either.
const Json* defaultRoom(const std::vector<Json>& rooms, const Json& lastRoomId);
/// The goods of this build's platform, as picker records.
std::vector<Json> goodsList(bool appStore);
/// A number, 0 when the text is not one.
double numberOr0(const std::string& text);

}  // namespace cadenceui

/// The lines of the last action on a white ground, one grey bar each.
class CadenceLogList : public NodeBase {
 public:
  explicit CadenceLogList(Size size) : size_(size) {}

  void reloadView(LogLines lines);
  const LogLines& getDataSource() const { return lines_; }

 protected:
  void init() override;

 private:
  std::unique_ptr<Node> gridCellAtIndex(size_t index);

  Size size_;
  LogLines lines_;
  Weak<GridViewLayer> grid_;
};

/// What the event panels and the rule runner share: the room picker with its stake, and the log list.
class TestCadenceLayerBase : public TestLayerBase, public PickerDelegate {
 public:
  using TestLayerBase::TestLayerBase;

  void itemPickerDidChangeValue(TestPickerNode& picker, const Json& record) override;
  /// Shows the lines, or "无日志" when there are none.
  void showLog(LogLines lines);
  CadenceLogList* logList() const { return logList_.get(); }

 protected:
  /// Puts the room picker and the stake field at the left of the row whose centre is at `y`; gives the x after them.
  float addRoomPicker(float y, bool withWfId);
  /// Fills the screen below `top` with the log list.
  void addLogList(float top);
  /// A field at `x` on the row at `y`, or at the start of the next row when the screen is too narrow; moves `x` past
  /// it.
  testui::TestInputNode* addField(const std::string& label, float width, const std::string& text, float& x, float& y,
                                  const std::string& name);
  /// What the room picker's room brings along beyond its stake.
  virtual void roomChosen(const Json& room) { (void)room; }

  Weak<TestPickerNode> roomPicker_;
  Weak<testui::TestInputNode> baseInput_;

 private:
  Weak<CadenceLogList> logList_;
};

/// A panel of one event: its inputs, "查看参数", the action and "编辑参数" in a row, and the log.
class TestCadenceEventLayer : public TestCadenceLayerBase {
 public:
  using TestCadenceLayerBase::TestCadenceLayerBase;

  void runAction();
  void showParams();
  void editParams();

 protected:
  void init() override;
  virtual std::string actionTitle() const = 0;
  /// Adds the inputs below `top`; gives the y below them.
  virtual float addInputs(float top) { return top; }
  virtual LogLines action() = 0;
};

class TestCadenceInitLayer : public TestCadenceEventLayer {
 public:
  using TestCadenceEventLayer::TestCadenceEventLayer;

 protected:
  std::string actionTitle() const override { return "初始化"; }
  LogLines action() override { return cadenceService().initCadence(); }
};

class TestCadenceStartGameLayer : public TestCadenceEventLayer {
 public:
  using TestCadenceEventLayer::TestCadenceEventLayer;
  Json startRecord() const;

 protected:
  std::string actionTitle() const override { return "开局"; }
  float addInputs(float top) override;
  LogLines action() override { return cadenceService().willStartGame(startRecord()); }
  void roomChosen(const Json& room) override;

 private:
  Weak<testui::TestInputNode> goldInput_;
  double hallId_ = 0;
};

class TestCadenceSettleGameLayer : public TestCadenceEventLayer {
 public:
  using TestCadenceEventLayer::TestCadenceEventLayer;
  Json settleRecord() const;

 protected:
  std::string actionTitle() const override { return "结算"; }
  float addInputs(float top) override;
  LogLines action() override { return cadenceService().didSettleGame(settleRecord()); }
  void roomChosen(const Json& room) override;

 private:
  Weak<testui::TestInputNode> oldGoldInput_;
  Weak<testui::TestInputNode> deltaInput_;
  Weak<testui::TestInputNode> robotDealInput_;
  Weak<testui::TestInputNode> userDealInput_;
  double hallId_ = 0;
  double wfId_ = 0;
};

class TestCadenceExitTableLayer : public TestCadenceEventLayer {
 public:
  using TestCadenceEventLayer::TestCadenceEventLayer;

 protected:
  std::string actionTitle() const override { return "退出牌桌"; }
  LogLines action() override { return cadenceService().didExitTable(Json::Object{}); }
};

class TestCadenceChargeLayer : public TestCadenceEventLayer {
 public:
  using TestCadenceEventLayer::TestCadenceEventLayer;
  Json chargeRecord() const;
  void itemPickerDidChangeValue(TestPickerNode& picker, const Json& record) override;

 protected:
  std::string actionTitle() const override { return "充值"; }
  float addInputs(float top) override;
  LogLines action() override { return cadenceService().didCharge(chargeRecord()); }

 private:
  Weak<TestPickerNode> goodsPicker_;
  Weak<testui::TestInputNode> priceInput_;
};

class TestCadenceReliefLayer : public TestCadenceEventLayer {
 public:
  using TestCadenceEventLayer::TestCadenceEventLayer;

 protected:
  std::string actionTitle() const override { return "领救济"; }
  LogLines action() override { return cadenceService().didRelief(Json::Object{}); }
};

/// Runs the cadence rules one at a time against the player's record and a game situation typed in.
class TestCadenceConfigLayer : public TestCadenceLayerBase {
 public:
  using TestCadenceLayerBase::TestCadenceLayerBase;

  /// Runs the rule whose number "节奏ID" holds, wrapped into the rules' range.
  void runRule();
  /// Moves the number by `step`, wraps it, shows it and runs that rule.
  void stepRule(int step);
  /// ((number - 1) mod count) + 1, never below 1; nothing without rules. A number that is not whole stays so, and no
  /// rule carries it.
  static std::optional<double> wrap(double number, size_t count);

 protected:
  void init() override;

 private:
  CadenceContext situation() const;
  /// The number "节奏ID" holds, 1 when it holds none.
  double typedNumber() const;

  std::vector<CadenceRule> rules_;
  Weak<testui::TestInputNode> goldInput_;
  Weak<testui::TestInputNode> ruleInput_;
};

/// A read-only sheet of what the cadence keeps about the player and the table, read once when it opens.
class TestCadenceShowLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

  /// A column's rows: name and value.
  using Rows = std::vector<std::pair<std::string, std::string>>;
  /// The five label columns, as shown.
  const std::vector<Rows>& columns() const { return columns_; }
  /// The deal-weight grid and the play-mode grid, row by row, headers first.
  const std::vector<std::vector<std::string>>& dealGrid() const { return dealGrid_; }
  const std::vector<std::vector<std::string>>& modeGrid() const { return modeGrid_; }

 protected:
  void init() override;

 private:
  void readValues();
  void addColumn(const Rows& rows, float axis, float top, const std::string& name);
  void addGrid(const std::vector<std::vector<std::string>>& grid, float left, float top, const std::string& name);

  std::vector<Rows> columns_;
  std::vector<std::vector<std::string>> dealGrid_;
  std::vector<std::vector<std::string>> modeGrid_;
  float gridStep_ = 80;
};

/// The player's lifetime and daily cadence statistics, one row each, written back on every change.
class TestCadenceUserdataLayer : public TestGameStateLayerBase {
 public:
  using TestGameStateLayerBase::TestGameStateLayerBase;

  /// An unset statistic reads as an empty text, so that its box starts empty.
  Json getConfigValue(const std::string& key, const Json& defaultValue) const override;
  void setConfigValue(const std::string& key, const Json& value) override;
  /// Whatever the text decodes to; text that is not JSON unsets the statistic.
  void setConfigJsonValue(const std::string& key, const std::string& text) override;

 protected:
  void initConfigKeys() override;
};

/// Derives the AI parameters of every seat of a table for a play mode and shows each seat's as a dump.
class TestZnParamsLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

  void refresh();
  /// The overrides the stored debug values give.
  static Json debugRecord();
  /// Two seats for mode 1, four for any other.
  static std::vector<Json> seatsFor(int64_t wfId);
  const std::vector<Json>& shownList() const { return shown_; }

 protected:
  void init() override;

 private:
  void showList(std::vector<Json> list);

  Weak<TestPickerNode> modePicker_;
  Weak<GridViewLayer> row_;
  std::vector<Json> shown_;
};

}  // namespace lumora
