// The base of every developer panel and of the debug menu: a full-screen dark sheet on the dialog stack that swallows
// every touch, with its title at the top left and "关闭" at the top right.
#pragma once

#include <functional>

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/test/TestWidgets.h"
#include "base/Json.h"

namespace lumora {

/// A panel is made from its parameters, whose `name` is its title: the menu passes its whole row. Build the panel's
/// own widgets in init(), after the base's. The factories below make their labels through newLabel(), so a panel that
/// restyles its labels restyles its title, its close button and its fields too.
///
///     class TestGoldLayer : public TestLayerBase {
///       using TestLayerBase::TestLayerBase;
///       void init() override {
///         TestLayerBase::init();
///         addChild(newInput("金币", 300, {.text = "100"}))->setPosition(screenSize().center());
///       }
///     };
class TestLayerBase : public AlertLayerBase {
 public:
  /// Told of a chosen row by the menu, and of a chosen record by the record picker.
  using CallBack = std::function<void(TestLayerBase& panel, const Json& row)>;

  explicit TestLayerBase(Json params = Json::Object{});

  const Json& getParams() const { return params_; }
  std::string getTitle() const;

  void setCallBack(CallBack callBack) { callBack_ = std::move(callBack); }
  const CallBack& getCallBack() const { return callBack_; }

  /// Off the stack at once, and out of the scene a moment later; a panel added straight to a node is only removed.
  void close() override;

  virtual std::unique_ptr<Label> newLabel(const std::string& text, float size = testui::kLabelSize,
                                          Color color = testui::kLabelColor) const;
  std::unique_ptr<ZyButton> newButton(const std::string& text, float size = testui::kLabelSize,
                                      Color color = testui::kLabelColor) const;
  std::unique_ptr<ZyButton> newSwitchButton(const std::string& normal, const std::string& selected,
                                            float size = testui::kLabelSize, Color color = testui::kLabelColor) const;
  std::unique_ptr<testui::TestInputNode> newInput(const std::string& labelText, float width,
                                                  testui::InputOptions options = {}) const;
  /// This panel's label style, for factories called without a panel.
  testui::LabelMaker labelMaker() const;

  /// How many panels this run has made: none with the release flag on.
  static int madeCount();

 protected:
  void init() override;
  /// Hides the panel below on the stack, such as the menu, so that two panels' texts never show through each other.
  void onEnter() override;
  /// A second black sheet over the first, for panels that want to be darker.
  void addDarkerBackdrop();

 private:
  Json params_;
  CallBack callBack_;
  Weak<TestLayerBase> covered_;
};

}  // namespace lumora
