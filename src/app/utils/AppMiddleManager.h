// The one object through which the game reaches the phone's native side. Its operations are declared family by family
// in bridge/, those that the launcher has too in common/NativeBridge.h.
#pragma once

#include "app/utils/bridge/AdOperations.h"
#include "app/utils/bridge/AnalyticsOperations.h"
#include "app/utils/bridge/AppOperations.h"
#include "app/utils/bridge/CommerceOperations.h"
#include "app/utils/bridge/DeviceOperations.h"
#include "base/Service.h"

namespace lumora {

class AppMiddleManager final : public DeviceOperations,
                               public CommerceOperations,
                               public AppOperations,
                               public AdOperations,
                               public AnalyticsOperations,
                               public Service<AppMiddleManager> {
 public:
  /// Takes the native callbacks over from the launcher. Needs neither the log, the bus nor the stores.
  AppMiddleManager();

  void handleEvent(std::string_view eventKey, std::string_view resultStr) override;

 private:
  bool isDebugBuild() const override;
  int debugChannelId() const override;
};

inline constexpr Global<AppMiddleManager> gAppMiddleMgr;

/// The native side's way in for the result of a payment.
void Pay_callBack(std::string_view line);

}  // namespace lumora
