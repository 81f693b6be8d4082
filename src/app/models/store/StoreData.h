// The records of the card-game shop: where a goods item stands, and one tab or sub-tab.
#pragma once

#include <cstdint>
#include <string>

#include "base/Json.h"

namespace lumora {

// Plain records that the StoreManager fills from the config tables and hands out, mostly as
// copies. A StoreData places one goods item: `id` leads to the goods, `tid` to its tab and
// `subTid` to its sub-tab, while `seq` orders the items on a page. A StoreTabData describes a tab
// or a sub-tab, and its `tid` is what the placements point at. The setters check nothing, so
// keeping these ids in step is up to whoever fills the records.
class StoreData {
 public:
  int64_t id = 0;  ///< Of the goods.
  int64_t tid = 0;
  int64_t seq = 0;
  int64_t subTid = 0;

  int64_t getTId() const { return tid; }
  void setTId(int64_t value) { tid = value; }
  int64_t getSeq() const { return seq; }
  void setSeq(int64_t value) { seq = value; }
  int64_t getSubTId() const { return subTid; }
  void setSubTId(int64_t value) { subTid = value; }

  Json toTable() const { return Json::Object{{"id", id}, {"tid", tid}, {"seq", seq}}; }
  static std::string tostring() { return "<StoreData>"; }
};

/// Tabs and sub-tabs share it.
class StoreTabData {
 public:
  // For a sub-tab this is its own id, whose hundreds name the tab: 303 / 100 = 3, the item tab.
  int64_t tid = 0;
  int64_t seq = 0;
  std::string name;
  std::string image;  ///< A sprite frame.
  bool hasSubTab = false;
  // Not from the tables: the StoreManager sets it, with `redBubble`, when a rebate answer arrives.
  // The gold tab can carry the point with an empty bubble.
  bool hasRedPoint = false;
  int64_t redPointNum = 0;
  std::string redBubble;

  int64_t getTId() const { return tid; }
  void setTId(int64_t value) { tid = value; }
  int64_t getSeq() const { return seq; }
  void setSeq(int64_t value) { seq = value; }
  const std::string& getName() const { return name; }
  void setName(std::string value) { name = std::move(value); }
  const std::string& getImage() const { return image; }
  void setImage(std::string value) { image = std::move(value); }
  bool getHasSubTab() const { return hasSubTab; }
  void setHasSubTab(bool value) { hasSubTab = value; }
  bool getHasRedPoint() const { return hasRedPoint; }
  void setHasRedPoint(bool value) { hasRedPoint = value; }
  int64_t getRedPointNum() const { return redPointNum; }
  void setRedPointNum(int64_t value) { redPointNum = value; }
  const std::string& getRedBubble() const { return redBubble; }
  void setRedBubble(std::string value) { redBubble = std::move(value); }

  Json toTable() const {
    return Json::Object{{"tid", tid},
                        {"seq", seq},
                        {"name", name},
                        {"image", image},
                        {"hasSubTab", hasSubTab},
                        {"hasRedPoint", hasRedPoint},
                        {"redPointNum", redPointNum},
                        {"redBubble", redBubble}};
  }
  static std::string tostring() { return "<StoreTabData>"; }
};

/// The tabs that code names.
enum class StoreTabId : int64_t { kGold = 1, kDiamond = 2, kItem = 3, kEquip = 4 };
/// The item tab's experience page.
inline constexpr int64_t kStoreSubTabExp = 303;

}  // namespace lumora
