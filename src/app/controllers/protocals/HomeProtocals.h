// The handlers that the home controller carries for the card game's package, message, password, account-switch and
// head-upload dialogs. None of those dialogs is in this game; each handler works the moment one calls it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/controllers/protocals/CardGameViews.h"
#include "app/controllers/protocals/Protocal.h"

namespace lumora {

/// The package of this id is the luck-turning package.
inline constexpr int64_t kPackage07 = 7;

class PackageAlertProtocal : public Protocal {
 public:
  explicit PackageAlertProtocal(ControllerBase& target) : Protocal(target) {}

  void packageAlertDidClickedCancel(AlertLayerBase& dialog) const { dialog.hide(); }
  void packageAlertDidClickedClose(AlertLayerBase& dialog) const { dialog.hide(); }
  void packageAlertDidClickedConfirm(GoodsAlertLayer& dialog, std::optional<int64_t> coupon) const;
  /// Buys the luck-turning package and leaves its dialog open for the payment's answer.
  void package07OnGetClicked(GoodsAlertLayer& dialog, std::optional<int64_t> coupon) const;
  /// Asks once more before the package goes; the package dialog stays beneath.
  void package07FrameNodeDidClickedClose(GoodsAlertLayer& dialog) const;

 protected:
  ~PackageAlertProtocal() = default;
};

class MessageAlertProtocal : public Protocal {
 public:
  explicit MessageAlertProtocal(ControllerBase& target) : Protocal(target) {}

  void messageAlertDidClickedDelete(AlertLayerBase& dialog, MessageCellView& cell) const;
  void messageAlertDidClickedDeleteAll(AlertLayerBase& dialog) const;
  void messageAlertDidClickedAward(AlertLayerBase& dialog, MessageCellView& cell) const;
  void messageAlertDidClickedClose(AlertLayerBase& dialog);

  /// The message box that the controller has open, which it forgets when the box closes.
  void setMessageBox(Weak<AlertLayerBase> box) { messageBox_ = std::move(box); }
  const Weak<AlertLayerBase>& getMessageBox() const { return messageBox_; }

 protected:
  ~MessageAlertProtocal() = default;

 private:
  Weak<AlertLayerBase> messageBox_;
};

class ChangePasswordAlertProtocal : public Protocal {
 public:
  explicit ChangePasswordAlertProtocal(ControllerBase& target) : Protocal(target) {}

  void changePasswordCancelClicked(AlertLayerBase& dialog) const { dialog.hide(); }
  void cancelOriginalPasswordClicked(AlertLayerBase& dialog) const { dialog.hide(); }
  /// The dialog stays open for the answer.
  SendResult changePasswordConfirmClicked(AlertLayerBase& dialog, const std::string& oldPassword,
                                          const std::string& newPassword) const;
  /// For a player who still has the password the server first gave: that one is the old password.
  SendResult confirmOriginalPasswordClicked(AlertLayerBase& dialog, const std::string& newPassword) const;

 protected:
  ~ChangePasswordAlertProtocal() = default;
};

class LoginAlertProtocal : public Protocal {
 public:
  explicit LoginAlertProtocal(ControllerBase& target) : Protocal(target) {}

  void switchAccountCancelClicked(AlertLayerBase& dialog) const { dialog.hide(); }
  /// The dialog stays until the login has answered.
  void switchAccountConfirmClicked(AlertLayerBase& dialog, int64_t account, const std::string& password) const;

 protected:
  ~LoginAlertProtocal() = default;
};

class UploadHeadProtocal : public Protocal {
 public:
  explicit UploadHeadProtocal(ControllerBase& target) : Protocal(target) {}

  /// The head-upload panel pushes the whole controller aside while it is shown; this puts it back.
  void uploadHeadLayerDidHide(Node& panel) const;

 protected:
  ~UploadHeadProtocal() = default;
};

}  // namespace lumora
