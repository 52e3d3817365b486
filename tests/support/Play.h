#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "city/buildings/BuildingManager.h"
#include "config/CsvReaderManager.h"
#include "core/base/InstanceManager.h"
#include "core/save/CommonDataHandler.h"
#include "core/wallet/GameDataManager.h"
#include "support/Game.h"

namespace seafront {

/// For tests that play the whole game. The test fails on any logged error that it did not take.
class Play : public testing::Test, public Game {
 protected:
  void TearDown() override { EXPECT_THAT(host.errors, testing::IsEmpty()); }

  static CommonDataHandler& Saved() { return CommonDataHandler::Instance(); }
  static GameDataManager& Wallet() { return GameDataManager::Instance(); }
  static BuildingManager& Buildings() { return InstanceManager::BuildingManager(); }
  static BaseConfigModel& Tuning() { return CsvReaderManager::Instance().BaseConfig(); }

  static double Cash() { return Wallet().CashCount().CurrentDoubleNumber(); }
  static std::int64_t Gold() { return Wallet().GlodBrickCount(); }
  /// As an earning, so that counters and price buttons follow.
  static void SetCash(const GoodsAmount& amount) {
    Wallet().ResetCurrencyNum();
    Wallet().GoodsChange(ItemType::Cash, amount, true);
  }
  static void SetGold(int count) { Wallet().SetGlodBrickCount(count); }
};

}  // namespace seafront
