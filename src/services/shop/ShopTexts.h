#pragma once

#include <string>

#include "config/shop/BaseIAPConfigModel.h"
#include "platform/base/Format.h"

namespace seafront {

/// How the shop writes its figures.
struct ShopTexts {
  static std::string Price(const BaseIAPConfigModel& goods) { return Format("${0}", goods.Price()); }
  static std::string Count(int count) { return Format("x{0}", count); }
};

}  // namespace seafront
