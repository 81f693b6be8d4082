// The dialog stack of one scene.
#pragma once

#include <set>
#include <vector>

#include "app/models/alert/Placeholders.h"
#include "app/uikit/Application.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class ControllerBase;
class NormalAlertLayer;
struct AlertRow;

struct DidPushAlert {
  Weak<AlertLayerBase> layer;
};
inline constexpr Event<DidPushAlert> EVENT_UI_DID_PUSH_ALERT{"didPushAlert"};

/// It knows the message dialogs only; every other dialog has its `show...` function beside it. Two dialogs with one id
/// may be open together: an opener that must not double looks first.
class AlertRootLayer : public LayerBase, private AlertHolder {
 public:
  explicit AlertRootLayer(ControllerBase& controller) : controller_(controller) {}

  /// Puts a dialog on top and makes the controller its delegate. One that has closed while it was built, or that comes
  /// while a web view covers the screen, is dropped; its handle then tests false, but may be used during this frame.
  template <class Dialog>
  Weak<Dialog> pushAlertLayer(std::unique_ptr<Dialog> dialog) {
    Weak<Dialog> handle = dialog.get();
    push(std::move(dialog));
    return handle;
  }

  /// Closes from the top down. Dialogs with a top id stay unless they are included.
  void popAllAlertLayer(bool includeTopIds = false, bool onlyBackClosable = false);
  /// The topmost, or null.
  AlertLayerBase* getAlertLayerWithId(AlertId id) const;
  void removeAlertLayerWithId(AlertId id);
  /// In the order of their pushes.
  const std::vector<Weak<AlertLayerBase>>& getAlertArr() const { return alerts_; }
  bool isExistsAlert() const { return !alerts_.empty(); }

  /// Offers the key to the dialog pushed last. It is used up whenever any dialog is open.
  bool backKeyOnClicked();

  /// Dialogs with a top id are drawn above all others.
  void addTopId(AlertId id) { topIds_.insert(id); }
  bool isTopId(std::optional<AlertId> id) const { return id && topIds_.contains(*id); }

  Weak<NormalAlertLayer> addAlertLayer(const AlertRow& config);
  /// Opens nothing for an id without a row in the alert table.
  Weak<NormalAlertLayer> addAlertLayerWithConfig(AlertId id, const std::optional<Placeholders>& values = std::nullopt);

  void showExit();
  void showDataErrorAlert();
  /// The message is one of the game's own texts, never a system's. Null while one is open.
  Weak<NormalAlertLayer> showSaveFailed(const std::string& message);
  /// The reason goes to the statistics and is not shown.
  /// Shows the reason of the last failed login reply, when there is one, in place of the dialog's own text.
  void showNetworkError(const std::string& reason);
  void showLoginAgain();
  void showSaveInfo();
  void showCallService();

 private:
  void push(std::unique_ptr<AlertLayerBase> dialog);
  void didCloseAlertLayer(AlertLayerBase& alert) override;
  void logOut();

  ControllerBase& controller_;
  std::vector<Weak<AlertLayerBase>> alerts_;
  std::set<AlertId> topIds_{AlertId::kAdAlertLayer, AlertId::kADDidClosedWarming, AlertId::kServiceAndSecret,
                            AlertId::kSaveFailed};
};

/// Builds a dialog and pushes it on the current scene's stack, dimmed by 70 per cent.
template <class Dialog, class... Args>
Weak<Dialog> pushAlert(Args&&... args) {
  return alertRoot().pushAlertLayer(create<Dialog>(std::forward<Args>(args)...));
}

/// The same, and shows it: dimmed by 85 per cent.
template <class Dialog, class... Args>
Weak<Dialog> showAlert(Args&&... args) {
  Weak<Dialog> dialog = pushAlert<Dialog>(std::forward<Args>(args)...);
  dialog->show();
  return dialog;
}

}  // namespace lumora
