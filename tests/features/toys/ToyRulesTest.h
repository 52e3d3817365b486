/*
 * Lets a test write its own toy table and then act on the toys that the restarted game builds from
 * it. UseToys comes first, because the other helpers look up the running ToyManager and its
 * records on each call.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/base/InstanceManager.h"
#include "features/toys/ToyManager.h"
#include "support/RunTest.h"

namespace seafront {

/// For the toys' rules, on a toy table of the test's own.
class ToyRulesTest : public RunTest {
 protected:
  // One row of the table, with defaults for what a test does not care about. The lists hold one
  // entry per level, split by "#": "1#2#3" asks for 6 copies in all. A building of 0 means none.
  struct ToyRow {
    int id = 0;
    int rarity = 1;
    std::string levels = "1#2#3";
    std::string values = "5#10#15";
    int building = 0;
    int buff = 0;
    bool open = true;
  };

  /// Restarts the game with this table.
  void UseToys(const std::vector<ToyRow>& rows) {
    std::string table =
        "toy_id,toy_rarity,toy_upgrade_num,toy_buff_num,toy_buff_building,toy_buff_type,toy_buff_open,"
        "toy_buff_main_type\n-\n";
    for (const ToyRow& row : rows) {
      table += fmt::format("{},{},{},{},{},{},{:d},{}\n", row.id, row.rarity, row.levels, row.values, row.building,
                           row.buff, row.open, row.building != 0 ? 14 : 15);
    }
    // The table has to be in place before the restart, which is when the game reads it.
    host.resources.Override("CSV/toy_config.csv", table);
    Restart();
  }

  static ToyManager& Toys() { return InstanceManager::ToyManager(); }
  // Throws if the toy has no record. The reference belongs to the current run, so fetch it again
  // after a restart.
  static BaseToySaveModel& Record(int id) { return Toys().ToySaveModel.ToySaveDic.at(std::to_string(id)); }

  // Assigns the pending copies, replacing any left from a draw, and commits them through the same
  // call that pays out a reward.
  static void Give(int id, int copies) {
    Record(id).WaitUseNums = copies;
    Toys().FireReward(ToyDraw{{id, &Record(id)}});
  }

  // Keeps the order of the list, so that tests can check sorting.
  static std::vector<int> Ids(const LiveToys& toys) {
    std::vector<int> ids;
    for (const BaseToySaveModel* toy : toys) ids.push_back(toy->ToyId);
    return ids;
  }
};

}  // namespace seafront
