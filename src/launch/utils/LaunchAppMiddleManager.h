// The launcher's bridge to the native side. Only this one knows the store update.
#pragma once

#include "base/Scheduler.h"
#include "common/NativeBridge.h"

namespace lumora::launch {

class LaunchAppMiddleManager : public NativeBridge {
 public:
  static constexpr int kApnWifi = 1;

  /// Takes the native side's callback lines until the game's bridge does.
  LaunchAppMiddleManager();

  /// A desktop counts as on Wi-Fi here.
  int device_getApnType() override { return askOnce("device_getApnType", kApnWifi); }
  std::string device_getUUID();
  void ad_loadAndShowSplash(int sdkId, const std::string& adId) { showSplash(sdkId, adId); }

  bool update_isSupportUpdate();
  /// Opens the address in the browser, on every platform.
  bool update_download(const std::string& url, const std::string& md5);
  void update_pauseDownload();
  /// A desktop pretends, with ten per cent a second.
  void update_resumeDownload();
  bool update_install();
  /// Empty unless that package has been downloaded.
  std::string update_getDownloadedPath(const std::string& url, const std::string& md5);
  double update_getCurProgress();
  void update_setWifiOnlyDownload(bool flag);
  void update_setSilenceDownload(bool flag);

 protected:
  void handleEvent(std::string_view eventKey, std::string_view resultStr) override;
  bool isDebugBuild() const override;
  int debugChannelId() const override;
  std::optional<Answer> callForUDID() override;

 private:
  void receive(std::string_view text);
  void simulateDownload();

  Timer simulation_;
};

}  // namespace lumora::launch
