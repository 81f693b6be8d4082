// The older Alipay cash-out: the account and its holder's name, checked here, then the withdrawal.
#pragma once

#include <optional>
#include <string_view>

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/cashout/DirectCashout.h"

namespace lumora {

class Button;
class EditBox;
class Label;

class AliCashoutAlertLayer : public AlertLayerBase {
 public:
  explicit AliCashoutAlertLayer(const DirectCashout& cashout) : cashout_(cashout) {}

  /// Why the form cannot go, as `labNotice` tells it; nothing when it can.
  static std::optional<std::string_view> formRefusal(std::string_view account, std::string_view name);

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  EditBox* addInput(std::string_view place, std::string name, size_t maxLength);
  void commitOnClicked();
  void handleResponseAliCashout(int code);

  DirectCashout cashout_;
  Weak<EditBox> accountInput_;
  Weak<EditBox> nameInput_;
  Weak<Label> labNotice_;
  Weak<Button> btnCommit_;
};

}  // namespace lumora
