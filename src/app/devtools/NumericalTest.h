#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/BuildingType.h"
#include "core/base/ComponentBase.h"
#include "core/numbers/BigNumber.h"

namespace seafront {

/// The balance test: it plays the city by itself, and logs when each building and the next block become affordable.
/// It sleeps until the developer window starts it.
class NumericalTest final : public ComponentBase {
 public:
  static constexpr std::string_view txtPath = "Assets/Resources/NumericalTestData.txt";

  /// `txtPath`, or a file of that name in the game's data folder when that path's folder does not exist.
  static std::filesystem::path LogFile();

 private:
  std::vector<MessageName> AddMessage() override;
  void HandleMessage(const MessageBody& body) override;

  /// Takes the billboard, the hotel and the toll station out of the way, so that only the attractions count.
  static void ReadyTest();
  /// One step of the automatic play.
  void HandleData();
  /// Unlocks buildings in order while the cash lasts; gives the last price that it looked at.
  static std::optional<BigNumber> UnlockBuildings();
  void BuyLevel(BuildingType type);
  static void BuySeatAndQueue(BuildingType type);
  /// Appends the text and the time played so far.
  static void LogLine(const std::string& text);

  bool bUpdate = false;
  int brokeLevel = 0;  // The level at which the next decoration change is announced.
};

}  // namespace seafront
