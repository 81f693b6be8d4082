// Three offers whose chance grows until it hits: free eggs, a super evolution and a five-fold fight reward.
#pragma once

namespace lumora {

class AdPositions;
struct PetData;
enum class FightMode;

/// The chances live in the user defaults, so they outlast the run.
class AdLotteries {
 public:
  explicit AdLotteries(const AdPositions& positions) : positions_(positions) {}

  /// Counts an egg bought as the recommended buy.
  void addEggsBuyCount();
  /// How many free eggs to offer after such a buy: 0, 1 or 4.
  int checkForFreePetEggs(int eggLevel);
  /// After a merge. On a hit, the offer is written into the pet's super fields.
  bool checkForSuperLvup(PetData& pet);
  /// Whether this fight's result offers five times its reward.
  bool isCanFiveRate(FightMode mode);

 private:
  const AdPositions& positions_;
};

}  // namespace lumora
