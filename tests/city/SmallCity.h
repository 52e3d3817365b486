/*
 * Replaces the game's tables by small ones whose numbers make sums easy to follow by hand. Call it
 * before a manager reads the tables; a value changed here changes the figures that the tests
 * expect.
 */
#pragma once

#include "platform/resources/Resources.h"

namespace seafront {

/// Tables of round numbers: a restaurant and a bar, a hotel of three levels with one bonus room, three toll lanes.
inline void UseSmallCityTables(Resources& resources) {
  // Amounts are written as number#unit, so `100#0` is 100. Where a test needs a fixed result, a
  // range has equal or neighbouring ends, such as `500#500`.
  resources.Override("CSV/base_config.csv", R"(config_name,value
-,-
purchase_buff_multi,2
hotel_base_price,1
hotel_guard_cost,100#0
hotel_guard_multi,1
hotel_camera_cost,500#0
hotel_camera_multi,2
max_entrance_num,3
max_entrance_queue,10
max_entrance_level,4
entrance_base_upgrade_cost,100#0
entrance_upgrade_cost_coefficient,1.5
entrance_base_efficiency,6
entrance_upgrade_efficiency_num,2
build_new_entrance1_cost,50#0
new_entrance1_multi,2
build_new_entrance2_cost,80#0
new_entrance2_multi,3
visitor_in_car_weight,70#20#10
vip_helicopter_cd,61
vip_helicopter_no_click,10
vip_helicopter_min_range,500#500
vip_ship_cd,6
vip_ship_ctd_cd,4
vip_ship_vistor_num,45#46
vip_activity_multi,3
vip_activity_add_once,200
vip_activity_add_max,1000
building_speed_up_duration,100
building_speed_up_multi,2
offline_interval_time,120)");
  // Each level doubles the price from 100. Four seat counts, 3#4#6#9, need three prices and three
  // level limits, so the third step has to wait for level 4.
  resources.Override(
      "CSV/Building/building_config.csv",
      "building_id,building_max_level,base_upgrade_cost_num,base_upgrade_cost_unit,upgrade_cost_coefficient,"
      "base_price_num,base_price_unit,base_price_add_num,base_price_add_unit,base_cd,unlock_building_num,"
      "unlock_building_num_unit,building_entrence_num,seats_num,seats_upgrade_cost_num,seats_upgrade_cost_unit,"
      "level_limited,building_queue_config_path,buliding_change_config_path\n"
      "-\n"
      "1001,6,100,0,2,10,0,1,0,6,0,0,1,3#4#6#9,10#20#40,0#0#0,1#1#4,queue,stages\n"
      "1002,6,100,0,2,20,0,1,0,10,300,0,2,1#2,10,0,1,queue,stages");
  resources.Override("CSV/Building/queue.csv",
                     "queue_num,queue_upgrade_cost,queue_upgrade_unit\n-\n4,5,0\n6,7,0\n8,9,0");
  // Stages start at levels 1, 4 and 6, and the last one is also the top level of both buildings.
  resources.Override("CSV/Building/stages.csv",
                     "change_pot_id,change_pot_level,building_change_coefficient\n-\n1,1,1\n2,4,2\n3,6,4");
  resources.Override("CSV/hotel_config.csv",
                     "hotel_level,hotel_parking_num,hotel_upgrade_cost,hotel_upgrade_cost_unit\n-\n"
                     "1,4,10,0\n2,6,20,0\n3,9,40,0");
  resources.Override("CSV/package_config.csv",
                     "goods_id,goods_gp_price,goods_ios_price,extra_diamond_num,diamond_price\n-\n2002,0,0,1,0");
  resources.Override("CSV/vm_config.csv", "vm_id,refresh_cd,reward_time\n-\n1,300,6#7");
  // The weights `100#0` leave cash as the one possible reward: 6 seconds of income in city 1 and
  // 600 in city 2.
  resources.Override("CSV/vip_helicopter_reward.csv",
                     "city_id,cash_range,gold_range,reward_weight\n-\n1,6#6,5#10,100#0\n2,600#600,5#10,100#0");
}

}  // namespace seafront
