// The push service behind the native side: the device's token, the player's alias, the ordinary and weighted tags,
// and local notifications. The service's answers come back as events.
#pragma once

#include "app/utils/bridge/BridgeEvents.h"
#include "app/views/test/TestLayerBase.h"

namespace lumora {

namespace testui {

using GroupAction = std::function<void(ZyButton& button, EditBox& box)>;
struct GroupButton {
  std::string caption;
  GroupAction action;
  std::string name;
};

/// A field, named "input", and up to two label buttons right of it; a click hands the button and the field's box to
/// its action.
std::unique_ptr<Node> newInputButtonGroupNode(const std::string& title, float width, const std::string& text,
                                              std::optional<GroupButton> first, std::optional<GroupButton> second = {},
                                              std::optional<float> fontSize = {}, const LabelMaker& makeLabel = {});

}  // namespace testui

class TestPushLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

  using GroupButton = testui::GroupButton;
  /// The factory in this panel's label style.
  std::unique_ptr<Node> newInputButtonGroupNode(const std::string& title, float width, const std::string& text,
                                                std::optional<GroupButton> first,
                                                std::optional<GroupButton> second = {},
                                                std::optional<float> fontSize = {}) const {
    return testui::newInputButtonGroupNode(title, width, text, std::move(first), std::move(second), fontSize,
                                           labelMaker());
  }

  void pushLocalMessage();
  void clearLocalMessages();

  void handleGetTags(const NativeNotice& result);
  void handleAddTags(const NativeNotice& result);
  void handleDeleteTags(const NativeNotice& result);
  void handleGetWeightedTags(const NativeNotice& result);
  void handleAddWeightedTags(const NativeNotice& result);
  void handleDeleteWeightedTags(const NativeNotice& result);

 protected:
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  Weak<Label> tagsLabel_;
  Weak<Label> weightedTagsLabel_;
};

}  // namespace lumora
