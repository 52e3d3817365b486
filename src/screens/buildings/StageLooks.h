#pragma once

#include <string>

#include "config/city/BuildingConfigModel.h"
#include "platform/widgets/Sprite.h"

namespace seafront {

/// Shows the picture of what a decoration stage adds, at its own size.
inline void ShowStageIcon(Sprite& icon, const BuildingChangeConfigModel& stage) {
  icon.SetSpriteName("BuildingChangeIcon/" + stage.ChangePotIcon);
  icon.MakePixelPerfect();
}

/// How much more visitors pay from that stage on.
inline std::string StageGainText(const BuildingChangeConfigModel& stage) { return "+" + stage.ChangeAttributesShow; }

}  // namespace seafront
