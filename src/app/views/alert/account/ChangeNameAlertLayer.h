// Asks for a new nickname, checks it and sends it. The profile beneath hears the answer.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class EditBox;
class Label;

/// Told a nickname to show, before the server has accepted it.
using NameListener = std::function<void(const std::string& name)>;

class ChangeNameAlertLayer : public AlertLayerBase {
 public:
  explicit ChangeNameAlertLayer(NameListener committed) : committed_(std::move(committed)) {}

 protected:
  void init() override;

 private:
  void initInput();
  void commitOnClicked();
  /// Nothing when the typed name is refused; the notice then says why.
  std::optional<std::string> getNewNickName();

  NameListener committed_;
  Weak<EditBox> nameInput_;
  Weak<Label> labNotice_;
};

}  // namespace lumora
