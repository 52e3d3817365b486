#pragma once

#include <string>
#include <vector>

#include "core/wallet/PendingRewards.h"
#include "ui/windows/BaseWindowContextData.h"

namespace seafront {

/// Whose rewards the window lists. `OncePackage` is a gift card, and `MostRewardPackage` the once pack.
enum class NewPackageSuccessTpye {
  CompositePackage = 0,
  OncePackage = 1,
  CardLimitPackage = 2,
  CardNormalPackage = 3,
  RateReward = 4,
  MostRewardPackage = 5,
};

/// In the order in which they are listed. A `Box` holds cards, and a `Mascot` is a toy.
enum class RewordType { CashBox = 1, GoldBrick = 2, Box = 3, Mascot = 4 };

/// One of a pack's rewards.
struct RewordItemData {
  RewordType rewordType{};
  int num = 0;
  std::string spriteName;  ///< For a toy.
  std::string headName;    ///< The key of its name; empty for gold bricks.
  int boxId = 0;           ///< The cash box, the type of card box or the toy.
};

/// For `WindowID::NewPackageSuccess`: what a pack brought.
struct NewPackageSuccessComtextData : BaseWindowContextData {
  explicit NewPackageSuccessComtextData(seafront::NewPackageSuccessTpye type) : NewPackageSuccessTpye(type) {}

  /// Only a toy needs its name and picture given.
  void AddRewardItems(RewordType type, int num, int id, std::string headName = {}, std::string spriteName = {});

  seafront::NewPackageSuccessTpye NewPackageSuccessTpye;
  int param = 0;  ///< The index of a gift card.
  std::vector<RewordItemData> rewordItemDatas;
  PendingReward owed;  ///< What the window pays when it is confirmed.
};

}  // namespace seafront
