// The tabs of the tabbed settings screen come from their table, in its order.
#include <fstream>

#include "app/models/Managers.h"
#include "app/models/setting/SettingManager.h"
#include "base/Json.h"
#include "base/Runtime.h"
#include "support/ModelTest.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

class SettingTabsTest : public ModelTest {
 protected:
  /// A table of that text in front of the packaged one; read when the manager first asks.
  void supply(const std::string& table) {
    std::filesystem::create_directories(files / "tables");
    std::ofstream(files / "tables" / "SettingTabConfig.json") << table;
    runtime().files.addFront(files.path());
  }
  ~SettingTabsTest() override { runtime().files.remove(files.path()); }

  TempDirectory files;
};

TEST_F(SettingTabsTest, TabsKeepTheTableOrderWhateverTheirSeq) {
  supply(R"([["tid", "seq", "name"], [4, 1, "关于"], [1, 3, "设置"], [3, 2, null]])");
  const auto& tabs = gMgr->getSettingManager().getTabDataArr();
  ASSERT_EQ(tabs.size(), 3u);
  EXPECT_EQ(tabs[0].getTId(), 4);
  EXPECT_EQ(tabs[1].getSeq(), 3);
  EXPECT_FALSE(tabs[2].getName());
  EXPECT_EQ(tabs[0].toTable(), *Json::parse(R"({"tid": 4, "seq": 1, "name": "关于"})"));
  EXPECT_EQ(tabs[0].tostring(), "<SettingTabData>");
}

}  // namespace
}  // namespace lumora
