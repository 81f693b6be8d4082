// The cells of the item catalogue, whose icons come from the network.
#pragma once

#include <optional>
#include <string>

#include "app/models/item/ItemData.h"
#include "app/uikit/ViewBase.h"
#include "base/Color.h"

namespace lumora {

class BitmapLabel;
class Label;
class NetImage;

/// Square, and anchored at its centre.
class ItemCellBase : public NodeBase {
 public:
  /// Shows the item, or the default picture for none.
  void resetData(std::optional<ItemData> item);
  /// Without showing it.
  void setData(std::optional<ItemData> item) { data_ = std::move(item); }
  const std::optional<ItemData>& getData() const { return data_; }
  /// Takes effect with the next item.
  ItemCellBase& setDefaultImage(std::string picture);

 protected:
  /// `cornerCut` is how much of each corner the icon loses.
  ItemCellBase(float side, float cornerCut);

  virtual std::string iconUrl(const ItemData& item) const = 0;
  /// Whatever the cell shows beside the icon.
  virtual void reloadDetails() {}

 private:
  std::optional<ItemData> data_;
  Weak<NetImage> icon_;
};

/// Red for a dated item that has run out, else white.
Color getCountColor(const ItemData& item);

/// A framed icon with its count at the lower right.
class ItemNode : public ItemCellBase {
 public:
  explicit ItemNode(std::optional<ItemData> item = std::nullopt, bool needCount = false);

  /// "1234万+", "30天", "过期"; with `inYuan` the count is in fen.
  static std::string getCountStr(const ItemData& item, bool inYuan = false);

 private:
  std::string iconUrl(const ItemData& item) const override { return item.getIconUrl(); }
  void reloadDetails() override;

  Weak<Node> frame_;
  Weak<Label> count_;
};

/// The two small cells draw the item catalogue's icon of the item; an item that the catalogue lacks keeps its own.
class ItemMiddleNode : public ItemCellBase {
 public:
  explicit ItemMiddleNode(std::optional<ItemData> item = std::nullopt);

 private:
  std::string iconUrl(const ItemData& item) const override;
};

class ItemSmallNode : public ItemCellBase {
 public:
  explicit ItemSmallNode(std::optional<ItemData> item = std::nullopt);

 private:
  std::string iconUrl(const ItemData& item) const override;
};

/// A day's reward of a sign-in calendar: the icon set with ItemData::setSignIcon(), else the catalogue's sign-in icon
/// of the item.
class SignItemNode : public ItemCellBase {
 public:
  explicit SignItemNode(std::optional<ItemData> item = std::nullopt, bool needCount = false);

  static std::string getCountStr(const ItemData& item);

 private:
  std::string iconUrl(const ItemData& item) const override;
  void reloadDetails() override;

  Weak<BitmapLabel> count_;
};

}  // namespace lumora
