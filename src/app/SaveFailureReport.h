// Tells the player, once, that the game's progress is not reaching the disk.
#pragma once

#include <set>
#include <string>
#include <system_error>

#include "base/Owner.h"
#include "base/Scheduler.h"

namespace lumora {

class NormalAlertLayer;

/// Hears the outcome of every write of a save file. The first failure while all files were being written is shown in
/// a dialog; once the player has closed it, no other follows until every failing file has been written again. A dialog
/// that went with its scene before the player closed it comes back on the next one.
class SaveFailureReport : public Owner {
 public:
  void written(const std::string& path, std::error_code error);

  /// In the player's words: "存储空间已满" and the like.
  static std::string reasonOf(std::error_code error);
  /// What the dialog says. Where another copy of the game has taken the folder, no later save will do better.
  static std::string messageOf(std::error_code error);

 private:
  static constexpr double kRetellSeconds = 0.5;

  void tell();

  std::set<std::string> failing_;
  std::string message_;
  Weak<NormalAlertLayer> dialog_;
  Timer watch_;
  bool dismissed_ = false;
};

}  // namespace lumora
