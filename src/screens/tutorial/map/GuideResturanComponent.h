#pragma once

#include <array>

#include "core/base/ComponentBase.h"

namespace seafront::inline Guide {

/// Holds the map's markers for the places that the tutorial talks about.
class GuideResturanComponent final : public ComponentBase {
 public:
  void HiddenGuideIcon() const;

 private:
  void Bind(Fields& fields) override;

  static constexpr std::array kMarkerFields{"_ResturantContentGo", "_HotelContentGo", "_GuideTollstation",
                                            "_GuideSnackStalls",   "_GuideTraffic",   "_GuideMarketGo"};
  std::array<Ref<Node>, kMarkerFields.size()> markers;
};

}  // namespace seafront::inline Guide
