// The login help: a column of questions on the left and, on the right, the answer of the chosen one.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/models/loginhelp/LoginHelpManager.h"
#include "app/uikit/button/ZyButton.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class GridViewLayer;
class Label;
class LoginHelpAlertLayer;
class LoginHelpTabMenuNode;
class ScrollView;
class Sprite;

/// What a controller does when the player asks for a person to talk to.
class CallServiceDelegate {
 public:
  virtual void feedbackAlertDidClickedCallService(AlertLayerBase& dialog) = 0;

 protected:
  ~CallServiceDelegate() = default;
};

/// What the question column tells its owner.
class LoginHelpTabMenuDelegate {
 public:
  virtual void tabMenuDidSelectedTab(LoginHelpTabMenuNode& menu, const LoginHelpData& entry) = 0;
  virtual void feedbackAlertDidClickedCallService(LoginHelpTabMenuNode& menu, Node& button) = 0;

 protected:
  ~LoginHelpTabMenuDelegate() = default;
};

/// One question. It lets touches through, so that the list beneath can be dragged from it.
class LoginHelpTabCell : public ZyButton {
 public:
  static constexpr Size kSize{350.4f, 90};

  LoginHelpTabCell() : ZyButton(/*isSwallowTouches=*/false) {}

  void resetData(const LoginHelpData& entry);
  const std::optional<LoginHelpData>& getData() const { return data_; }

 protected:
  void init() override;

 private:
  std::unique_ptr<Label> newTitleLabel();

  std::optional<LoginHelpData> data_;
  Weak<Label> title_;
};

/// The answers, each built from its entry the first time its tab is chosen, one item a frame, and then kept.
class LoginHelpPanel : public NodeBase {
 public:
  static constexpr Size kSize{574, 474};

  explicit LoginHelpPanel(std::vector<LoginHelpData> textData) : textData_(std::move(textData)) {}

  /// Shows the answer of the entry with that id; nothing for an id without one.
  void updateView(int tabId);
  std::optional<int> getShownId() const { return shownId_; }
  /// The answer views built so far.
  size_t getBuiltCount() const { return views_.size(); }
  ScrollView* getView(int tabId) const;

 protected:
  void init() override;

 private:
  std::unique_ptr<ScrollView> newViewNode(const std::string& answer);

  std::vector<LoginHelpData> textData_;
  std::map<int, Weak<ScrollView>> views_;
  std::optional<int> shownId_;
};

/// The question column, with the service button at its foot.
class LoginHelpTabMenuNode : public NodeBase {
 public:
  explicit LoginHelpTabMenuNode(Size size = {192, 515}) : size_(size) {}

  void setTarget(LoginHelpTabMenuDelegate* target) { target_ = target; }
  void setDataSource(std::vector<LoginHelpData> entries) { dataSource_ = std::move(entries); }
  const std::vector<LoginHelpData>& getDataSource() const { return dataSource_; }
  void setSelectedTabId(int id) { selectedTabId_ = id; }
  int getSelectedTabId() const { return selectedTabId_; }
  LoginHelpTabCell* getSelectedTabCell() const { return selectedTabCell_.get(); }
  GridViewLayer* getListView() const { return listView_.get(); }

  void reloadListView();
  void cellOnClicked(LoginHelpTabCell& cell);
  void kefuOnClicked();

 protected:
  void init() override;

 private:
  std::unique_ptr<Node> gridCellAtIndex(size_t index);
  void markSelected(LoginHelpTabCell& cell, bool selected);

  Size size_;
  LoginHelpTabMenuDelegate* target_ = nullptr;
  std::vector<LoginHelpData> dataSource_;
  int selectedTabId_ = 1;
  Weak<LoginHelpTabCell> selectedTabCell_;
  Weak<GridViewLayer> listView_;
  Weak<ZyButton> kefu_;
};

class LoginHelpAlertLayer : public AlertLayerBase, public LoginHelpTabMenuDelegate {
 public:
  LoginHelpAlertLayer() = default;

  Node* getFrameNode() const { return frameNode_.get(); }
  LoginHelpPanel* getPanel() const { return panel_.get(); }
  LoginHelpTabMenuNode* getTabMenu() const { return tabMenu_.get(); }

  void tabMenuDidSelectedTab(LoginHelpTabMenuNode& menu, const LoginHelpData& entry) override;
  /// Passed on to the controller; one without a handler leaves it.
  void feedbackAlertDidClickedCallService(LoginHelpTabMenuNode& menu, Node& button) override;
  void frameNodeDidClickedClose() { hide(); }

 protected:
  void init() override;

 private:
  Weak<Node> frameNode_;
  Weak<LoginHelpPanel> panel_;
  Weak<LoginHelpTabMenuNode> tabMenu_;
};

Weak<LoginHelpAlertLayer> showLoginHelpAlertLayer();

}  // namespace lumora
