// A fixture on the middle farm with the release flag off, past the dialogs of arrival.
#pragma once

#include <fmt/format.h>

#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/home/FarmTest.h"
#include "app/views/test/TestLayerBase.h"
#include "engine/widget/EditBox.h"

namespace lumora {

class DebugTest : public FarmTest {
 protected:
  void startDebug(drive::Driver::Options options = {}) {
    options.debug = true;
    if (!options.farm) options.farm = fixture("mid.json");
    drive::Driver& game = start(std::move(options));
    game.until("HomeMainLayer", 60);
    game.wait(1);
    closeDialogs();
  }

  void closeDialogs() {
    alertRoot().popAllAlertLayer(true);
    driver().wait(0.5);
  }

  /// Closes what a model opened over the panels, such as the diamond store after a refused spend.
  void closeAllButPanels() {
    for (const Weak<AlertLayerBase>& alert : std::vector(alertRoot().getAlertArr())) {
      if (alert && !dynamic_cast<TestLayerBase*>(alert.get())) alert->close();
    }
    driver().wait(0.1);
  }

  /// Opens a panel as its menu row would.
  void openPanel(std::string_view name, std::string_view title = "") {
    driver().execute(fmt::format(R"(open {} {{"name": "{}"}})", name, title));
    driver().until(name);
  }

  /// Waits while the server panel says that it sends the farm.
  void waitForUpload() {
    for (int second = 0; second < 40 && driver().text("labSrvInfo") == "正在上传农场……"; ++second) driver().wait(1);
  }

  /// Presses a button of the open server panel that changes the account while the farm's upload meets `failure`: the
  /// farm goes once, the failure is told, and the account stays.
  void expectARefusedUploadKeepsTheAccount(const char* button, const char* failure) {
    const std::string uuid = getValue(kUuid);
    driver().server().takeRequests();
    driver().server().fail("updateData", failure);
    press(button);
    waitForUpload();
    EXPECT_THAT(driver().text("labSrvInfo"), testing::StartsWith("上传农场失败, code = ")) << failure;
    EXPECT_THAT(calls("updateData"), testing::SizeIs(1)) << failure;
    EXPECT_EQ(getValue(kUuid), uuid) << "the farm would be lost to another account: " << failure;
  }

  /// Replaces what a panel's field holds, as typing would: one change for the whole text.
  void typeInto(std::string_view field, std::string_view text) {
    EditBox& box = driver().node<EditBox>(std::string(field) + "/EditBox");
    box.setText("");
    if (text.empty()) return;
    driver().tap(std::string(field) + "/EditBox");
    driver().type(text);
    driver().wait(0.1);
  }
};

}  // namespace lumora
