// "删除文件": wipes the game's save folder and ends the game, or wipes the installed hot update; and opens a typed
// link. Its texts are all in the game's own outlined style.
#pragma once

#include <filesystem>

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class TestDeleteFileLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

  std::unique_ptr<Label> newLabel(const std::string& text, float size = testui::kLabelSize,
                                  Color color = testui::kLabelColor) const override;

  /// Whether a folder may be wiped: the game's data folder or one inside it, and neither the working nor the home
  /// folder nor one that holds them.
  static bool isWipeable(const std::filesystem::path& folder);
  /// Removes what the folder holds, but for the stand-in servers' own files. Answers whether it was allowed.
  static bool wipeFolder(const std::filesystem::path& folder);

  void clearSaveFolder();
  void clearHotUpdateFolder();
  void openLink();

 protected:
  void init() override;

 private:
  Weak<testui::TestInputNode> link_;
};

}  // namespace lumora
