/*
 * Fills the constants model from a table that holds a name and a value in each row.
 * GetBaseConfigModel looks up the name in `kConstants` and calls the function stored beside it,
 * which converts the cell and writes one field or one map entry. Keys lists the names from that
 * same array, so the reader and the list of known names cannot drift apart. Adding a constant
 * takes a field in the model and an entry in the array.
 */
#include "config/BaseConfigModel.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "config/table/TableRow.h"

namespace seafront::inline CSV::inline CSVReader {

namespace {

// Converts the cell to the type of the field it is bound to, so the array entries need not name
// types. `model.*Field` is an lvalue and decltype gives a reference, which is removed before the
// call: `hotel_base_price` is read with As<double>, `Hotel_reset_multi` with As<std::vector<int>>.
// It assigns, so a later row with the same name replaces the earlier value.
template <auto Field>
void Fill(BaseConfigModel& model, const TableCell& value) {
  model.*Field = value.As<std::remove_reference_t<decltype(model.*Field)>>();
}

// Reads the cell as an int and lets the assignment widen it, so a 3 in the table becomes 3.0 in a
// double field. Fill would parse the cell as a double instead.
template <auto Field>
void FillFromInteger(BaseConfigModel& model, const TableCell& value) {
  model.*Field = value.As<int>();
}

// The restroom number is a template argument because a plain function pointer cannot carry it as
// captured data. The seven instances share one map, with keys 1 to 7.
template <int Number>
void AddRestroomCost(BaseConfigModel& model, const TableCell& value) {
  // emplace leaves an existing entry alone and reports false, so a second row for restroom 3 is
  // reported as a failure rather than replacing the first cost.
  if (!model.build_new_restroom_cost_dic.emplace(Number, value.As<BigNumber>()).second) {
    value.Fail("an earlier row has the same key");
  }
}

// Joins a name in the table to the function that stores its value. Plain pointers and views of
// literals let the whole array be constexpr.
struct Constant {
  std::string_view key;
  void (*fill)(BaseConfigModel&, const TableCell&);
};

// Names are matched exactly, including case, and need not equal the field's name:
// "hotel_reset_multi" fills `Hotel_reset_multi`, and "vip_ship_vistor_num" fills a field ending in
// `_list`. The order here decides the order of Keys, but not that of filling, which follows the
// rows of the table.
constexpr Constant kConstants[] = {
    {"hotel_base_price", Fill<&BaseConfigModel::hotel_base_price>},
    {"hotel_reset_multi", Fill<&BaseConfigModel::Hotel_reset_multi>},
    {"hotel_guard_cost", Fill<&BaseConfigModel::hotel_guard_cost>},
    {"hotel_camera_cost", Fill<&BaseConfigModel::hotel_camera_cost>},
    {"hotel_guard_multi", Fill<&BaseConfigModel::hotel_guard_multi>},
    {"hotel_camera_multi", Fill<&BaseConfigModel::hotel_camera_multi>},
    {"max_entrance_num", Fill<&BaseConfigModel::max_entrance_num>},
    {"max_entrance_queue", Fill<&BaseConfigModel::max_entrance_queue>},
    {"max_entrance_level", Fill<&BaseConfigModel::max_entrance_level>},
    {"entrance_base_upgrade_cost", Fill<&BaseConfigModel::entrance_base_upgrade_cost>},
    {"entrance_upgrade_cost_coefficient", Fill<&BaseConfigModel::entrance_upgrade_cost_coefficient>},
    {"entrance_base_efficiency", FillFromInteger<&BaseConfigModel::entrance_base_efficiency>},
    {"entrance_upgrade_efficiency_num", Fill<&BaseConfigModel::entrance_upgrade_efficiency_num>},
    {"build_new_entrance1_cost", Fill<&BaseConfigModel::build_new_entrance1_cost>},
    {"build_new_entrance2_cost", Fill<&BaseConfigModel::build_new_entrance2_cost>},
    {"build_new_entrance3_cost", Fill<&BaseConfigModel::build_new_entrance3_cost>},
    {"build_new_entrance4_cost", Fill<&BaseConfigModel::build_new_entrance4_cost>},
    {"new_entrance1_multi", Fill<&BaseConfigModel::new_entrance1_multi>},
    {"new_entrance2_multi", Fill<&BaseConfigModel::new_entrance2_multi>},
    {"new_entrance3_multi", Fill<&BaseConfigModel::new_entrance3_multi>},
    {"new_entrance4_multi", Fill<&BaseConfigModel::new_entrance4_multi>},
    {"max_restroom_queue", Fill<&BaseConfigModel::max_restroom_queue>},
    {"build_new_restroom1_cost", AddRestroomCost<1>},
    {"build_new_restroom2_cost", AddRestroomCost<2>},
    {"build_new_restroom3_cost", AddRestroomCost<3>},
    {"build_new_restroom4_cost", AddRestroomCost<4>},
    {"build_new_restroom5_cost", AddRestroomCost<5>},
    {"build_new_restroom6_cost", AddRestroomCost<6>},
    {"build_new_restroom7_cost", AddRestroomCost<7>},
    {"vip_helicopter_cd", Fill<&BaseConfigModel::vip_helicopter_cd>},
    {"vip_helicopter_no_click", Fill<&BaseConfigModel::vip_helicopter_no_click>},
    {"offline_reward_multi", Fill<&BaseConfigModel::offline_reward_multi>},
    {"fast_through_toll_time", Fill<&BaseConfigModel::fast_through_toll_time>},
    {"vip_ship_cd", Fill<&BaseConfigModel::vip_ship_cd>},
    {"vip_ship_ctd_cd", Fill<&BaseConfigModel::vip_ship_ctd_cd>},
    {"vip_ship_display_duration", Fill<&BaseConfigModel::vip_ship_display_duration>},
    {"vip_ship_vistor_num", Fill<&BaseConfigModel::vip_ship_vistor_num_list>},
    {"vip_activity_multi", Fill<&BaseConfigModel::vip_activity_multi>},
    {"vip_activity_add_once", Fill<&BaseConfigModel::vip_activity_add_once>},
    {"vip_activity_add_max", Fill<&BaseConfigModel::vip_activity_add_max>},
    {"vip_activity_reward_watch_num", Fill<&BaseConfigModel::vip_activity_reward_watch_num>},
    {"vip_activity_reward_reset_time", Fill<&BaseConfigModel::vip_activity_reward_reset_time>},
    {"toy_normal_diamond_cost", Fill<&BaseConfigModel::toy_normal_diamond_cost>},
    {"toy_legend_diamond_cost", Fill<&BaseConfigModel::toy_legend_diamond_cost>},
    {"toy_normal_reward_show", Fill<&BaseConfigModel::toy_normal_reward_show_list>},
    {"vip_helicopter_min_range", Fill<&BaseConfigModel::vip_helicopter_min_range_list>},
    {"toy_legend_reward_show", Fill<&BaseConfigModel::toy_legend_reward_show_list>},
    {"toy_machine_normal_get", Fill<&BaseConfigModel::toy_machine_normal_get_list>},
    {"toy_machine_legend_get", Fill<&BaseConfigModel::toy_machine_legend_get_list>},
    {"normal_machine_toy_num", Fill<&BaseConfigModel::normal_machine_toy_num_list>},
    {"legend_machine_toy_num", Fill<&BaseConfigModel::legend_machine_toy_num_list>},
    {"user_start_diamond", Fill<&BaseConfigModel::user_start_diamond>},
    {"user_start_money", Fill<&BaseConfigModel::user_start_money>},
    {"offline_reward_time", Fill<&BaseConfigModel::offline_reward_time>},
    {"offline_reward_cost", Fill<&BaseConfigModel::offline_reward_cost>},
    {"offline_interval_time", Fill<&BaseConfigModel::offline_interval_time>},
    {"offline_reward_diamond_multi", Fill<&BaseConfigModel::offline_reward_diamond_multi>},
    {"offline_reward_time_vip", Fill<&BaseConfigModel::offline_reward_time_vip>},
    {"purchase_buff_multi", Fill<&BaseConfigModel::purchase_buff_multi>},
    {"visitor_in_car_weight", Fill<&BaseConfigModel::visitor_in_car_weight>},
    {"legendary_pack_time", Fill<&BaseConfigModel::legendary_pack_time>},
    {"legendary_pack_period", Fill<&BaseConfigModel::legendary_pack_period>},
    {"building_speed_up_cd", Fill<&BaseConfigModel::building_speed_up_cd>},
    {"building_speed_up_duration", Fill<&BaseConfigModel::building_speed_up_duration>},
    {"building_speed_up_display_duration", Fill<&BaseConfigModel::building_speed_up_display_duration>},
    {"building_speed_up_multi", Fill<&BaseConfigModel::building_speed_up_multi>},
    {"city_peopeo_max", Fill<&BaseConfigModel::city_peopeo_max>},
    {"toy_free_reward_show", Fill<&BaseConfigModel::toy_free_reward_show_list>},
    {"toy_machine_free_get", Fill<&BaseConfigModel::toy_machine_free_get_list>},
    {"free_machine_toy_num", Fill<&BaseConfigModel::free_machine_toy_num_list>},
    {"rate_reward_config", Fill<&BaseConfigModel::rate_reward_config_list>},
};

}  // namespace

BaseConfigModel BaseConfigReader::GetBaseConfigModel() {
  BaseConfigModel model;
  ForEachRow("CSV/base_config", [&model](const TableRow& row) {
    const auto* constant = std::ranges::find(kConstants, row["config_name"].Text(), &Constant::key);
    // A name that is not in the array is passed over without reading its value, so the table may
    // hold rows that this model does not use.
    if (constant != std::end(kConstants)) constant->fill(model, row["value"]);
  });
  return model;
}

// The views point at string literals, so they stay valid after the returned vector is gone. The
// seven restroom names are listed singly although they fill one map.
std::vector<std::string_view> BaseConfigReader::Keys() {
  std::vector<std::string_view> keys;
  for (const Constant& constant : kConstants) keys.push_back(constant.key);
  return keys;
}

}  // namespace seafront::inline CSV::inline CSVReader
