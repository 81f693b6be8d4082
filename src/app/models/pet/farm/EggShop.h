// What eggs cost, which one to recommend, and the free eggs that the player holds.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/models/pet/PetPart.h"
#include "base/JsonFields.h"

namespace lumora {

struct EggBoughtRecord {
  int level = 0;
  int gCount = 0;  ///< Bought with gold.
  int dCount = 0;  ///< Bought with diamonds.

  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("gCount", self.gCount);
    field("dCount", self.dCount);
  }
};

struct FreeEggRecord {
  int level = 0;
  int count = 0;

  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("count", asCount(self.count));
  }
};

/// An egg and its price in gold.
struct EggOffer {
  int level = 0;
  double price = 0;
  /// The price has reached its ceiling.
  bool isMax = false;

  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("price", self.price);
    field("isMax", self.isMax);
  }
};

/// The shop only keeps the books: an egg is put on its seat with Roster::getPet().
class EggShop : public PetPart {
 public:
  using PetPart::PetPart;
  void load();
  /// Puts the server's copy into the save table, for the next load().
  void restore(const std::vector<EggBoughtRecord>& boughts);

  EggOffer getGoldPrice(int level) const;
  int64_t getDiamondPrice(int level) const;
  bool isCanBuyByGold(int level) const;
  /// Not while the diamond balance is unknown: no price is known to be too dear then.
  bool isCanBuyByDiamond(int level) const;
  /// The egg that gives the most for its gold. Once no price can rise any more, the levels take turns.
  EggOffer getBestBuyData();

  /// Pays for an egg that has been placed.
  void buyPetByGold(int level, bool bestBuy = false);
  /// Books an egg that the server has taken the diamonds for.
  void didPetByDiamond(int level);

  const std::vector<EggBoughtRecord>& getEggBoughtDatas() const { return boughts_; }
  const EggBoughtRecord* getEggBoughtData(int level) const;
  void addEggBought(int level, bool byGold, bool byDiamond);

  void gotFreePetEggs(int level, int count);
  int getFreeEggCount(int level) const;
  /// Gives how many are left.
  int useFreeEgg(int level);
  bool getEggShopRedPointFlag() const;

  /// Seconds that an egg takes in the present hatchery. It is ready at once unless they are above 0.
  double getHatchSeconds(int level) const;

  /// Every egg is of one family, and takes its own seat to hatch: the three slots of the hatchery stay free.
  static constexpr int getHatchPetType() { return 2; }
  static constexpr int getHatchingCount() { return 0; }
  static constexpr bool isCanHatchPet() { return getHatchingCount() < kHatchingSlots; }
  /// Tells the statistics where an egg came from.
  void reportEgg(int level, std::string_view source, double price, double currency) const;

 private:
  static constexpr int kHatchingSlots = 3;

  void addFreeEggs(int level, int count);
  void setRotationRow(int row);

  std::vector<EggBoughtRecord> boughts_;
  std::vector<FreeEggRecord> freeEggs_;
  std::vector<EggOffer> rotation_;
  /// From 1.
  int rotationRow_ = 1;
};

}  // namespace lumora
