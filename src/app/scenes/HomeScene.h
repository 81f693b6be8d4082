// The farm's scene. It can time the farm against a room list shown over it.
#pragma once

#include <optional>

#include "app/uikit/controller/SceneBase.h"

namespace lumora {

/// A room list would call these two when it opens and closes; the time spent on each side goes to the statistics.
class HomeScene : public SceneBase {
 public:
  using SceneBase::SceneBase;

  void didShowedRoomList();
  void didClosedRoomList();

 protected:
  void onEnter() override;
  void stSceneDuration(int64_t seconds) override;

 private:
  // Kept by each scene, not by the class: during a fade the next farm enters before this one has left.
  std::optional<int64_t> homeShownAt_;
  std::optional<int64_t> roomListShownAt_;
};

}  // namespace lumora
