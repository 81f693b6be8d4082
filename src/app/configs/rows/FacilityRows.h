// The hatchery, the feeder and the stockman level by level, and the staff's skills. A `price` buys that row's level.
#pragma once

#include <cstdint>
#include <string>

#include "app/configs/SkillId.h"
#include "app/configs/Table.h"

namespace lumora {

struct HatcheryRow {
  int level = 0;
  double price = 0;
  double hTime = 0;  ///< Milliseconds taken off every hatching.

  auto key() const { return level; }
  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("price", self.price);
    field("hTime", self.hTime);
  }
};

struct FeederRow {
  int level = 0;
  double price = 0;
  double speed = 0;  ///< Food a second.

  auto key() const { return level; }
  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("price", self.price);
    field("speed", self.speed);
  }
};

struct StockmanRow {
  int level = 0;
  double price = 0;
  double amount = 0;     ///< Goods sold at one collection.
  double frequency = 0;  ///< Milliseconds between two collections.

  auto key() const { return level; }
  static void fields(auto& self, auto&& field) {
    field("level", self.level);
    field("price", self.price);
    field("amount", self.amount);
    field("frequency", self.frequency);
  }
};

struct SkillRow {
  SkillId id{};
  std::string title;
  std::string detail;
  double value = 0;     ///< Per cent; 1 + value / 100 multiplies a rate or divides a time.
  int level = 0;        ///< Of the staff member, from which it is open.
  int64_t cTime = 0;    ///< Seconds active.
  int64_t cooling = 0;  ///< Seconds after that.
  int64_t dCost = 0;    ///< Diamonds; only for kActivateAll.

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("title", self.title);
    field("detail", self.detail);
    field("value", self.value);
    field("level", self.level);
    field("cTime", self.cTime);
    field("cooling", self.cooling);
    field("dCost", self.dCost);
  }
};

}  // namespace lumora
