// Fetches online parameters from the parameter server. The game gets its own with the login, and does not start this.
#pragma once

#include <optional>

#include "base/Json.h"
#include "base/Owner.h"

namespace lumora::launch {

class LaunchOnlineParamManager : public Owner {
 public:
  struct Params {
    /// Null without any.
    Json params;
    std::optional<int64_t> time;
  };

  /// Asks for what is newer than the stored time.
  void start();
  void requestOnlineConfig(int64_t time);
  /// Keeps both, and stores the time.
  void saveParams(int64_t time, Json params);
  const Params& getParams() const { return params_; }

 private:
  void responseOnlineConfig(const Json& reply, int64_t requestedTime);

  Params params_;
};

}  // namespace lumora::launch
