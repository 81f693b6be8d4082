// The farm as a steady flow: what the hunters bring, what the stockman sells, and what time away pays.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/models/pet/PetData.h"
#include "app/models/pet/PetPart.h"
#include "base/Scheduler.h"

namespace lumora {

/// One hunter's share.
struct SpeedDetail {
  PetPtr data;
  double productSpeed = 0;
  /// Its share of the gold, in an offline result.
  double score = 0;

  static void fields(auto& self, auto&& field) {
    field("data", self.data);
    field("productSpeed", self.productSpeed);
  }
};

struct ProductSpeed {
  /// Treasure a second.
  double productSpeed = 0;
  /// Gold a second; without a stockman, gold a collection.
  double collectSpeed = 0;
  /// Highest level first.
  std::vector<SpeedDetail> speedDetail;

  static void fields(auto& self, auto&& field) {
    field("productSpeed", self.productSpeed);
    field("collectSpeed", self.collectSpeed);
    field("speedDetail", self.speedDetail);
  }
};

struct Income {
  /// Gold.
  double score = 0;
  /// Treasure that the stockman could not keep up with.
  double storage = 0;
};

struct OfflineData : Income {
  int64_t time = 0;
  std::vector<SpeedDetail> detail;
};

struct OfflineSpeed {
  double scoreSpeed = 0;
  /// Negative while the stockman could sell more than comes in.
  double storageSpeed = 0;
  double productSpeed = 0;
  std::vector<SpeedDetail> speedDetail;
};

class Production : public PetPart {
 public:
  /// What every trip is multiplied by while the most hunters possible are at work.
  static constexpr double kFullTeamBonus = 1.1;
  static constexpr double kMinEatSeconds = 0.1;
  /// Only a longer absence pays offline income.
  static constexpr int64_t kMinOfflineSeconds = 600;

  explicit Production(PetManager& pets);
  void load();

  /// Also saves the figures, which offline income is later worked out from.
  ProductSpeed getProductSpeed();
  double getCollectSpeed() const;
  double getTotalDistance() const { return totalDistance_; }
  /// Seconds that `pet` queues behind those before it in `hunters`.
  double getWaitTime(const PetList& hunters, const PetPtr& pet) const;

  /// These two start from fresh figures, and pay nothing.
  Income calOnlineData(double seconds);
  OfflineSpeed calOfflineSpeed();
  /// From the saved figures. With `apply` it is paid, and becomes the last offline result.
  OfflineData calOfflineData(int64_t seconds, bool apply = false);

  const std::optional<OfflineData>& getOfflineData() const { return offlineData_; }
  void setOfflineData(std::optional<OfflineData> data) { offlineData_ = std::move(data); }
  /// Whether offline income has been looked at since the login.
  bool getOfflineChecked() const { return offlineChecked_; }
  void setOfflineChecked(bool checked) { offlineChecked_ = checked; }
  /// The first entry to the home screen since the login: the end of the time away.
  std::optional<int64_t> getEnterHomeTime() const { return enterHomeTime_; }
  void setEnterHomeTime(std::optional<int64_t> time);
  /// Up to that entry, from the last moment on the farm as it was saved then: later saves do not shorten it.
  int64_t getSecondsAway() const { return secondsAway_; }

  /// While the player is in another scene, keeps that time from counting as time away.
  void startOnlineScoreSchedule();
  void stopOnlineScoreSchedule() { awayTimer_.cancel(); }

  /// Counts a collection by hand, and gives the count of this run.
  int collectByHand() { return ++handCollections_; }

 private:
  double tripSeconds(const PetList& hunters, const PetPtr& pet) const;
  OfflineSpeed ratesOf(const ProductSpeed& speed) const;
  Income incomeOf(const ProductSpeed& speed, double seconds) const;

  double totalDistance_;
  ProductSpeed saved_;
  std::optional<OfflineData> offlineData_;
  bool offlineChecked_ = false;
  std::optional<int64_t> enterHomeTime_;
  int64_t secondsAway_ = 0;
  Timer awayTimer_;
  int handCollections_ = 0;
};

}  // namespace lumora
