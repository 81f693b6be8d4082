// Pays what was promised for a video: at once on the phone, or through the model that asks the server for it.
#pragma once

#include <map>

#include "app/configs/AdPosition.h"
#include "app/models/ServerCall.h"
#include "app/models/advertisement/AwardRecord.h"
#include "app/models/pet/Reward.h"

namespace lumora {

class AdPositions;
struct AwardItems;

struct AdAward : Answer<Reward> {
  AdPosition positionId{};
};
/// Gold or trial coins have been paid, and the got-items dialog should show them.
inline constexpr Event<AdAward> EVENT_GET_AD_AWARD{"handle_get_ad_award"};
inline constexpr Event<> EVENT_GOT_FREE_EGGS{"event_got_free_eggs"};

struct SuperLvup {
  PetPtr data;
};
/// The pet has changed in place.
inline constexpr Event<SuperLvup> EVENT_SUPER_LVUP{"event_super_lvup"};

class PositionRewards {
 public:
  explicit PositionRewards(AdPositions& positions) : positions_(positions) {}

  /// Keeps the record until the next one of that position.
  void setAwardRecord(AdPosition position, AwardRecord record) { records_[position] = std::move(record); }
  /// Grants the record kept for the position.
  void getPositionAward(AdPosition position);
  /// The video was watched for that claim already, and its reply was lost: it is claimed again without one.
  bool isPaidFor(AdPosition position, const AwardRecord& record) const;
  /// The diamonds of a video of the store or the frog are paid, or found paid earlier: its video pays for nothing more.
  static void diamondsPaid(AdPosition position, const AwardItems& award);

  /// These start the cool-downs of the gold relief and of the egg store's video.
  void receiptRelieve();
  void receiptShopFreeEgg();

 private:
  void grantItem(AdPosition position, const AwardItem& item, const ItemsAward& award);

  AdPositions& positions_;
  std::map<AdPosition, AwardRecord> records_;
};

}  // namespace lumora
