#pragma once

#include <string>
#include <vector>

#include "core/numbers/BigNumber.h"

namespace seafront {

/// The cash boxes that the player owns, and which one-time packs have been taken.
class ShopManager {
 public:
  ShopManager();

  bool HaveBuyOncePackage() const;
  void SetHaveBuyOncePackage(bool value);
  bool HaveBuyCompositePackage() const;
  void SetHaveBuyCompositePackage(bool value);
  bool HaveBuyCardLimitPackage() const;
  void SetHaveBuyCardLimitPackage(bool value);
  bool HaveBuyCardNormalPackage() const;
  void SetHaveBuyCardNormalPackage(bool value);

  /// Whether any cash box is owned.
  bool IsShowRedNote() const { return !cashBoxIdList.empty(); }
  bool IsCanShowUseBtn(int cashBoxId) const;
  /// How many such boxes are owned, as "x 2".
  std::string GetUseNum(int cashBoxId) const;

  /// Removes a box that is used, or adds one.
  void SaveData(bool isUse, int cashBoxId);
  /// False when the gold bricks do not suffice.
  bool BuyCashBox(int cashBoxId, int goldNum);
  void UseCashBox(int cashBoxId, const BigNumber& cash);
  void OnePackageSuccess(int cashBoxId) { SaveData(false, cashBoxId); }
  void BuyLimitPackageAddCashBox(int cashBoxId, int num);

  /// Set from a gift card's grant until its reward window closes.
  bool SpecialGiftPack = false;

 private:
  std::vector<int> cashBoxIdList;  // One entry for each box.
};

}  // namespace seafront
