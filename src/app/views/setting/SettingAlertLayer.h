// The tabbed settings screen: a tab menu on the left and one page at a time on the right.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/setting/SettingPages.h"
#include "app/views/setting/SettingTabMenuNode.h"

namespace lumora {
class RichLabel;
}

namespace lumora::setting {

/// The ids of the tabs. The rules have no page here.
inline constexpr int64_t kSetting = 1;
inline constexpr int64_t kRules = 2;
inline constexpr int64_t kProblems = 3;
inline constexpr int64_t kAbout = 4;

/// Opens on the tab that was shown last, in this run, unless it is told another. A touch outside closes it.
class SettingAlertLayer : public AlertLayerBase, public SettingTabMenuDelegate, public AboutDelegate {
 public:
  static constexpr Size kDefaultSize{958, 567};

  explicit SettingAlertLayer(Size size = kDefaultSize, std::optional<int64_t> markTabId = std::nullopt);

  SettingTabMenuNode* getTabMenuNode() const { return tabMenu_.get(); }
  std::optional<int64_t> getSelectedTabId() const { return selectedTabId_; }
  /// Also the tab that the next dialog opens on.
  void setSelectedTabId(int64_t id);

  void reloadView();
  /// Nothing changes for the page already shown; an id without a page hides the page shown.
  void showView(int64_t id);
  /// The page shown, or null.
  PageBase* getShownPage() const { return shownPage_.get(); }

  /// A text in the screen's shadowed rich-text form.
  static std::string getTextWithShadow(std::string_view text);
  /// A white rich label of size 24 unless given, added to the parent.
  static RichLabel& getNormalRichLabel(std::string_view text, Node& parent, float size = 24,
                                       TextAlign align = TextAlign::kLeft);

  void frameNodeDidClickedClose() { close(); }
  void tabMenuDidSelectedTab(SettingTabMenuNode& menu, const SettingTabData* tab) override;
  void onAboutCheckUpdateClicked() override;
  void onAboutServiceProtocolClicked() override;

 protected:
  void init() override;
  void onExit() override;

 private:
  PageBase* pageFor(int64_t id) const;

  Size size_;
  int64_t startTabId_;
  std::optional<int64_t> selectedTabId_;
  Weak<SettingTabMenuNode> tabMenu_;
  Weak<SettingLayer> settingPage_;
  Weak<ProblemsLayer> problemsPage_;
  Weak<AboutLayer> aboutPage_;
  Weak<PageBase> shownPage_;
};

}  // namespace lumora::setting
