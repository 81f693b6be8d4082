// The handlers of the card game's bag: equipment slots and picker, the item list and its detail, fragments, sale and
// the exchanges of items for phone credit, red packets or real goods.
#pragma once

#include <string>

#include "app/controllers/protocals/CardGameViews.h"
#include "app/controllers/protocals/Protocal.h"

namespace lumora {

// Decides what a click on an equipment slot opens: the detail of the item in it, or the picker for
// that part.
class EquipNodeProtocal : public Protocal {
 public:
  explicit EquipNodeProtocal(ControllerBase& target) : Protocal(target) {}

  /// Answers false when too many dialogs are open already to add the picker.
  bool bagEquipNodeDidClickedCell(Node& node, BagCellView& cell) const;

 protected:
  // Protected, so that the handler serves as a base of a controller and nobody can delete the
  // controller through a pointer to it. The other handlers here follow the same rule.
  ~EquipNodeProtocal() = default;
};

// Handles the choice made in the picker: take off what the part holds, or put on the clicked item.
class EquipPickerProtocal : public Protocal {
 public:
  explicit EquipPickerProtocal(ControllerBase& target) : Protocal(target) {}

  // Hides the picker after an uninstall or an install attempt. It stays open on an empty cell, on
  // a level that is too low, or without a bag service.
  void equipPickerDidClickedCell(EquipPickerAlertLayer& picker, BagCellView& cell) const;

 protected:
  ~EquipPickerProtocal() = default;
};

/// The buttons of the item detail. Each closes the detail, except where it opens the level-too-low or version dialog
/// instead of doing what was asked.
class ItemDetailProtocal : public Protocal {
 public:
  explicit ItemDetailProtocal(ControllerBase& target) : Protocal(target) {}

  void itemDetailDidClickedSale(ItemAlertLayer& dialog) const;
  void itemDetailDidClickedMerge(ItemAlertLayer& dialog) const;
  void itemDetailDidClickedInstall(ItemAlertLayer& dialog) const;
  void itemDetailDidClickedUninstall(ItemAlertLayer& dialog) const;
  // One piece at a time, where the batch button passes the item's whole count: a stack of 5 is
  // used as 5 in one request.
  void itemDetailDidClickedUse(ItemAlertLayer& dialog) const { use(dialog, 1); }
  void itemDetailDidClickedBatchUse(ItemAlertLayer& dialog) const { use(dialog, dialog.getItem().count); }
  void itemDetailDidClickedExchangeHuafei(ItemAlertLayer& dialog) const;
  void itemDetailDidClickedExchangeReal(ItemAlertLayer& dialog) const;
  void itemDetailDidClickedHongBaoKa(ItemAlertLayer& dialog) const;
  void itemDetailDidClickedCoupon(ItemAlertLayer& dialog) const;
  void itemDetailDidClickedGoSeat(ItemAlertLayer& dialog) const;
  void itemDetailDidClickedGoRankMatch(ItemAlertLayer& dialog) const;

 protected:
  ~ItemDetailProtocal() = default;

 private:
  // Sends the use request for count pieces after the level check. The dialog closes only when the
  // request was handed over.
  void use(ItemAlertLayer& dialog, int64_t count) const;
};

// The list of items in the bag. A click shows the detail whatever scene the list is in, unlike a
// click on an equipment slot.
class ItemListViewProtocal : public Protocal {
 public:
  explicit ItemListViewProtocal(ControllerBase& target) : Protocal(target) {}

  void bagItemListDidClickedCell(Node& list, BagCellView& cell) const;

 protected:
  ~ItemListViewProtocal() = default;
};

// Turns fragments into products. Both merge buttons only work out how many times the rule applies
// and leave the checks and the request to merge.
class MergeFragmentProtocal : public Protocal {
 public:
  explicit MergeFragmentProtocal(ControllerBase& target) : Protocal(target) {}

  void mergeFragmentLayerDidClickedCancel(AlertLayerBase& dialog) const { dialog.hide(); }
  void mergeFragmentLayerDidClickedClose(AlertLayerBase& dialog) const { dialog.hide(); }
  /// One product's worth of fragments.
  void mergeFragmentLayerDidClickedMerge(MergeFragmentAlertLayer& dialog) const;
  /// As many products as the fragments make.
  void mergeFragmentLayerDidClickedBatchHe(MergeFragmentAlertLayer& dialog) const;

 protected:
  ~MergeFragmentProtocal() = default;

 private:
  // Here times counts applications of the rule, not fragments. Zero or less brings the toast for
  // too few fragments, so callers may pass 0 without a check of their own.
  void merge(MergeFragmentAlertLayer& dialog, int64_t times) const;
};

// Sale of an item, either in the count chosen in the dialog or in the most that it allows. The
// dialog closes after either.
class SaleItemProtocal : public Protocal {
 public:
  explicit SaleItemProtocal(ControllerBase& target) : Protocal(target) {}

  void saleItemLayerDidClickedCancel(AlertLayerBase& dialog) const { dialog.hide(); }
  void saleItemLayerDidClickedClose(AlertLayerBase& dialog) const { dialog.hide(); }
  void saleItemLayerDidClickedSale(SaleItemAlertLayer& dialog) const;
  void saleItemLayerDidClickedSaleAll(SaleItemAlertLayer& dialog) const;

 protected:
  ~SaleItemProtocal() = default;
};

// The red packet form. Confirming leads to a second dialog that shows the entries, not straight to
// the exchange.
class ExchangeHongBaoKaProtocal : public Protocal {
 public:
  explicit ExchangeHongBaoKaProtocal(ControllerBase& target) : Protocal(target) {}

  void exchangeHongBaoKaLayerClickedConfirm(ItemAlertLayer& dialog, const std::string& phone,
                                            const std::string& name) const;
  void exchangeHongBaoKaLayerClickedClose(AlertLayerBase& dialog) const { dialog.hide(); }

 protected:
  ~ExchangeHongBaoKaProtocal() = default;
};

// The phone credit form, which needs only a number and is the one exchange form here that sends
// its request on confirming.
class ExchangeHuafeiProtocal : public Protocal {
 public:
  explicit ExchangeHuafeiProtocal(ControllerBase& target) : Protocal(target) {}

  void exchangeHuafeiLayerClickedConfirm(ItemAlertLayer& dialog, const std::string& phone) const;
  void exchangeHuafeiLayerClickedClose(AlertLayerBase& dialog) const { dialog.hide(); }

 protected:
  ~ExchangeHuafeiProtocal() = default;
};

// The form for real goods. It needs a delivery address besides name and phone, and like the red
// packet form it leads to a confirm dialog.
class ExchangeRealProtocal : public Protocal {
 public:
  explicit ExchangeRealProtocal(ControllerBase& target) : Protocal(target) {}

  void exchangeRealLayerClickedConfirm(ItemAlertLayer& dialog, const std::string& phone, const std::string& name,
                                       const std::string& area, const std::string& address) const;
  void exchangeRealLayerClickedClose(AlertLayerBase& dialog) const { dialog.hide(); }

 protected:
  ~ExchangeRealProtocal() = default;
};

}  // namespace lumora
