// The ten slots of the sign-in wheel, and the draw among them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/configs/Item.h"

namespace lumora {

struct SignDrawRow;
template <class Row>
class Table;

struct SignSlot {
  int id = 0;
  Item item;
  int angle = 0;  ///< Its direction on the wheel, in degrees.
};

struct SignDrawResult {
  int pos = 0;  ///< The slot's id.
  std::vector<Item> items;
};

class SignWheel {
 public:
  /// Takes the red-diamond wheel of that cohort.
  void resetConfigs(std::string cohortTag) { cohortTag_ = std::move(cohortTag); }

  /// In slot order: red diamonds, or diamonds while those are off.
  std::vector<SignSlot> getSignDrawConfigs() const;
  /// Draws by the red-diamond wheel's weights, whichever wheel is shown. Nothing when no slot has any.
  std::optional<SignDrawResult> getDrawResult() const;
  /// The red diamonds that a slot of the shown wheel pays; none while it pays diamonds.
  std::optional<int64_t> redDiamondsOf(int slot) const;

 private:
  const Table<SignDrawRow>& shownRows() const;

  std::string cohortTag_;
};

}  // namespace lumora
