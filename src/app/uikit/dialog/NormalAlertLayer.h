// The message dialog: a text and up to two buttons, from a row of the alert table.
#pragma once

#include <functional>

#include "app/configs/rows/MessageRows.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class Button;

/// It only reports its buttons. AlertLayerProtocal decides by the id what they do.
class NormalAlertLayer : public AlertLayerBase {
 public:
  explicit NormalAlertLayer(AlertRow config) : AlertLayerBase(config.id), config_(std::move(config)) {}

  /// What was asked about: the recycling, the reset, the level-up. It is dropped when its owner has gone.
  void setConfirmAction(const Owner& owner, std::function<void()> action);
  /// Answers whether there was one.
  bool runConfirmAction() const;

  /// The row it was made from, with its message.
  const AlertRow& getConfig() const { return config_; }
  const std::optional<std::string>& getAddInfo() const { return config_.addInfo; }
  /// Null for a button without a caption.
  Button* getLeftButton() const { return leftButton_.get(); }
  Button* getRightButton() const { return rightButton_.get(); }
  void setShowCloseBtn(bool show);

  void close() override { askTargetToClose(); }

 protected:
  void init() override;

 private:
  void initButtons();
  Button* initButton(std::string_view side, const std::string& caption, void (AlertDelegate::*report)(AlertLayerBase&));
  std::unique_ptr<Node> createMessage(float width) const;
  void initMessage();

  AlertRow config_;
  Weak<Button> leftButton_;
  Weak<Button> rightButton_;
  std::function<void()> confirmAction_;
};

}  // namespace lumora
