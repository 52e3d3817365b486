/*
 * Holds a general switch and interval beside one such pair for each occasion, all zero until set.
 * `JsonKeys` ties every member to its name in the JSON.
 */
#pragma once

#include <string>

#include "platform/json/Json.h"

namespace seafront::inline Network::inline Serivce {

struct CustomSwitchItemConfig {
  int interval = 0;
  int switch_control = 0;

  void JsonKeys(auto key) {
    key("interval", interval);
    key("switch_control", switch_control);
  }
};

/// The switches that a server may set: one for all occasions, and one for each.
struct CustomConfig {
  int switch_control = 0;
  int time_interval = 0;
  CustomSwitchItemConfig reward_close;
  CustomSwitchItemConfig mission_completed;
  CustomSwitchItemConfig ranking_close;
  CustomSwitchItemConfig building_upgrade;
  CustomSwitchItemConfig new_buiding;
  CustomSwitchItemConfig shop_close;

  // The strings are the names used in the JSON, so a member may be renamed freely but its string
  // must match the other side. A new member needs a line here to be written by `toString`.
  void JsonKeys(auto key) {
    key("switch_control", switch_control);
    key("time_interval", time_interval);
    key("reward_close", reward_close);
    key("mission_completed", mission_completed);
    key("ranking_close", ranking_close);
    key("building_upgrade", building_upgrade);
    key("new_buiding", new_buiding);
    key("shop_close", shop_close);
  }

  std::string toString() const { return Json::Write(*this); }
};

}  // namespace seafront::inline Network::inline Serivce
