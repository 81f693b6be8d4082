// The launcher's own store, kept apart from the game's.
#pragma once

#include "common/KeyValueStore.h"
#include "launch/configs/LaunchGameStateConfig.h"

namespace lumora::launch {

class LaunchUserDefaultManager : public KeyValueStore {
 public:
  /// `directory` ends with its separator. With the release flag off, a stored server environment replaces the
  /// settings' one.
  explicit LaunchUserDefaultManager(const std::string& directory);

  /// The time of the first activation, which the first reader fixes.
  int64_t getClientActivateTime();
  /// Empty unless a developer has stored one. The statistics go to LaunchLogUrl all the same.
  std::string LaunchLogHttpUrl() const;
};

}  // namespace lumora::launch
