// Watches for edited currencies and moved clocks. Once it has seen either, nothing more is saved in this run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/models/pet/PetPart.h"

namespace lumora {

class TamperGuard : public PetPart {
 public:
  /// Seconds by which the device clock may go back between two writes, as when the network corrects it.
  static constexpr int64_t kBackwardTolerance = 600;
  /// More backward jumps and currency mismatches than this reach the error limit.
  static constexpr int64_t kMaxErrors = 3;
  /// So many forward jumps reach the forward limit.
  static constexpr int64_t kForwardLimit = 5;

  using PetPart::PetPart;

  /// Whether the counters, which outlast the run, have reached the error limit or the forward limit.
  static bool isLimitReached();
  /// The login does this before it restores the farm.
  static void resetCounters();

  /// False, with the data-error dialog, once a clock is known to have been moved.
  bool checkTimeChanged();
  /// False, with the data-error dialog, when a currency has changed behind the wallet's back.
  bool checkDataChanged();
  bool isDataChanged() const { return dataChgFlag_; }

  std::string getDataCheckValue() const;
  /// Takes the present currencies as the legitimate ones.
  void refreshCheckValue() { checkValue_ = getDataCheckValue(); }

  /// Asked by the save table before each write.
  bool allowsWrite();

 private:
  std::string checkValue_;
  std::optional<int64_t> lstSaveTime_;
  bool lctimeChgFlag_ = false;
  bool timeChgFlag_ = false;
  bool dataChgFlag_ = false;
};

}  // namespace lumora
