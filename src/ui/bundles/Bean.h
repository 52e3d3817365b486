#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/bundles/AssetBundle.h"

namespace seafront {

/// The text tables of the bundle "config", by their file names without extension.
class Bean {
 public:
  using Tables = std::map<std::string, std::shared_ptr<const Asset>>;

  /// Calls back with true when the last table has come; never when there are none, or the last asset is no table.
  static void InitAllTables(std::function<void(bool)> callback);
  static const Tables& AllConfigDic();

 private:
  Tables allConfigDic;
};

}  // namespace seafront
