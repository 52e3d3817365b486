#pragma once

#include <string>

#include "config/CsvReaderManager.h"
#include "core/base/Singleton.h"
#include "core/wallet/GameDataManager.h"

namespace seafront {

/// Hands out the shop's gold bricks by goods id, with nothing shown.
class IAPRewardManager : public Singleton<IAPRewardManager> {
 public:
  /// Does nothing for an unknown id.
  void RewardByGoodsId(const std::string& goodsId) {
    if (const int bricks = GetNumbersById(goodsId); bricks != 0)
      GameDataManager::Instance().GoodsChange(ItemType::GoldBrick, bricks, true);
  }

  /// 0 for an unknown id.
  int GetNumbersById(const std::string& goodsId) const {
    const auto& goods = CsvReaderManager::Instance().ShopConfigModelDic();
    const auto found = goods.find(goodsId);
    return found != goods.end() ? found->second.GoodsNum : 0;
  }
};

}  // namespace seafront
