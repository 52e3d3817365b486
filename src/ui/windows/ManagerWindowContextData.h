#pragma once

#include "ui/windows/BaseWindowContextData.h"

namespace seafront {

enum class ManagerPanelType { Building = 0, Market = 1, Stats = 2 };

/// Tells the manager window which panel to open on.
struct ManagerWindowContextData : BaseWindowContextData {
  explicit ManagerWindowContextData(seafront::ManagerPanelType panel) : ManagerPanelType(panel) {}

  seafront::ManagerPanelType ManagerPanelType;
};

}  // namespace seafront
