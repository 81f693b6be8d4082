// The base of every dialog: content above a dimmed layer, with the common ways of closing.
#pragma once

#include <optional>

#include "app/configs/AlertId.h"
#include "app/configs/Colors.h"
#include "app/uikit/dialog/BlockLayer.h"

namespace lumora {

class AlertLayerBase;

/// Decides what a dialog's buttons do. The stack makes the scene's controller the delegate of every dialog.
class AlertDelegate {
 public:
  /// These three hide the dialog unless they are overridden.
  virtual void alertDidClickedClose(AlertLayerBase& alert);
  virtual void alertDidClickedLeft(AlertLayerBase& alert);
  virtual void alertDidClickedRight(AlertLayerBase& alert);

 protected:
  ~AlertDelegate() = default;
};

/// Whoever keeps a dialog: the stack, or the loading root.
class AlertHolder {
 public:
  virtual void didCloseAlertLayer(AlertLayerBase& alert) = 0;

 protected:
  ~AlertHolder() = default;
};

/// A dialog builds itself in init(), beginning with setLayout(), and is opened by a `show...` function beside it; see
/// docs/screens.md. It appears and disappears at once, and a hidden one is never shown again.
class AlertLayerBase : public LayerBase, public HasTarget<AlertDelegate>, protected BlockLayerDelegate {
 public:
  explicit AlertLayerBase(std::optional<AlertId> id = std::nullopt);

  std::optional<AlertId> getId() const { return id_; }
  void setAlertTarget(Weak<AlertHolder> holder) { holder_ = std::move(holder); }

  /// On at first.
  void setEnableBackKeyToClose(bool enable) { closesOnBackKey_ = enable; }
  bool getEnableBackKeyToClose() const { return closesOnBackKey_; }
  /// Off at first.
  void setEnableOutside(bool enable) { closesOnOutsideTouch_ = enable; }
  bool getEnableOutside() const { return closesOnOutsideTouch_; }

  /// The one way in which the stack, the back key and an outside touch close a dialog. The base hides it.
  virtual void close() { hide(); }
  /// Answers whether the key closed the dialog.
  virtual bool backKeyOnClicked();

  /// Deepens the dim from 70 to 85 per cent, and shows the content after `delay` seconds.
  virtual void show(double delay = 0);
  /// The holder forgets the dialog at once; the scene loses it on the next frame.
  void hide();
  bool getHiding() const { return hiding_; }

  /// For a reward dialog: whether red diamonds are among what it shows.
  virtual bool hasRedDiamond() const { return false; }

 protected:
  /// The usual set-up: the dimmed layer, and that layout as the content. Its "pnlMain" keeps touches on it from
  /// counting as outside.
  Node& setLayout(std::string_view name, Color dim = kAlertBgColor);
  /// Makes a button of the layout call close().
  void setCloseButton(std::string_view name = "btnClose", std::string sound = "click3");
  /// For close(): lets the delegate decide, and hides without one.
  void askTargetToClose();

  BlockLayer& addBlockLayer(Color color = kAlertBgColor, bool passesTouches = false);
  BlockLayer* getBlockLayer() const { return blockLayer_.get(); }
  /// Adds the content above the dimmed layer.
  Node& setRootNode(std::unique_ptr<Node> content);
  Node* getRootNode() const { return rootNode_.get(); }
  void rootNodeShow(double duration, double delay = 0);
  void rootNodeHide(double duration);

  void blockLayerDidClicked() override;
  /// Whole seconds of the device clock since the dialog was made.
  int64_t secondsOpen() const;

 private:
  std::optional<AlertId> id_;
  Weak<AlertHolder> holder_;
  Weak<BlockLayer> blockLayer_;
  Weak<Node> rootNode_;
  /// Apart from the dialog's own timers, which a subclass may cancel.
  Owner removal_;
  int64_t stTime_;
  bool closesOnBackKey_ = true;
  bool closesOnOutsideTouch_ = false;
  bool hiding_ = false;
};

}  // namespace lumora
