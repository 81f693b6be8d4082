// The pages of the tabbed settings screen: switches, questions and answers, and about.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/uikit/ViewBase.h"

namespace lumora {

class ZySwitchButton;

namespace setting {

/// The size of a page when none is given.
inline constexpr Size kPageSize{690, 476};

/// A page is built once with its dialog, and only shown and hidden after that.
class PageBase : public NodeBase {
 public:
  explicit PageBase(Size size = kPageSize) : size_(size) {}

  void showPanel() { setVisible(true); }
  void hidePanel() { setVisible(false); }
  /// No page of this screen opens a web view; kept so that every page answers the same calls.
  void hideWebView() {}

 protected:
  void init() override;
  Size pageSize() const { return size_; }

 private:
  Size size_;
};

/// Music, effects and the three card-table switches. Each switch is stored, and the store saved, at once.
class SettingLayer : public PageBase {
 public:
  using PageBase::PageBase;

  void onBackgroundMusicState(bool on);
  void onSoundState(bool on);
  void onChatState(bool on);
  void onDiscardModelState(bool on);
  void onRecommendDiscardState(bool on);

  /// The third row shows from the second day after registration, while the online switch allows it.
  static bool showsRecommendRow();

 protected:
  void init() override;

 private:
  void addRow(float y, std::string_view leftText, bool leftOn, void (SettingLayer::*left)(bool),
              std::string_view rightText, bool rightOn, void (SettingLayer::*right)(bool));
  void addSwitch(Vec2 at, std::string_view text, bool on, void (SettingLayer::*changed)(bool), std::string name);

  bool bgMusicState_ = true;
  bool soundState_ = true;
  bool chatState_ = true;
  bool clickDiscard_ = false;
};

/// The questions table, one question with its answer after another, in a scroll view.
class ProblemsLayer : public PageBase {
 public:
  using PageBase::PageBase;

  /// The content node and its height, which is counted from the number of rows, not from the texts.
  std::unique_ptr<Node> getContentNode(float width, float height);
  std::optional<int64_t> getNo() const { return no_; }

 protected:
  void init() override;

 private:
  std::optional<int64_t> no_;
};

/// What the about page's buttons ask of the dialog.
class AboutDelegate {
 public:
  virtual void onAboutCheckUpdateClicked() {}
  virtual void onAboutServiceProtocolClicked() {}

 protected:
  ~AboutDelegate() = default;
};

/// The update check, the agreement, the logo, the version and the rights notice.
class AboutLayer : public PageBase, public HasTarget<AboutDelegate> {
 public:
  using PageBase::PageBase;

  void onCheckVersionClicked();
  void onServiceProtocolClicked();

  /// The rights notice as rich text, with the copyright sign drawn as a picture.
  static std::string copyRightRichText(std::string_view notice);

 protected:
  void init() override;
};

}  // namespace setting
}  // namespace lumora
