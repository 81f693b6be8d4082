// The layout of the card game's shop, and its kinds of payment.
#pragma once

#include <string>
#include <string_view>

#include "app/configs/Table.h"

namespace lumora {

// Describes the rows of the shop's tables: tabs, sub-tabs, places of goods, kinds of payment and
// tips. In each type key() gives the value that identifies a row, and fields() passes each
// column's name together with its member to the caller's visitor. Since self is a deduced
// reference, the same list serves a const row and one being filled. A member that is not listed in
// fields() is not visited at all.
struct StoreTabRow {
  int tid = 0;
  std::string name;
  std::string image;
  int seq = 0;
  bool hasSubTab = false;

  auto key() const { return tid; }
  static void fields(auto& self, auto&& field) {
    field("tid", self.tid);
    field("name", self.name);
    field("image", self.image);
    field("seq", self.seq);
    field("hasSubTab", self.hasSubTab);
  }
};

struct StoreSubTabRow {
  int tid = 0;  ///< The hundreds are its tab.
  std::string name;
  int seq = 0;

  auto key() const { return tid; }
  static void fields(auto& self, auto&& field) {
    field("tid", self.tid);
    field("name", self.name);
    field("seq", self.seq);
  }
};

/// Some goods stand in two places.
struct StoreRow {
  int id = 0;  ///< Of the goods.
  int tid = 0;
  int subTid = 0;
  int seq = 0;

  // The same goods id may head two rows that differ in tid, subTid or seq, so an id alone does not
  // settle one place.
  static constexpr bool kKeysRepeat = true;
  auto key() const { return id; }
  static constexpr std::string_view kMayBeAbsent[] = {"tid", "subTid", "seq"};
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("tid", self.tid);
    field("subTid", self.subTid);
    field("seq", self.seq);
  }
};

struct PayTypeRow {
  int id = 0;  ///< A single bit.
  std::string name;
  std::string icon;
  std::string smallIcon;

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("name", self.name);
    field("icon", self.icon);
    field("smallIcon", self.smallIcon);
  }
};

struct CardGameTipRow {
  int id = 0;
  std::string content;

  auto key() const { return id; }
  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("content", self.content);
  }
};

}  // namespace lumora
