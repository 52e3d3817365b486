/*
 * Holds the tuning constants as plain fields and declares the reader that fills them from one
 * table. The reader starts from a default model and overwrites what the rows provide, so the
 * defaults here are what a caller sees for a missing row. Most constants have a field of their
 * own, while the restroom costs are gathered in a map.
 */
#pragma once

#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/numbers/BigNumber.h"

namespace seafront::inline DataManager::inline Model {

/// The game's tuning constants. The table says what each one means; a key that it lacks stays zero or empty.
struct BaseConfigModel {
  // The `= 0` on the numeric fields is needed: the reader declares its model without an
  // initialiser, and a number without a default would be indeterminate when its row is missing.
  double hotel_base_price = 0;
  std::vector<int> Hotel_reset_multi;
  BigNumber hotel_guard_cost;
  BigNumber hotel_camera_cost;
  int hotel_guard_multi = 0;
  int hotel_camera_multi = 0;
  int max_entrance_num = 0;
  int max_entrance_queue = 0;
  int max_entrance_level = 0;
  BigNumber entrance_base_upgrade_cost;
  double entrance_upgrade_cost_coefficient = 0;
  // Stored as a double but read from the table as an integer, unlike the other double fields.
  double entrance_base_efficiency = 0;
  double entrance_upgrade_efficiency_num = 0;
  // The four entrance costs are separate fields, so code that works with an entrance number has to
  // choose the field itself.
  BigNumber build_new_entrance1_cost;
  BigNumber build_new_entrance2_cost;
  BigNumber build_new_entrance3_cost;
  BigNumber build_new_entrance4_cost;
  double new_entrance1_multi = 0;
  double new_entrance2_multi = 0;
  double new_entrance3_multi = 0;
  double new_entrance4_multi = 0;
  int max_restroom_queue = 0;
  // Cost by restroom number, 1 to 7. A missing row leaves its key out instead of giving a zero
  // cost, so look a number up before relying on it. Iteration follows the order of the rows in the
  // table, not the numbers.
  tsl::ordered_map<int, BigNumber> build_new_restroom_cost_dic;
  int vip_helicopter_cd = 0;
  int vip_helicopter_no_click = 0;
  int offline_reward_multi = 0;
  int fast_through_toll_time = 0;
  int vip_ship_cd = 0;
  int vip_ship_ctd_cd = 0;
  int vip_ship_display_duration = 0;
  std::vector<int> vip_ship_vistor_num_list;
  double vip_activity_multi = 0;
  int vip_activity_add_once = 0;
  int vip_activity_add_max = 0;
  int vip_activity_reward_watch_num = 0;
  int vip_activity_reward_reset_time = 0;
  int toy_normal_diamond_cost = 0;
  int toy_legend_diamond_cost = 0;
  std::vector<int> toy_normal_reward_show_list;
  // Holds floats, where the other lists of this model hold ints.
  std::vector<float> vip_helicopter_min_range_list;
  std::vector<int> toy_legend_reward_show_list;
  std::vector<int> toy_machine_normal_get_list;
  std::vector<int> toy_machine_legend_get_list;
  std::vector<int> normal_machine_toy_num_list;
  std::vector<int> legend_machine_toy_num_list;
  int user_start_diamond = 0;
  BigNumber user_start_money;
  int offline_reward_time = 0;
  int offline_reward_cost = 0;
  int offline_interval_time = 0;
  int offline_reward_diamond_multi = 0;
  int offline_reward_time_vip = 0;
  int purchase_buff_multi = 0;
  // A list too, though its name lacks the `_list` ending that most of the others carry.
  std::vector<int> visitor_in_car_weight;
  int legendary_pack_time = 0;
  int legendary_pack_period = 0;
  int building_speed_up_cd = 0;
  int building_speed_up_duration = 0;
  int building_speed_up_display_duration = 0;
  int building_speed_up_multi = 0;
  int city_peopeo_max = 0;
  std::vector<int> toy_free_reward_show_list;
  std::vector<int> toy_machine_free_get_list;
  std::vector<int> free_machine_toy_num_list;
  std::vector<int> rate_reward_config_list;

  // No row fills these, so no interstitial is ever due.
  int interstitial_switch_control = 0;
  int interstitial_time_interval = 0;
  int interstitial_reward_close_control = 0;
  int interstitial_reward_close_interval = 0;
  int interstitial_mission_completed_control = 0;
  int interstitial_mission_completed_interval = 0;
  int interstitial_ranking_close_control = 0;
  int interstitial_ranking_close_interval = 0;
  int interstitial_building_upgrade_control = 0;
  int interstitial_building_upgrade_interval = 0;
  int interstitial_new_buiding_control = 0;
  int interstitial_new_buiding_interval = 0;
  int interstitial_shop_close_control = 0;
  int interstitial_shop_close_interval = 0;
};

}  // namespace seafront::inline DataManager::inline Model

namespace seafront::inline CSV::inline CSVReader {

/// Reads "CSV/base_config", which has one constant a row.
struct BaseConfigReader {
  // Reads the table again on each call and returns a separate model. Code that should see the
  // shared values goes through CsvReaderManager::BaseConfig, which keeps one.
  static BaseConfigModel GetBaseConfigModel();
  /// The names in `config_name` that fill a field.
  static std::vector<std::string_view> Keys();
};

}  // namespace seafront::inline CSV::inline CSVReader
